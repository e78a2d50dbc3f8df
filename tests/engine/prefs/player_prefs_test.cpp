/*
 * Tests the key-value store behind PlayerPrefs, in memory and backed by an SQLite file. Each test
 * works in its own temporary directory; a new Runtime starts with an empty store, so values it
 * shows after UseFile must come from the file. Helpers open the file through a second SQLite
 * connection to read rows, plant damaged ones or add a trigger that makes writes fail. The later
 * tests cover transactions, the hook before a commit and files that cannot be written; memory
 * keeps a value that was set even when the file refuses it.
 */
#include "engine/prefs/player_prefs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/core/runtime.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Row = std::tuple<std::string, std::string, std::string>;
using Value = std::variant<int, float, std::string>;

// Direct SQL on a prefs file, the way an outside reader (or a damaged install) sees it.
void Sql(const fs::path& path, const std::string& sql) {
    // ASSERT_EQ returns from the function on failure, which is why this one has to return void.
    // The error text is allocated by SQLite and must go back through sqlite3_free, which accepts
    // null.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Returns the rows sorted by key, read through a connection of its own. A file that cannot be
// opened or has no kv table gives an empty list and not a failure, so a check for an empty result
// cannot tell these apart.
std::vector<Row> Rows(const fs::path& path) {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv ORDER BY key", -1, &select, nullptr) ==
            SQLITE_OK) {
        // Takes the length from SQLite in place of stopping at the first nul, so a value with a
        // nul inside comes back whole.
        auto text = [select](int column) {
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, column)),
                               static_cast<std::size_t>(sqlite3_column_bytes(select, column)));
        };
        while (sqlite3_step(select) == SQLITE_ROW) rows.emplace_back(text(0), text(1), text(2));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Store(const std::string& key, const Value& value) {
    std::visit(
        [&key](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) PlayerPrefs::SetInt(key, v);
            if constexpr (std::is_same_v<T, float>) PlayerPrefs::SetFloat(key, v);
            if constexpr (std::is_same_v<T, std::string>) PlayerPrefs::SetString(key, v);
        },
        value);
}

// Reads with a default no case uses, so a silent fallback cannot pass for a stored value.
Value Load(const std::string& key, const Value& like) {
    // like gives only its type: index 0 is int, 1 float and 2 string, in the order of the
    // alternatives of Value. Reordering them would break this switch.
    switch (like.index()) {
        case 0:
            return PlayerPrefs::GetInt(key, 777);
        case 1:
            return PlayerPrefs::GetFloat(key, 777.f);
        default:
            return PlayerPrefs::GetString(key, "<default>");
    }
}

// Values that text storage loses easily: the ends of the int range, floats without a short decimal
// form, the smallest denormal, infinity, quotes and newlines. The last string is built with its
// length of 10, because the literal would otherwise end at the nul after three characters.
const std::vector<Value> kValues = {
    0,
    -1,
    std::numeric_limits<int>::max(),
    std::numeric_limits<int>::min(),
    0.1f,
    -2.5e-7f,
    1.0f / 3.0f,
    std::numeric_limits<float>::max(),
    std::numeric_limits<float>::denorm_min(),
    std::numeric_limits<float>::infinity(),
    std::string(),
    std::string("plain"),
    std::string("multi\nline \"double\" 'single' ; -- comment"),
    std::string("\xc3\xbcn\xc3\xaf\x63\xc3\xb6\x64\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac"),
    std::string("nul\0inside", 10),
};

class PlayerPrefsTest : public testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place and creates the directory, so it needs a writable
        // buffer, and pattern holds the real name afterwards.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ / kPrefsFileName;
    }
    void TearDown() override {
        // The base is torn down before the directory is deleted, so the files are still there for
        // whatever it does last. Errors of the removal are ignored and do not throw.
        HeadlessRuntime::TearDown();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path dir_;
    fs::path path_;
};

