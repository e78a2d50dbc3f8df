/*
 * Joins paths onto the engine's content root, which is asked for on each call.
 */
#include "sdk/content_path.h"

#include "engine/assets/content_root.h"

namespace sdk {

std::filesystem::path ContentDirectory() {
    return engine::ContentRoot::Resolve();
}

std::filesystem::path ContentPath(std::string_view relative) {
    // An absolute `relative` replaces the root instead of extending it.
    return ContentDirectory() / relative;
}

}  // namespace sdk
