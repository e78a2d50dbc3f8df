// The player data as an outside reader of a run's prefs file sees it, through the sqlite3 command.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <limits>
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
    // The deleter runs pclose on each way out, which also waits for the command to end; unique_ptr
    // skips it when popen returned null.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    // A command that can't be started reads as empty output, the same as a query without rows.
    if (!pipe) return {};
    std::string out;
    // A line longer than 255 characters arrives in several pieces, which the loop joins again.
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
    return out;
}

// Gives each test an empty directory for its prefs file. The process id in the path keeps test
// processes that run at the same time apart.
class PrefsFileTest : public engine::testing::HeadlessRuntime {
  protected:
    fs::path dir = fs::temp_directory_path() / ("coredata_prefs_" + std::to_string(getpid()));
    fs::path file = dir / engine::kPrefsFileName;

    void SetUp() override {
        game::testing::ConnectFakeGame();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The base goes first, so that whatever it still does with the prefs file happens before
        // the directory is removed.
        HeadlessRuntime::TearDown();
        fs::remove_all(dir);
    }
    std::string Sql(const std::string& query) {
        // The query stands in double quotes for the shell, so it may hold single-quoted SQL text
        // but no double quotes, dollar signs or backquotes. Errors are merged into the output and
        // so appear in the failed comparison; -readonly keeps a check from changing the file.
        return Output("sqlite3 -readonly '" + file.string() + "' \"" + query + "\" 2>&1");
    }
};