TEST_F(PlayerPrefsTest, EveryKindOfValueRoundTripsInMemoryAndThroughTheFile) {
    auto key = [](std::size_t i) { return "k" + std::to_string(i); };
    for (std::size_t i = 0; i < kValues.size(); ++i) Store(key(i), kValues[i]);
    for (std::size_t i = 0; i < kValues.size(); ++i)
        EXPECT_EQ(Load(key(i), kValues[i]), kValues[i]) << key(i);

    {
        // The writer's scope ends before the reader is created, so what the reader finds has gone
        // through the file.
        Runtime writer;
        ASSERT_TRUE(PlayerPrefs::UseFile(path()));
        for (std::size_t i = 0; i < kValues.size(); ++i) Store(key(i), kValues[i]);
    }
    Runtime reader;
    ASSERT_TRUE(PlayerPrefs::UseFile(path()));
    for (std::size_t i = 0; i < kValues.size(); ++i)
        EXPECT_EQ(Load(key(i), kValues[i]), kValues[i]) << key(i);
}

TEST_F(PlayerPrefsTest, TheFileHoldsPlainRowsWithNumbersInInvariantText) {
    ASSERT_TRUE(PlayerPrefs::UseFile(path()));
    PlayerPrefs::SetInt("__SCORESAVEKEY__", 42);
    PlayerPrefs::SetFloat("volume", 1.5f);
    PlayerPrefs::SetString("name", "Ada");
    // The rows are read while the store is still open and without a call to Save, so each Set has
    // already been committed. The underscore sorts before lower-case letters, hence the order of
    // the keys.
    EXPECT_EQ(Rows(path()),
              (std::vector<Row>{
                  {"__SCORESAVEKEY__", "int", "42"}, {"name", "string", "Ada"}, {"volume", "float", "1.5"}}));
}

TEST_F(PlayerPrefsTest, ChangesAndDeletionsPersistAcrossReopening) {
    {
        Runtime first;
        ASSERT_TRUE(PlayerPrefs::UseFile(path()));
        PlayerPrefs::SetInt("kept", 1);
        PlayerPrefs::SetInt("retyped", 2);
        PlayerPrefs::SetString("retyped", "now text");
        PlayerPrefs::SetInt("deleted", 3);
        PlayerPrefs::DeleteKey("deleted");
        PlayerPrefs::DeleteKey("never there");
    }
    {
        Runtime second;
        ASSERT_TRUE(PlayerPrefs::UseFile(path()));
        EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
        EXPECT_EQ(PlayerPrefs::GetString("retyped"), "now text");
        EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
        PlayerPrefs::DeleteAll();
    }
    Runtime third;
    ASSERT_TRUE(PlayerPrefs::UseFile(path()));
    EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
    EXPECT_TRUE(Rows(path()).empty());
}

TEST_F(PlayerPrefsTest, AValueSurvivesTheProcessBeingKilledOnceItsSetReturned) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // The child is forked before this test opens the file, because an SQLite connection must not
    // be carried across a fork. The pipe tells the parent when the Sets have returned; killing the
    // child earlier would prove nothing about them.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child never returns into the test runner: it reports and waits to be killed.
        close(pipeFds[0]);
        char status = 'F';
        if (PlayerPrefs::UseFile(path())) {
            PlayerPrefs::SetInt("level", 17);
            PlayerPrefs::SetFloat("volume", 0.25f);
            PlayerPrefs::SetString("name", "Ada");
            status = 'S';
        }
        // _exit skips exit handlers and stream flushing, which belong to the parent's copy of the
        // test runner.
        if (write(pipeFds[1], &status, 1) != 1) _exit(3);
        for (;;) pause();
    }
    // With its own write end closed, the parent's read returns 0 if the child dies before
    // reporting; left open, it would block forever.
    close(pipeFds[1]);
    char status = 0;
    const auto got = read(pipeFds[0], &status, 1);
    // SIGKILL cannot be caught, so no destructor or closing of the database runs in the child. The
    // child is reaped and the pipe closed before the next ASSERT, so a failure there leaves no
    // process behind.
    kill(child, SIGKILL);
    int waitStatus = 0;
    waitpid(child, &waitStatus, 0);
    close(pipeFds[0]);
    ASSERT_EQ(got, 1);
    ASSERT_EQ(status, 'S');
    ASSERT_TRUE(WIFSIGNALED(waitStatus) && WTERMSIG(waitStatus) == SIGKILL);

    ASSERT_TRUE(PlayerPrefs::UseFile(path()));
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 17);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
}

struct DamagedCase {
    const char* key;
    Value read;  // the type to read and the default to expect
    const char* logFragment;
};

