#include "sdk/content_path.h"

#include <cstdlib>

namespace sdk {

std::filesystem::path ContentDirectory() {
    const char* dir = std::getenv("THERAPIST_CONTENT");
    if (dir && *dir) return dir;
    return "content";
}

std::filesystem::path ContentPath(std::string_view relative) {
    return ContentDirectory() / relative;
}

}  // namespace sdk
