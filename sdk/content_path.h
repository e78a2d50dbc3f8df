#pragma once
// Where authored content lives: the engine's content root ($THERAPIST_CONTENT, else the program's
// --content directory, else ./content).
#include <filesystem>
#include <string_view>

namespace sdk {

std::filesystem::path ContentDirectory();
std::filesystem::path ContentPath(std::string_view relative);

}  // namespace sdk