TEST_F(PlayerPrefsTest, ADamagedOrMistypedValueGivesTheDefaultWithOneLogLineAndTheStoreStaysIntact) {
    Sql(path(),
        "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value TEXT NOT NULL);"
        "INSERT INTO kv VALUES ('comma', 'float', '1,5'), ('word', 'int', 'twelve'), ('decimal', 'int', "
        "'12.0'),"
        "('odd', 'colour', 'red'), ('number', 'int', '7'),"
        "('text', 'string', 'hello'), ('ratio', 'float', '0.5');");
    const auto before = Rows(path());
    ASSERT_TRUE(PlayerPrefs::UseFile(path()));

    const std::vector<DamagedCase> cases = {
        {"comma", 2.5f, "1,5"},
        {"word", 3, "twelve"},
        {"decimal", 3, "12.0"},
        {"odd", std::string("fallback"), "unknown type"},
        {"number", std::string("fallback"), "holds an int"},
        {"text", 4, "holds a string"},
        {"ratio", 5, "holds a float"},
    };
    for (const DamagedCase& c : cases) {
        // Emptied for each case, so the count of one error belongs to this key alone.
        log().Clear();
        // The type of the default chooses the getter: for "number" a string default means
        // GetString on a row that holds an int.
        Value got = c.read.index() == 0 ? Value(PlayerPrefs::GetInt(c.key, std::get<int>(c.read)))
                    : c.read.index() == 1
                        ? Value(PlayerPrefs::GetFloat(c.key, std::get<float>(c.read)))
                        : Value(PlayerPrefs::GetString(c.key, std::get<std::string>(c.read)));
        EXPECT_EQ(got, c.read) << c.key;
        EXPECT_EQ(log().Count(LogType::Error), 1u) << c.key;
        EXPECT_TRUE(log().Contains(LogType::Error, c.key)) << c.key;
        EXPECT_TRUE(log().Contains(LogType::Error, c.logFragment)) << c.key;
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key)) << c.key;
    }
    // These three rows were sound and were merely read with the wrong getter; with the right one
    // they still give their values.
    EXPECT_EQ(PlayerPrefs::GetInt("number"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("text"), "hello");
    EXPECT_EQ(PlayerPrefs::GetFloat("ratio"), 0.5f);
    EXPECT_EQ(Rows(path()), before);

    PlayerPrefs::SetFloat("comma", 1.5f);  // a new Set repairs the damaged row
    EXPECT_EQ(PlayerPrefs::GetFloat("comma"), 1.5f);
}

TEST_F(PlayerPrefsTest, KeysWithQuotesAndSemicolonsAreStoredVerbatim) {
    const std::vector<std::string> keys = {
        "'; DROP TABLE kv; --", "Robert'); DELETE FROM kv; --", "a\"b", "semi;colon", "?1", "with space", "",
    };
    ASSERT_TRUE(PlayerPrefs::UseFile(path()));
    for (std::size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetInt(keys[i], static_cast<int>(i));

    std::vector<std::string> stored;
    for (const Row& row : Rows(path())) stored.push_back(std::get<0>(row));
    // Rows sorts in SQLite by bytes, as the comparison of std::string does here, so the two lists
    // can be compared directly.
    auto expected = keys;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stored, expected);

    Runtime reopened;
    ASSERT_TRUE(PlayerPrefs::UseFile(path()));
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt(keys[i], -1), static_cast<int>(i));
}

TEST_F(PlayerPrefsTest, AFreshRuntimeStartsEmptyInMemory) {
    PlayerPrefs::SetInt("level", 3);
    // PlayerPrefs now answers from the new runtime's store, which starts without values and
    // without a file.
    Runtime fresh;
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_EQ(PlayerPrefs::GetInt("level", -1), -1);
    EXPECT_FALSE(PlayerPrefs::usingFile());
}

TEST_F(PlayerPrefsTest, AFileThatIsNotAStoreIsLeftUntouchedAndTheValuesStayInMemory) {
    {
        std::ofstream out(path(), std::ios::binary);
        out << "this is the player's old save, not a database\n";
    }
    const std::string original = Bytes(path());
    PlayerPrefs::SetInt("level", 4);

    EXPECT_FALSE(PlayerPrefs::UseFile(path()));
    EXPECT_EQ(log().Count(LogType::Error), 1u);
    EXPECT_TRUE(log().Contains(LogType::Error, path().string()));
    EXPECT_EQ(Bytes(path()), original);
    EXPECT_FALSE(PlayerPrefs::usingFile());
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    PlayerPrefs::SetInt("level", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 5);
    EXPECT_EQ(Bytes(path()), original);

    EXPECT_FALSE(PlayerPrefs::UseFile(path().parent_path() / "missing" / kPrefsFileName));
}

