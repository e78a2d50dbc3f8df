/*
 * Checks how content paths are joined to a root, how that root is chosen, and how numbers too
 * large for a double are reported by the JSON readers. Joining and reading return an empty result
 * and fill an error string on bad input. The root tests change an environment variable and a
 * process-wide default, so their fixture restores the first and clears the second.
 */
#include "engine/assets/content_root.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {
namespace {

// A relative path and whether it may be joined to the root.
struct JoinCase {
    const char* path;
    bool accepted;
};

// "Templates/.." is refused although it climbs no higher than the root: a path must name something
// below the root, not the root itself.
TEST(ContentRoot, JoinKeepsPathsInsideTheRoot) {
    const JoinCase cases[] = {
        {"Templates/popup.json", true},
        {"./Templates/popup.json", true},
        {"a/b/c", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../secrets.json", false},
        {"Templates/../../secrets.json", false},
        {"Templates/..", false},
    };
    for (const JoinCase& c : cases) {
        std::string error;
        auto joined = ContentRoot::Join("root", c.path, error);
        EXPECT_EQ(joined.has_value(), c.accepted) << c.path;
        if (c.accepted) {
            // Paths compare by their parts without being simplified, so the "./" of the second
            // case must still be there in the result.
            EXPECT_EQ(*joined, std::filesystem::path("root") / c.path);
        } else {
            EXPECT_FALSE(error.empty()) << c.path;
        }
    }
}

// The environment is process-wide: the test puts it back as it found it.
class ContentRootResolve : public ::testing::Test {
  protected:
    void SetUp() override {
        // Copied into a string at once, since the pointer from getenv may not survive the setenv
        // calls of the test.
        if (const char* env = std::getenv("THERAPIST_CONTENT")) saved_ = env;
    }
    void TearDown() override {
        if (saved_) {
            setenv("THERAPIST_CONTENT", saved_->c_str(), 1);
        } else {
            unsetenv("THERAPIST_CONTENT");
        }
        // An empty path withdraws the program's choice, so it does not win over the environment in
        // later tests.
        ContentRoot::SetProgramDefault({});
    }
    // Empty when the variable was not set at all, which TearDown must tell from a variable set to
    // "".
    std::optional<std::string> saved_;
};

// The program's choice comes from its command line, which wins over the environment.
TEST_F(ContentRootResolve, ProgramSettingThenEnvironmentThenWorkingDirectory) {
    setenv("THERAPIST_CONTENT", "/from/env", 1);
    ContentRoot::SetProgramDefault("/from/program");
    EXPECT_EQ(ContentRoot::Resolve(), "/from/program");
    ContentRoot::SetProgramDefault({});
    EXPECT_EQ(ContentRoot::Resolve(), "/from/env");
    unsetenv("THERAPIST_CONTENT");
    EXPECT_EQ(ContentRoot::Resolve(), "content");
    // A variable that is set but empty counts as not set, and the working directory's "content" is
    // used.
    setenv("THERAPIST_CONTENT", "", 1);
    EXPECT_EQ(ContentRoot::Resolve(), "content");
}

// A document with one number too large, and its place in both path styles.
struct HugeNumberCase {
    const char* text;
    const char* pointer;  // where the message places the number, in each style
    const char* dotted;
};

// A number beyond a double's range is a bad value at its place in the document, never an exception
// out of the reader.
TEST(ParseJson, RefusesANumberBeyondADoublesRangeAtItsPlace) {
    // The styles differ on odd keys: for "a/b" the pointer form writes the slash as "~1", giving
    // "/a~1b/0", while the dotted form leaves it as it is. A number that is the whole document is
    // at "/" or "$".
    const HugeNumberCase cases[] = {
        {"1e999", "/", "$"},
        {R"({"latencySeconds": 1e999})", "/latencySeconds", "$.latencySeconds"},
        {R"({"a": 1, "b": {"c": [0, {"d": 2}, -1e999]}})", "/b/c/2", "$.b.c[2]"},
        {R"({"ads": {"rewarded": [{"fills": true}, {"showDuration": {"seconds": 2e400}}]}})",
         "/ads/rewarded/1/showDuration/seconds", "$.ads.rewarded[1].showDuration.seconds"},
        {R"([[1, 2], [3, 1E+999]])", "/1/1", "$[1][1]"},
        {R"({"a/b": [1e999]})", "/a~1b/0", "$.a/b[0]"},
    };
    for (const HugeNumberCase& c : cases) {
        for (const auto& [style, place] :
             {std::pair{JsonPathStyle::Pointer, c.pointer}, std::pair{JsonPathStyle::Dotted, c.dotted}}) {
            std::string error;
            EXPECT_FALSE(ParseJson(c.text, error, style)) << c.text;
            // rfind from position 0 can match at the start alone, so this tests that the message
            // begins with the place.
            EXPECT_EQ(error.rfind(std::string(place) + ": the number ", 0), 0u) << c.text << "\n" << error;
            EXPECT_NE(error.find("is beyond the range of a number"), std::string::npos) << error;
        }
    }
    std::string error;
    // Being too small is no fault: 1e-999 is accepted, and 1e308 still lies below a double's
    // maximum of about 1.8e308.
    const auto small = ParseJson(R"({"tiny": 1e-999, "big": 1e308})", error);
    ASSERT_TRUE(small) << error;
    EXPECT_EQ((*small)["big"].get<double>(), 1e308);
}

TEST(ParseJson, NamesTheFileOfAHugeNumber) {
    // The process id keeps test processes running side by side from sharing the file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("content_root_test_huge_" + std::to_string(getpid()) + ".json");
    {
        // The inner block closes the stream, so the text is on disk before it is read.
        std::ofstream out(file);
        out << R"({"values": {"x": 1}, "failFirst": 1e999})";
    }
    std::string error;
    EXPECT_FALSE(ReadJsonFile(file, error, JsonPathStyle::Dotted));
    EXPECT_EQ(error, file.string() + ": $.failFirst: the number 1e999 is beyond the range of a number");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
