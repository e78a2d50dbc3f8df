#pragma once
// Where authored content lives, and the one way content paths become file paths: every address and
// resource path is resolved inside the content root, so content can never name a file outside it.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ContentRoot {
    // The directory the program chose (its --content wins over the environment), else
    // THERAPIST_CONTENT when set and not empty, else "./content".
    static std::filesystem::path Resolve();
    static void SetProgramDefault(std::filesystem::path dir);

    // `relative` under `root`. Empty, absolute and ".."-containing paths are refused with `error`
    // set: content-supplied paths must not reach outside the root.
    static std::optional<std::filesystem::path> Join(const std::filesystem::path& root,
                                                     std::string_view relative, std::string& error);
};

// The file's whole text; nullopt with `error` set when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& error);

// How messages write a place in a JSON document: a JSON pointer ("/a/0/b", as content faults name
// it) or a dotted path ("$.a[0].b", as the program's script files name theirs).
enum class JsonPathStyle { Pointer, Dotted };

// The parsed text; nullopt with `error` ("malformed JSON: ..." / "<path>: the number 1e999 is beyond
// the range of a number"): a number too large for a double is refused with its place, not thrown.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error,
                                        JsonPathStyle style = JsonPathStyle::Pointer);

// The parsed file; nullopt with `error` ("<file>: cannot open ..." / "<file>: malformed JSON: ..." /
// "<file>: <path>: the number ... is beyond the range of a number").
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error,
                                           JsonPathStyle style = JsonPathStyle::Pointer);

}  // namespace engine
