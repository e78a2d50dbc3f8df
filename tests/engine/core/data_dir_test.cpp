/*
 * Checks how the data directory is chosen from an explicit path and environment variables, and how
 * it is then created on disk. The environment comes in as a lookup function over a map, so the
 * real one is not consulted. The precedence cases compare paths only, while the fixture's cases
 * create real directories under a temporary root.
 */
#include "engine/core/data_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>

#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Env = std::map<std::string, std::string>;

// The lambda holds its own copy of the map, so it stays valid after a temporary such as Lookup({})
// is gone. A variable set to "" is reported as unset.
EnvironmentLookup Lookup(const Env& env) {
    return [env](const char* name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end() || it->second.empty()) return std::nullopt;
        return it->second;
    };
}

struct ResolveCase {
    const char* what;
    fs::path explicitDir;
    Env env;
    std::optional<fs::path> expected;
};

// The explicit and override paths are taken as they are, while the other two get a suffix: /xdg
// becomes /xdg/therapist.
TEST(DataDirectory, ResolvesByPrecedence) {
    const Env all = {{"THERAPIST_DATA_DIR", "/override"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
    const std::vector<ResolveCase> cases = {
        {"an explicit directory wins", "/explicit", all, fs::path("/explicit")},
        {"then the override variable", {}, all, fs::path("/override")},
        {"then XDG_DATA_HOME",
         {},
         {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}},
         fs::path("/xdg/therapist")},
        {"an empty override is unset",
         {},
         {{"THERAPIST_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}},
         fs::path("/xdg/therapist")},
        {"a relative XDG_DATA_HOME is ignored",
         {},
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}},
         fs::path("/home/p/.local/share/therapist")},
        {"else the home directory", {}, {{"HOME", "/home/p"}}, fs::path("/home/p/.local/share/therapist")},
        {"nothing to go by", {}, {}, std::nullopt},
    };
    for (const ResolveCase& c : cases)
        EXPECT_EQ(ResolveDataDirectory(c.explicitDir, Lookup(c.env)), c.expected) << c.what;
}

class PrepareDataDirectoryTest : public testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "datadir-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer; afterwards `pattern`
        // holds the real name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        // The runtime goes down first, then its directory; the error code keeps a failed removal
        // from throwing.
        HeadlessRuntime::TearDown();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path root_;
};

TEST_F(PrepareDataDirectoryTest, CreatesAMissingDirectoryAndItsParents) {
    const auto dir = PrepareDataDirectory({}, Lookup({{"XDG_DATA_HOME", (root_ / "a" / "b").string()}}));
    ASSERT_TRUE(dir);
    EXPECT_EQ(*dir, root_ / "a" / "b" / "therapist");
    EXPECT_TRUE(fs::is_directory(*dir));
    EXPECT_EQ(PrepareDataDirectory(*dir, Lookup({})), dir);  // an existing one is fine
}

TEST_F(PrepareDataDirectoryTest, APathTakenByAFileIsAnErrorAndTheFileStays) {
    const fs::path file = root_ / "taken";
    std::ofstream(file) << "keep me";
    EXPECT_FALSE(PrepareDataDirectory(file, Lookup({})));
    EXPECT_TRUE(log().Contains(LogType::Error, file.string()));
    EXPECT_TRUE(fs::is_regular_file(file));
}

}  // namespace
}  // namespace engine
