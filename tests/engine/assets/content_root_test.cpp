#include "engine/assets/content_root.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

struct JoinCase {
    const char* path;
    bool accepted;
};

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
        if (const char* env = std::getenv("THERAPIST_CONTENT")) saved_ = env;
    }
    void TearDown() override {
        if (saved_) {
            setenv("THERAPIST_CONTENT", saved_->c_str(), 1);
        } else {
            unsetenv("THERAPIST_CONTENT");
        }
        ContentRoot::SetProgramDefault({});
    }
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
    setenv("THERAPIST_CONTENT", "", 1);
    EXPECT_EQ(ContentRoot::Resolve(), "content");
}

}  // namespace
}  // namespace engine