TEST_F(PlayerPrefsTest, ValuesSetBeforeTheFileOpenedAreWrittenIntoIt) {
    {
        Runtime previousRun;
        ASSERT_TRUE(PlayerPrefs::UseFile(path()));
        PlayerPrefs::SetInt("level", 1);
        PlayerPrefs::SetInt("coins", 10);
    }
    // Opening merges the two sides: level exists in both and the value set in memory wins, 2 over
    // 1, while coins exists only in the file and is loaded.
    PlayerPrefs::SetInt("level", 2);
    ASSERT_TRUE(PlayerPrefs::UseFile(path()));
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
    EXPECT_EQ(Rows(path()), (std::vector<Row>{{"coins", "int", "10"}, {"level", "int", "2"}}));
}

TEST_F(PlayerPrefsTest, AfterSaveTheDatabaseFileAloneHoldsTheValues) {
    ASSERT_TRUE(PlayerPrefs::UseFile(path()));
    PlayerPrefs::SetInt("level", 9);
    PlayerPrefs::Save();
    EXPECT_EQ(log().Count(LogType::Error), 0u);
    // Without its write-ahead log, a copy of the main file shows only what was checkpointed.
    const fs::path copy = path().parent_path() / "copy.db";
    // The store is still open when the copy is made, so the rows got into the main file through
    // Save and not through closing.
    fs::copy_file(path(), copy);
    EXPECT_EQ(Rows(copy), (std::vector<Row>{{"level", "int", "9"}}));
}

// Rows of the side table where replaced damaged values are kept: key, type, value, reason.
std::vector<std::vector<std::string>> DamagedRows(const fs::path& path) {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key, type, value, reason, replaced_at FROM kv_damaged ORDER BY rowid",
                           -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int column = 0; column < 5; ++column)
                row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, column)));
            rows.push_back(std::move(row));
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

TEST_F(PlayerPrefsTest, ADamagedValueIsReportedOnceAndKeptAsideWhenItsKeyIsWritten) {
    Sql(path(),
        "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value TEXT NOT NULL);"
        "INSERT INTO kv VALUES ('level', 'int', 'abc'), ('gone', 'float', 'x'), ('kept', 'int', 'y');");
    ASSERT_TRUE(PlayerPrefs::UseFile(path()));
    // The first read logs the damage and the next two stay silent; the other two damaged rows are
    // not reported before they are touched.
    for (int read = 0; read < 3; ++read) EXPECT_EQ(PlayerPrefs::GetInt("level", 0), 0);
    EXPECT_EQ(log().Count(LogType::Error), 1u);
    EXPECT_TRUE(log().Contains(LogType::Error, "\"abc\""));

    log().Clear();
    // level was reported at its first read, so replacing it logs nothing new; the one error
    // counted afterwards is that of gone.
    PlayerPrefs::SetInt("level", 1);  // the game's default, written back at its next save
    PlayerPrefs::DeleteKey("gone");   // never read: reported as it goes
    EXPECT_EQ(log().Count(LogType::Error), 1u);
    EXPECT_TRUE(log().Contains(LogType::Error, "\"gone\""));
    EXPECT_EQ(Rows(path()), (std::vector<Row>{{"kept", "int", "y"}, {"level", "int", "1"}}));
    const auto aside = DamagedRows(path());
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(aside[0][0], "level");
    EXPECT_EQ(aside[0][2], "abc");
    EXPECT_EQ(aside[0][3], "is not a whole number");
    EXPECT_EQ(aside[1][0], "gone");
    EXPECT_EQ(aside[1][1], "float");
    // The time differs from run to run, so only the length of the stamp is compared, 20
    // characters.
    for (const auto& row : aside)
        EXPECT_EQ(row[4].size(), std::string("2026-01-01T00:00:00Z").size()) << row[4];
}

