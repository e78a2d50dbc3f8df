// The player data as an outside reader of a run's prefs file sees it, through the sqlite3 command.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data/game_data_manager.h"
#include "engine/core/gameobject.h"
#include "engine/prefs/player_prefs.h"
#include "tests/core/data/fake_game.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::Fake;

// The command's standard output.
std::string Output(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string out;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
    return out;
}

class PrefsFileTest : public engine::testing::HeadlessRuntime {
  protected:
    fs::path dir = fs::temp_directory_path() / ("coredata_prefs_" + std::to_string(getpid()));
    fs::path file = dir / engine::kPrefsFileName;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        HeadlessRuntime::TearDown();
        fs::remove_all(dir);
    }
    std::string Sql(const std::string& query) {
        return Output("sqlite3 -readonly '" + file.string() + "' \"" + query + "\" 2>&1");
    }
};

TEST_F(PrefsFileTest, ARunsPrefsFileHoldsThePlayerDataUnderItsKeyNames) {
    if (std::system("sqlite3 -version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no sqlite3 command";
    ASSERT_TRUE(engine::PlayerPrefs::UseFile(file));
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameDataManager>();
    manager->Initialize();

    Fake().session = LevelSessionInfo{0, LevelIDs::Ca};
    Fake().levelSessionStarted.Raise();
    Fake().scored.Raise(40, {});
    Fake().secondaryScored.Raise(2, {});
    GameDataManager::OnChestMetaKeyBubblePopped();
    GameDataManager::SetStageKeys(1, 3);
    Fake().levelSessionCompleted.Raise(LevelResult::FinishedMiniGame(true, {}, 0, {}));

    EXPECT_EQ(Sql("SELECT value FROM kv WHERE key = '__FISHLEVELSAVEKEY__'"), "1\n");
    EXPECT_EQ(Sql("SELECT value FROM kv WHERE key = '__SCORESAVEKEY__'"), "40\n");
    EXPECT_EQ(Sql("SELECT value FROM kv WHERE key = '__SECONDARYSCOREKEY__'"), "2\n");
    EXPECT_EQ(Sql("SELECT value FROM kv WHERE key = '__REWARDEDKEYKEY__'"), "1\n");
    EXPECT_EQ(Sql("SELECT value FROM kv WHERE key = '__KEYCOLLECTEDTHISLEVEL__'"), "0\n");
    EXPECT_EQ(Sql("SELECT value FROM kv WHERE key = '__STAGEKEY1__'"), "3\n");
    // Level 0 starts a training cycle, which writes all thirty day flags.
    EXPECT_EQ(Sql("SELECT count(*) FROM kv WHERE key GLOB '__DAYSUCCESSFULLYCOMPLETEDKEY__[0-9]*'"), "30\n");
    EXPECT_EQ(Sql("SELECT value FROM kv WHERE key = '__DAYSUCCESSFULLYCOMPLETEDKEY__29'"), "0\n");
    EXPECT_EQ(Sql("SELECT type FROM kv WHERE key = '__SCORESAVEKEY__'"),
              Sql("SELECT type FROM kv WHERE key = '__STAGEKEY1__'"));
}

}  // namespace
}  // namespace game