TEST_F(PrefsFileTest, ARunsPrefsFileHoldsThePlayerDataUnderItsKeyNames) {
    if (std::system("sqlite3 -version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no sqlite3 command";
    ASSERT_TRUE(engine::PlayerPrefs::UseFile(file));
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameDataManager>();
    manager->Initialize();

    // The session is in place before the start event, so a listener that reads it finds level 0.
    Fake().session = contracts::LevelSessionInfo{0, LevelIDs::Ca};
    Fake().levelSessionStarted.Raise();
    Fake().scored.Raise(40, {});
    Fake().secondaryScored.Raise(2, {});
    GameDataManager::OnChestMetaKeyBubblePopped();
    GameDataManager::SetStageKeys(1, 3);
    Fake().levelSessionCompleted.Raise(LevelResult::FinishedMiniGame(true, {}, 0, {}));

    // The command ends each row with a line break, hence the "\n" in the expected values.
    // Finishing level 0 stores index 1.
    EXPECT_EQ(Sql("SELECT value FROM kv WHERE key = '__FISHLEVELSAVEKEY__'"), "1\n");
    EXPECT_EQ(Sql("SELECT value FROM kv WHERE key = '__SCORESAVEKEY__'"), "40\n");
    EXPECT_EQ(Sql("SELECT value FROM kv WHERE key = '__SECONDARYSCOREKEY__'"), "2\n");
    EXPECT_EQ(Sql("SELECT value FROM kv WHERE key = '__REWARDEDKEYKEY__'"), "1\n");
    // The popped bubble gave a key, counted above, but the collected flag is back at 0 once the
    // level is completed.
    EXPECT_EQ(Sql("SELECT value FROM kv WHERE key = '__KEYCOLLECTEDTHISLEVEL__'"), "0\n");
    EXPECT_EQ(Sql("SELECT value FROM kv WHERE key = '__STAGEKEY1__'"), "3\n");
    // Level 0 starts a training cycle, which writes all thirty day flags.
    EXPECT_EQ(Sql("SELECT count(*) FROM kv WHERE key GLOB '__DAYSUCCESSFULLYCOMPLETEDKEY__[0-9]*'"), "30\n");
    // Thirty flags counted from 0 end at 29.
    EXPECT_EQ(Sql("SELECT value FROM kv WHERE key = '__DAYSUCCESSFULLYCOMPLETEDKEY__29'"), "0\n");
    // Compares the two type columns with each other, so the test doesn't depend on how the type is
    // spelled. Both rows are known to exist from the checks above.
    EXPECT_EQ(Sql("SELECT type FROM kv WHERE key = '__SCORESAVEKEY__'"),
              Sql("SELECT type FROM kv WHERE key = '__STAGEKEY1__'"));
}

// Direct SQL on the run's file, as a damaged install or a full disk would leave it.
void Exec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message is allocated by SQLite and must be freed with its own function, which accepts
    // null when there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Creates the table before the prefs open the file, so the columns must fit what the prefs read
// and write. The value column is text, which lets a test store 'abc' or a number too large for an
// int.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value TEXT NOT NULL);";

// Seeds a prefs file by SQL, plays levels through the fake events and reads back what reached the
// file.
class LevelCommitTest : public PrefsFileTest {
  protected:
    // The rows must be written before UseFile and Initialize, because the manager is expected to
    // start from them.
    void StartWith(const std::string& sql) {
        Exec(file, std::string(kSchema) + sql);
        ASSERT_TRUE(engine::PlayerPrefs::UseFile(file));
        engine::GameObject::Create("GameManager")->AddComponent<GameDataManager>()->Initialize();
    }
    // Runs one won level from start to finish. The index should be the current one: completing
    // level 4 stores 5.
    static void Complete(int levelIndex, int money) {
        Fake().session = contracts::LevelSessionInfo{levelIndex, LevelIDs::Ca};
        Fake().levelSessionStarted.Raise();
        Fake().scored.Raise(money, {});
        Fake().levelSessionCompleted.Raise(LevelResult::FinishedMiniGame(true, {}, 0, {}));
    }
    std::string Stored(const char* key) {
        return Sql(std::string("SELECT value FROM kv WHERE key = '") + key + "'");
    }
};

TEST_F(LevelCommitTest, MoneyAndLevelIndexAreStoredTogetherOrNotAtAll) {
    if (std::system("sqlite3 -version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no sqlite3 command";
    StartWith(
        "INSERT INTO kv VALUES ('__SCORESAVEKEY__', 'int', '100'), ('__FISHLEVELSAVEKEY__', 'int', '4');");
    // 100 stored plus 15 earned gives 115, and level 4 moves on to 5.
    Complete(4, 15);
    EXPECT_EQ(Stored(GameDataBase::SCOREKEY), "115\n");
    EXPECT_EQ(Stored(GameDataBase::LEVELKEY), "5\n");

    // The file now refuses the level index: the money of that level must not be stored either, or
    // the level would pay again when it is replayed.
    Exec(file,
         "CREATE TRIGGER refuse BEFORE UPDATE ON kv WHEN NEW.key = '__FISHLEVELSAVEKEY__' "
         "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    // Without the refusal this would store 130 and 6. The trigger is part of the file's schema, so
    // it also applies to the connection the prefs already hold.
    Complete(5, 15);
    EXPECT_EQ(Stored(GameDataBase::SCOREKEY), "115\n");
    EXPECT_EQ(Stored(GameDataBase::LEVELKEY), "5\n");
    EXPECT_NE(engine::PlayerPrefs::writeError().find("disk full"), std::string::npos);
}

TEST_F(LevelCommitTest, AKeyAndTheLevelsCollectedFlagAreStoredTogetherOrNotAtAll) {
    if (std::system("sqlite3 -version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no sqlite3 command";
    // The flag has no row yet, so its first write is an insert; that is why the trigger below
    // watches INSERT, while the level index above is refused on UPDATE.
    StartWith("INSERT INTO kv VALUES ('__REWARDEDKEYKEY__', 'int', '1');");
    // The file refuses the flag: the key must not be stored without it, or the replayed level would
    // open its key bubble again and give a second key.
    Exec(file,
         "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = '__KEYCOLLECTEDTHISLEVEL__' "
         "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    GameDataManager::OnChestMetaKeyBubblePopped();
    EXPECT_EQ(Stored(GameDataBase::REWARDEDKEYKEY), "1\n");
    // Empty output, without even a line break, means that no row exists.
    EXPECT_EQ(Stored("__KEYCOLLECTEDTHISLEVEL__"), "");
    EXPECT_NE(engine::PlayerPrefs::writeError().find("disk full"), std::string::npos);
}

TEST_F(LevelCommitTest, StoredNumbersOutOfRangeAreClampedAndMoneySaturates) {
    StartWith(
        "INSERT INTO kv VALUES ('__FISHLEVELSAVEKEY__', 'int', '-5'), ('__SCORESAVEKEY__', 'int', "
        "'99999999999'), ('__SECONDARYSCOREKEY__', 'int', '2147483600');");
    // A stored -5 is raised to 0 and a stored 99999999999 lowered to 2147483647, each with a
    // warning that names the original number.
    EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
    EXPECT_EQ(GameDataManager::Score(), std::numeric_limits<int>::max());
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "-5"));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "99999999999"));

    Fake().session = contracts::LevelSessionInfo{0, LevelIDs::Ca};
    Fake().levelSessionStarted.Raise();
    Fake().scored.Raise(std::numeric_limits<int>::max(), {});
    Fake().scored.Raise(40, {});  // the session's own sum saturates too
    // 2147483600 + 100 is 53 above the largest int, so the secondary score stops at the limit.
    Fake().secondaryScored.Raise(100, {});
    Fake().levelSessionCompleted.Raise(LevelResult::FinishedMiniGame(true, {}, 0, {}));
    EXPECT_EQ(GameDataManager::Score(), std::numeric_limits<int>::max());
    EXPECT_EQ(GameDataManager::SecondaryScore(), std::numeric_limits<int>::max());
    // Subtracting the smallest int would add 2147483648 and overflow; the score has to stay at its
    // limit.
    GameDataManager::OnSpendMoney(std::numeric_limits<int>::min());
    EXPECT_EQ(GameDataManager::Score(), std::numeric_limits<int>::max());
    GameDataManager::OnSpendMoney(std::numeric_limits<int>::max());
    EXPECT_EQ(GameDataManager::Score(), 0);
    // The level counts on from the clamped 0, not from the stored -5.
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
}

TEST_F(LevelCommitTest, ADamagedLevelIndexIsKeptAsideWhenTheNextLevelIsStored) {
    if (std::system("sqlite3 -version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no sqlite3 command";
    StartWith("INSERT INTO kv VALUES ('__FISHLEVELSAVEKEY__', 'int', 'abc');");
    // Unreadable text counts as level 0, which is why the level completed below has index 0.
    EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1u);
    Complete(0, 15);
    EXPECT_EQ(Stored(GameDataBase::LEVELKEY), "1\n");
    // The old text moves to a table of its own when the new index takes its place, so the damaged
    // value isn't lost.
    EXPECT_EQ(Sql("SELECT key || ' ' || value FROM kv_damaged"), "__FISHLEVELSAVEKEY__ abc\n");
    EXPECT_EQ(log().Count(engine::LogType::Error), 1u);  // reported once
}

}  // namespace
}  // namespace game