TEST_F(PlayerPrefsTest, AWholeNumberBeyondTheRangeOfAnIntIsClampedWithAWarning) {
    struct Case {
        const char* text;
        int expected;
    };
    // The first and the fourth lie just one outside the range. The third and the fifth do not fit
    // into 64 bits either, so parsing into a wider integer and then clamping would not be enough.
    const std::vector<Case> cases = {
        {"2147483648", std::numeric_limits<int>::max()},
        {"99999999999", std::numeric_limits<int>::max()},
        {"123456789012345678901234567890", std::numeric_limits<int>::max()},
        {"-2147483649", std::numeric_limits<int>::min()},
        {"-99999999999999999999999", std::numeric_limits<int>::min()},
    };
    std::string rows;
    for (std::size_t i = 0; i < cases.size(); ++i)
        rows += std::string(i ? ", " : "") + "('k" + std::to_string(i) + "', 'int', '" + cases[i].text + "')";
    Sql(path(),
        "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value TEXT NOT NULL);"
        "INSERT INTO kv VALUES " +
            rows + ";");
    ASSERT_TRUE(PlayerPrefs::UseFile(path()));
    // Counted before any read: clamping is reported as the file is opened, one warning per row,
    // unlike unreadable values, which are reported when they are first read or replaced.
    EXPECT_EQ(log().Count(LogType::Warning), cases.size());
    EXPECT_EQ(log().Count(LogType::Error), 0u);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(PlayerPrefs::GetInt("k" + std::to_string(i), 3), cases[i].expected) << cases[i].text;
        EXPECT_TRUE(log().Contains(LogType::Warning, cases[i].text)) << cases[i].text;
    }
}

// A trigger makes the file refuse one key, the way a full disk refuses a write.
void RefuseKey(const fs::path& path, const std::string& key) {
    // The table is made if needed, so this works whether or not the store has created it. The key
    // goes into the SQL unescaped and must not hold a single quote. ABORT undoes just the failing
    // statement, so it is up to the store to drop the rest of a transaction.
    Sql(path,
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value TEXT NOT "
        "NULL);"
        "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = '" +
            key + "' BEGIN SELECT RAISE(ABORT, 'refused'); END;");
}

TEST_F(PlayerPrefsTest, ATransactionStoresAllItsChangesOrNoneAndTheFailureIsReported) {
    ASSERT_TRUE(PlayerPrefs::UseFile(path()));
    PlayerPrefs::SetInt("money", 10);
    EXPECT_EQ(PlayerPrefs::writeError(), "");
    RefuseKey(path(), "level");
    {
        // level is refused inside the inner transaction, and this takes the whole outer one with
        // it: money, set before, and played, set after, are lost to the file, which stays at money
        // 10.
        PrefsTransaction outer;
        PlayerPrefs::SetInt("money", 25);
        {
            PrefsTransaction inner;  // joins the outer one
            PlayerPrefs::SetInt("level", 2);
        }
        PlayerPrefs::SetInt("played", 1);
    }
    EXPECT_EQ(Rows(path()), (std::vector<Row>{{"money", "int", "10"}}));
    EXPECT_NE(PlayerPrefs::writeError().find("\"level\""), std::string::npos) << PlayerPrefs::writeError();
    EXPECT_TRUE(log().Contains(LogType::Error, "none of the changes"));
    EXPECT_EQ(PlayerPrefs::GetInt("money"), 25);  // memory keeps what the game set

    {
        PrefsTransaction next;
        PlayerPrefs::SetInt("money", 30);
        PlayerPrefs::SetInt("played", 2);
        PlayerPrefs::Save();  // runs after the commit
    }
    EXPECT_EQ(Rows(path()), (std::vector<Row>{{"money", "int", "30"}, {"played", "int", "2"}}));
    // The first failure stays reported: the run lost a write and must say so.
    EXPECT_NE(PlayerPrefs::writeError().find("\"level\""), std::string::npos);
}

TEST_F(PlayerPrefsTest, AFailedWriteOutsideATransactionIsReported) {
    ASSERT_TRUE(PlayerPrefs::UseFile(path()));
    RefuseKey(path(), "level");
    PlayerPrefs::SetInt("money", 1);
    EXPECT_EQ(PlayerPrefs::writeError(), "");
    PlayerPrefs::SetInt("level", 1);
    EXPECT_NE(PlayerPrefs::writeError().find("refused"), std::string::npos) << PlayerPrefs::writeError();
    EXPECT_EQ(Rows(path()), (std::vector<Row>{{"money", "int", "1"}}));
}

