#pragma once
// Where authored content lives: $THERAPIST_CONTENT when set, else "content" under the working
// directory (the repository root for tests and for a run from a checkout).
#include <filesystem>
#include <string_view>

namespace sdk {

std::filesystem::path ContentDirectory();
std::filesystem::path ContentPath(std::string_view relative);

}  // namespace sdk