// The program writes its record of the calls before a change is stored: the hook runs before each
// change reaches the file (once per transaction), and when it fails the change is not stored.
TEST_F(PlayerPrefsTest, TheHookBeforeACommitRunsFirstAndItsFailureStoresNothing) {
    ASSERT_TRUE(PlayerPrefs::UseFile(path()));
    std::vector<std::size_t> rowsSeen;  // the rows of the file each time the hook ran
    std::string refusal;
    // The hook reads the file through another connection, so it counts what is committed at that
    // moment. Returning false stops the change, and the text in error ends up in writeError.
    PlayerPrefs::SetBeforeCommit([&](std::string& error) {
        rowsSeen.push_back(Rows(path()).size());
        error = refusal;
        return refusal.empty();
    });
    PlayerPrefs::SetInt("money", 1);
    {
        PrefsTransaction commit;
        PlayerPrefs::SetInt("level", 2);
        PlayerPrefs::SetInt("stage", 3);
    }
    // No rows before money was written, one before the transaction, which called the hook once for
    // its two Sets.
    EXPECT_EQ(rowsSeen, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(PlayerPrefs::writeError(), "");

    refusal = "the record could not be written";
    PlayerPrefs::SetInt("money", 5);
    {
        PrefsTransaction commit;
        PlayerPrefs::SetInt("level", 9);
    }
    // The hook refers to local variables of this test, so it is taken out before they go out of
    // scope.
    PlayerPrefs::SetBeforeCommit(nullptr);
    EXPECT_EQ(Rows(path()),
              (std::vector<Row>{{"level", "int", "2"}, {"money", "int", "1"}, {"stage", "int", "3"}}));
    EXPECT_NE(PlayerPrefs::writeError().find("the record could not be written"), std::string::npos)
        << PlayerPrefs::writeError();
    EXPECT_EQ(PlayerPrefs::GetInt("money"), 5);  // memory keeps what the game set
}

// Makes a file unwritable for this process: by its mode, and when that does not stop the process
// (root), by the immutable attribute. False when neither can be had here.
bool MakeUnwritable(const fs::path& file) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Tries a real open, since the mode bits alone do not stop root. Without O_TRUNC or O_CREAT
    // the probe leaves the file as it is.
    auto writable = [&file] {
        const int fd = open(file.c_str(), O_WRONLY);
        if (fd >= 0) close(fd);
        return fd >= 0;
    };
    if (!writable()) return true;
    // Reached when the mode did not help. Success of chattr is confirmed by a second probe. The
    // path stands in single quotes for the shell, so it must not contain one.
    return std::system(("chattr +i '" + file.string() + "' 2>/dev/null").c_str()) == 0 && !writable();
}

void MakeWritable(const fs::path& file) {
    // The attribute goes first, because an immutable file refuses a change of its mode. A failure
    // is ignored, as the attribute may never have been set.
    [[maybe_unused]] const int ignored =
        std::system(("chattr -i '" + file.string() + "' 2>/dev/null").c_str());
    std::error_code error;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
}

// A store or a side file left unwritable (by another user, a copy, a full or read-only disk) opens
// without complaint in SQLite and fails only at the first write; the file is refused when opened.
TEST_F(PlayerPrefsTest, AFileThatCannotBeWrittenIsRefusedWhenOpenedAndItsValuesStay) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        SCOPED_TRACE(std::string("unwritable: prefs.db") + suffix);
        const fs::path wal = path().string() + "-wal", shm = path().string() + "-shm";
        for (const fs::path& file : {path(), wal, shm}) fs::remove(file);
        Sql(path(),
            "PRAGMA journal_mode=WAL; CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
            "value TEXT NOT NULL); INSERT INTO kv VALUES ('level', 'int', '7');");
        // Side files a killed process leaves behind.
        std::ofstream(wal, std::ios::binary).flush();
        // Closing the last connection to a WAL store removes its side files, so they are put there
        // by hand after Sql has returned.
        std::ofstream(shm, std::ios::binary) << std::string(32768, '\0');
        const fs::path target = path().string() + suffix;
        if (!MakeUnwritable(target)) GTEST_SKIP() << "no way to make a file unwritable here";
        EXPECT_FALSE(PlayerPrefs::UseFile(path()));
        // Made writable again before the checks, as reading the rows and deleting the directory
        // may need it.
        MakeWritable(target);
        EXPECT_TRUE(log().Contains(LogType::Error, "cannot be written"));
        EXPECT_FALSE(PlayerPrefs::usingFile());
        EXPECT_EQ(Rows(path()), (std::vector<Row>{{"level", "int", "7"}}));
        log().Clear();
    }
}

}  // namespace
}  // namespace engine
