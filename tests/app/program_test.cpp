// The program itself, run as a child process on temporary data directories: what a user sees on
// stderr and in the exit code when options, content, the player's data or the disk are bad, and what
// is stored afterwards.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kLevelKey = "__FISHLEVELSAVEKEY__";
constexpr const char* kMoneyKey = "__SCORESAVEKEY__";
// Levels of the test mini-game, which pays the same for every level: a run's money tells how many
// levels were paid.
constexpr const char* kTestGameConfig =
    R"({"latencyFrames": 30, "values": {"ConfigID": "t", "LevelOrder": "\"Ia\",\"Ib\",\"Ic\""}})";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

struct Outcome {
    int exitCode = -1;  // the signal's number + 128 when killed
    std::string out;
    std::string err;

    // The numbers of the level lines printed ("level N  ..."), in order.
    std::vector<int> Levels() const {
        std::vector<int> levels;
        std::istringstream in(out);
        for (std::string text; std::getline(in, text);) {
            if (text.rfind("level ", 0) != 0) continue;
            std::istringstream line(text.substr(6));
            int level = 0;
            if (line >> level) levels.push_back(level);
        }
        return levels;
    }
};

struct Limits {
    std::optional<rlim_t> fileSize;                      // RLIMIT_FSIZE in bytes
    std::optional<std::chrono::milliseconds> killAfter;  // SIGKILL after this long
    bool unprivileged = false;        // run as nobody when the test runs as root, so file modes hold
    std::optional<fs::path> program;  // instead of the built program
    bool fullStdout = false;          // stdout on /dev/full, a device that refuses every write
};

constexpr uid_t kNobody = 65534;

// One run of the program with these arguments; its output goes to files beside the data.
Outcome RunProgram(const fs::path& scratch, const std::vector<std::string>& args, const Limits& limits = {}) {
    const fs::path outPath = scratch / "stdout.txt";
    const fs::path errPath = scratch / "stderr.txt";
    std::vector<std::string> argv = {limits.program ? limits.program->string() : THERAPIST_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t child = fork();
    if (child == 0) {
        const int out = limits.fullStdout ? open("/dev/full", O_WRONLY)
                                          : open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) _exit(120);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        // The output files were opened before the limit: only the program's own writes meet it.
        if (limits.fileSize) {
            const rlimit limit{*limits.fileSize, *limits.fileSize};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (limits.unprivileged && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(122);
        std::vector<char*> raw;
        for (auto& arg : argv) raw.push_back(arg.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        _exit(121);
    }
    Outcome outcome;
    if (child < 0) return outcome;
    if (limits.killAfter) {
        std::this_thread::sleep_for(*limits.killAfter);
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.out = ReadFile(outPath);
    outcome.err = ReadFile(errPath);
    return outcome;
}

// The stored player data, read as another program would.
class Store {
  public:
    explicit Store(const fs::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~Store() { sqlite3_close(db_); }
    bool ok() const { return db_ != nullptr; }

    std::optional<std::string> Value(const std::string& key) const {
        auto rows = Query("SELECT value FROM kv WHERE key = '" + key + "'");
        if (rows.empty()) return std::nullopt;
        return rows[0];
    }
    std::optional<long long> Number(const std::string& key) const {
        auto text = Value(key);
        if (!text) return std::nullopt;
        return std::stoll(*text);
    }
    void Set(const std::string& key, const std::string& type, const std::string& value) const {
        Exec("INSERT INTO kv (key, type, value) VALUES ('" + key + "', '" + type + "', '" + value +
             "') ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    }
    std::vector<std::string> Query(const std::string& sql) const {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        if (!db_ || sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            rows.emplace_back(text ? text : "");
        }
        sqlite3_finalize(statement);
        return rows;
    }
    void Exec(const std::string& sql) const {
        if (db_) sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }

  private:
    sqlite3* db_ = nullptr;
};

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "therapist-program-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch = pattern;
        data = scratch / "data";
        fs::create_directories(data);
        testGame = scratch / "test_game.json";
        WriteFile(testGame, kTestGameConfig);
    }
    void TearDown() override {
        std::error_code ignored;
        // Read-only leftovers of a case are made writable again so the folder can go.
        for (const auto& entry : fs::recursive_directory_iterator(scratch, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(scratch, ignored);
    }

    // A run on the data directory, playing the test mini-game's levels unless told otherwise.
    Outcome Play(std::vector<std::string> args = {}, const Limits& limits = {}) const {
        std::vector<std::string> all = {"--data-dir", data.string()};
        if (std::find(args.begin(), args.end(), "--remote-config") == args.end())
            all.insert(all.end(), {"--remote-config", testGame.string()});
        all.insert(all.end(), args.begin(), args.end());
        return RunProgram(scratch, all, limits);
    }
    // A writable copy of the content folder.
    fs::path CopyContent() const {
        const fs::path copy = scratch / "content";
        fs::copy(THERAPIST_CONTENT_DIR, copy, fs::copy_options::recursive);
        return copy;
    }
    fs::path Prefs() const { return data / "prefs.db"; }

    fs::path scratch, data, testGame;
};

struct RefusedOption {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class RefusedOptionTest : public ProgramTest, public ::testing::WithParamInterface<RefusedOption> {};

// Refused before anything is played or stored.
TEST_P(RefusedOptionTest, EndsNonZeroSayingWhyAndStoresNothing) {
    std::vector<std::string> args;
    for (const auto& arg : GetParam().args) args.push_back(arg == "<dir>" ? scratch.string() : arg);
    const Outcome run = Play(args);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(run.Levels(), std::vector<int>{});
    EXPECT_FALSE(fs::exists(Prefs()));
}

INSTANTIATE_TEST_SUITE_P(
    Options, RefusedOptionTest,
    ::testing::Values(
        RefusedOption{"NegativeSeed", {"--seed", "-5"}, "not a whole number"},
        RefusedOption{"SeedBeyondItsRange", {"--seed", "12345678901234567890123"}, "not a whole number"},
        RefusedOption{"LevelsNotANumber", {"--levels", "abc"}, "\"abc\" is not a whole number"},
        RefusedOption{"RemoteConfigIsADirectory", {"--remote-config", "<dir>"}, "is a directory, not a file"},
        RefusedOption{"SdkScriptIsADirectory", {"--sdk", "<dir>"}, "is a directory, not a file"},
        RefusedOption{"QuietAndVerbose", {"--quiet", "--verbose"}, "excludes"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenContent {
    const char* name;
    std::function<void(const fs::path& content)> damage;
    const char* message;
};

class BrokenContentTest : public ProgramTest, public ::testing::WithParamInterface<BrokenContent> {};

// The log's own message (file, place, reason) reaches stderr, and the run ends without a level.
TEST_P(BrokenContentTest, EndsNonZeroWithTheLogsMessage) {
    const fs::path content = CopyContent();
    GetParam().damage(content);
    const Outcome run = Play({"--content", content.string(), "--levels", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("therapist: "), std::string::npos) << "the exit says why:\n" << run.err;
    EXPECT_EQ(run.Levels(), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(
    Content, BrokenContentTest,
    ::testing::Values(BrokenContent{"CatalogueNotJson",
                                    [](const fs::path& c) { WriteFile(c / "catalog.json", "{"); },
                                    "catalog.json"},
                      BrokenContent{"CatalogueIsADirectory",
                                    [](const fs::path& c) {
                                        fs::remove(c / "catalog.json");
                                        fs::create_directory(c / "catalog.json");
                                    },
                                    "catalog.json"},
                      BrokenContent{"BootSceneIsADirectory",
                                    [](const fs::path& c) {
                                        fs::remove(c / "scenes/Boot.json");
                                        fs::create_directory(c / "scenes/Boot.json");
                                    },
                                    "Boot.json"},
                      BrokenContent{"SceneFieldLeavesTheContentRoot",
                                    [](const fs::path& c) {
                                        std::string scene = ReadFile(c / "scenes/Main.json");
                                        const std::string field = "\"data/LevelDataList.json\"";
                                        scene.replace(scene.find(field), field.size(), "\"../outside.json\"");
                                        WriteFile(c / "scenes/Main.json", scene);
                                        WriteFile(c.parent_path() / "outside.json", "[]");
                                    },
                                    "leaves the content root"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, LevelsAreStoredAndTheNextRunContinuesAfterThem) {
    const Outcome first = Play({"--levels", "2"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.Levels(), (std::vector<int>{1, 2}));
    const Outcome second = Play({"--levels", "1"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.Levels(), (std::vector<int>{3}));
    Store store(Prefs());
    EXPECT_EQ(store.Number(kLevelKey), 3);
}

// The micro-games' grants are the player's stored data: the money, keys and rewarded objects a run
// ends with are in the prefs file, and the next run meets its micro-games with them.
TEST_F(ProgramTest, TheMicroGamesGrantsAreStoredAndTheNextRunStartsFromThem) {
    const std::vector<std::string> config = {
        "--remote-config", (fs::path(THERAPIST_CONTENT_DIR) / "data/microgames_remote_config.json").string()};
    std::vector<std::string> args = config;
    args.insert(args.end(), {"--levels", "3"});
    const Outcome first = Play(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    static const std::regex closed(
        R"(^micro \S+ closed .* money (\d+) secondary (\d+) keys (\d+)  items (.*)$)");
    static const std::regex opened(R"(^micro \S+ opened  money (\d+) secondary (\d+) keys (\d+)$)");
    std::smatch last;
    std::string lastLine;
    std::istringstream lines(first.out);
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, closed)) lastLine = line;
    ASSERT_TRUE(std::regex_search(lastLine, last, closed)) << first.out;
    const std::string items = last[4];

    Store store(Prefs());
    // Each level's bubble gives one key, tapped or popping by itself at the level's end, the last
    // granted as its micro-game goes; with the default seed no third key arrives while a bubble
    // still listens, so the three keys stay held for the next run's chest room.
    const std::string keys = store.Value("__REWARDEDKEYKEY__").value_or("0");
    EXPECT_EQ(keys, "3");
    std::string stored;
    const char* names[] = {"Selected", "Unlock", "Lock", "None"};
    for (int id = 0; id < 4; ++id) {
        const long long status = store.Number("Tinder_RewardedItem_" + std::to_string(id)).value_or(3);
        stored += std::string(id ? " " : "") + names[status >= 0 && status < 4 ? status : 3];
    }
    EXPECT_EQ(stored, items);
    const long long money = store.Number(kMoneyKey).value_or(0);

    args = config;
    args.insert(args.end(), {"--levels", "1"});
    const Outcome second = Play(args);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    std::smatch first_open;
    std::istringstream next(second.out);
    std::string openLine;
    for (std::string line; std::getline(next, line);)
        if (std::regex_search(line, opened)) {
            openLine = line;
            break;
        }
    ASSERT_TRUE(std::regex_search(openLine, first_open, opened)) << second.out;
    EXPECT_EQ(std::stoll(first_open[1]), money);
    EXPECT_EQ(std::string(first_open[3]), keys);
}

// The default content is the game as shipped: a run of it logs no error or exception of its own.
TEST_F(ProgramTest, TheDefaultContentLogsNoError) {
    const Outcome run = RunProgram(
        scratch, {"--data-dir", data.string(), "--content", THERAPIST_CONTENT_DIR, "--levels", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Levels(), (std::vector<int>{1, 2, 3, 4, 5}));
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_NE(line.rfind("error:", 0), 0u) << line;
        EXPECT_NE(line.rfind("exception:", 0), 0u) << line;
    }
}

// The player acts as a person would: only once the level has started.
TEST_F(ProgramTest, EachLevelsStageIsReportedAfterItsStart) {
    const fs::path events = scratch / "events.jsonl";
    const Outcome run = Play({"--levels", "2", "--events", events.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> order;
    std::istringstream in(ReadFile(events));
    for (std::string line; std::getline(in, line);) {
        const auto record = nlohmann::json::parse(line);
        const std::string name = record.value("name", "");
        if (record.value("sdk", "") == "app_backend" &&
            (name == "GD_LevelStart" || name == "GD_StageComplete" || name == "GD_LevelComplete"))
            order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"GD_LevelStart", "GD_StageComplete", "GD_LevelComplete",
                                               "GD_LevelStart", "GD_StageComplete", "GD_LevelComplete"}));
}

// The sample ad script over ten levels with micro-games: ads fill, do not fill, fail to show and are
// closed before their end, and every screen leads on to the next level. Around each show the game
// sends, in this order, the opportunity to attribution and analytics, counts the show, reports its
// start to analytics and to attribution (with the ad's revenue) and then asks the SDK to show it; the
// show ends with its revenue event or its error and a new load.
TEST_F(ProgramTest, TenLevelsOfScriptedAdsReportEveryShowInOrderAndLeadOn) {
    const fs::path events = scratch / "events.jsonl";
    const fs::path content(THERAPIST_CONTENT_DIR);
    const Outcome run = Play({"--levels", "10", "--events", events.string(), "--remote-config",
                              (content / "data/microgames_remote_config.json").string(), "--sdk",
                              (content / "data/ads_sdk_script.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Levels().size(), 10u);
    for (const char* line :
         {"ad interstitial shown  network standinnetwork  revenue 0.004 exact", "ad interstitial closed",
          "ad interstitial not filled (code 204)", "ad interstitial failed to show (code -23)",
          "ad interstitial shown  network facebook bidding  revenue undisclosed",
          "ad rewarded shown  network standinnetwork  revenue 0.012 exact", "\": reward",
          "\": closed before the reward", "ad rewarded not filled (code 204)",
          "\": failed to show (code -23)"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line;

    // Each record named by what the order is about; the rest of the run's records are left out.
    struct Step {
        std::string what;
        nlohmann::json params;
    };
    std::vector<Step> steps;
    std::istringstream in(ReadFile(events));
    for (std::string line; std::getline(in, line);) {
        const auto record = nlohmann::json::parse(line);
        const std::string sdk = record.value("sdk", ""), call = record.value("call", ""),
                          name = record.value("name", "");
        const nlohmann::json params = record.value("params", nlohmann::json::object());
        std::string what;
        if (sdk == "ad_mediation" && call != "initialize") what = call;
        if (sdk == "attribution" && call == "trackAdRevenue") what = "revenue";
        if (sdk == "attribution" && call == "trackEvent" && params.contains("status"))
            what = "opportunity " + params["status"].get<std::string>();
        if (sdk == "attribution" && call == "trackEvent" && params.contains("med")) what = "start";
        if (sdk == "app_backend" && call == "setUserProperty" &&
            (name == "TL_count_INT" || name == "TL_count_RV"))
            what = "count";
        if (sdk == "app_backend" && call == "logEvent" && name.rfind("AD_", 0) == 0) what = name;
        if (sdk == "app_backend" && call == "logEvent" && name == "GD_LevelStart") what = name;
        // A banner pays on its own; the order is about interstitials and videos.
        if (sdk == "app_backend" && call == "logEvent" && name == "ad_impression" &&
            params.value("ad_format", "") != "BANNER")
            what = name;
        if (!what.empty()) steps.push_back({what, params});
    }

    std::size_t shows[2] = {0, 0}, failures = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const bool interstitial = steps[i].what == "showInterstitial";
        if (!interstitial && steps[i].what != "showRewardedAd") continue;
        ++shows[interstitial ? 0 : 1];
        SCOPED_TRACE((interstitial ? "interstitial " : "rewarded ") +
                     std::to_string(shows[interstitial ? 0 : 1]));
        // Back to the opportunity that led to this show.
        std::size_t from = i;
        while (from > 0 && steps[from].what.rfind("opportunity", 0) != 0) --from;
        std::vector<std::string> before;
        for (std::size_t j = from; j <= i; ++j)
            if (steps[j].what.rfind("load", 0) != 0) before.push_back(steps[j].what);
        // An ad that discloses its revenue reports it to attribution; "rev" is in 1/100000 dollar.
        std::optional<long long> rev;
        for (std::size_t j = from; j < i; ++j)
            if (steps[j].what == "start") rev = std::stoll(steps[j].params.value("rev", "0"));
        ASSERT_TRUE(rev.has_value());
        const std::string kind = interstitial ? "INT" : "REW";
        std::vector<std::string> expected{"opportunity showed", "AD_" + kind + "_OPP"};
        if (interstitial) expected.push_back("AD_INT_EOPP");
        expected.insert(expected.end(), {"count", "AD_" + kind + "_START_AppLovin", "start"});
        if (*rev != -100000) expected.push_back("revenue");
        expected.push_back(steps[i].what);
        EXPECT_EQ(before, expected);
        for (std::size_t j = from; j < i; ++j) {
            if (steps[j].what != "revenue") continue;
            EXPECT_EQ(steps[j].params.value("revenueMicros", 0LL), *rev * 10);
        }
        // The show's end: its revenue event, or its error, then the next load of its kind.
        const std::string load = interstitial ? "loadInterstitial" : "loadRewardedAd";
        std::vector<std::string> after;
        for (std::size_t j = i + 1; j < steps.size() && (after.empty() || after.back() != load); ++j)
            if (steps[j].what == "ad_impression" || steps[j].what == "AD_" + kind + "_SHOW_ERROR" ||
                steps[j].what == load)
                after.push_back(steps[j].what);
        if (!after.empty() && after.front() == "AD_" + kind + "_SHOW_ERROR") ++failures;
        EXPECT_TRUE(after == (std::vector<std::string>{"ad_impression", load}) ||
                    after == (std::vector<std::string>{"AD_" + kind + "_SHOW_ERROR", load}))
            << ::testing::PrintToString(after);
    }
    EXPECT_GE(shows[0], 3u);
    EXPECT_GE(shows[1], 4u);
    EXPECT_GE(failures, 2u);
    // A level start held for its interstitial is reported once the show has ended, however it ended.
    EXPECT_EQ(
        std::count_if(steps.begin(), steps.end(), [](const Step& s) { return s.what == "GD_LevelStart"; }),
        10);
}

TEST_F(ProgramTest, ASecondProgramOnTheSameDataIsRefusedAndTheFirstKeepsIt) {
    ASSERT_EQ(Play({"--levels", "1"}).exitCode, 0);
    // The test holds the data directory as a running program would.
    const int held = open((data / "therapist.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    const Outcome second = Play({"--levels", "1"});
    close(held);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("is in use by another therapist"), std::string::npos) << second.err;
    EXPECT_EQ(second.Levels(), std::vector<int>{});
    EXPECT_EQ(Store(Prefs()).Number(kLevelKey), 1);
}

TEST_F(ProgramTest, EventsNamingThePlayersDataAreRefusedAndTheSaveStays) {
    ASSERT_EQ(Play({"--levels", "1"}).exitCode, 0);
    for (const char* side : {"", "-wal", "-shm"}) {
        const Outcome run = Play({"--events", Prefs().string() + side});
        EXPECT_EQ(run.exitCode, 1) << side;
        EXPECT_NE(run.err.find("is part of the player's data"), std::string::npos) << run.err;
    }
    Store store(Prefs());
    ASSERT_TRUE(store.ok());
    EXPECT_EQ(store.Number(kLevelKey), 1);
}

struct UnwritableSave {
    const char* name;
    std::vector<const char*> readOnly;  // files of the data directory made read-only after a first run
    const char* named;                  // the file the message names as not writable
};

class UnwritableSaveTest : public ProgramTest, public ::testing::WithParamInterface<UnwritableSave> {};

TEST_P(UnwritableSaveTest, IsRefusedAtTheStartAndTheSaveStays) {
    ASSERT_EQ(Play({"--levels", "1"}).exitCode, 0);
    for (const char* file : GetParam().readOnly) {
        if (!fs::exists(data / file)) WriteFile(data / file, "");
        fs::permissions(data / file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    // Root ignores file modes: the program runs as nobody, the data directory its own.
    if (geteuid() == 0) {
        for (const auto& path : {scratch, data}) ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
        for (const auto& entry : fs::directory_iterator(data))
            ASSERT_EQ(chown(entry.path().c_str(), kNobody, kNobody), 0);
    }
    std::vector<std::string> args = {"--levels", "1"};
    Limits limits{.unprivileged = true};
    if (geteuid() == 0) {
        // Nobody may not reach the build tree: the program and its content run from copies here.
        limits.program = scratch / "therapist";
        fs::copy_file(THERAPIST_PROGRAM, *limits.program);
        args.insert(args.end(), {"--content", CopyContent().string()});
    }
    const Outcome run = Play(args, limits);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find((data / GetParam().named).string() + " cannot be written"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.Levels(), std::vector<int>{});
    // Made writable again, the save is used as the refused run left it (before anything else opens
    // it): no read-only file of that run's making stays behind to refuse this one.
    for (const char* file : GetParam().readOnly)
        fs::permissions(data / file, fs::perms::owner_write, fs::perm_options::add);
    const Outcome again = Play(args, limits);
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.Levels(), std::vector<int>{2});
    EXPECT_EQ(Store(Prefs()).Number(kLevelKey), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnwritableSaveTest,
    ::testing::Values(UnwritableSave{"PrefsFile", {"prefs.db"}, "prefs.db"},
                      UnwritableSave{"LeftoverSideFiles", {"prefs.db-wal", "prefs.db-shm"}, "prefs.db-wal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, ADamagedSaveFileIsReportedAndLeftAsItWas) {
    WriteFile(Prefs(), std::string(4096, 'x'));
    const Outcome run = Play({"--levels", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(Prefs().string() + " is damaged"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("move it away"), std::string::npos) << "the way on:\n" << run.err;
    EXPECT_EQ(ReadFile(Prefs()), std::string(4096, 'x'));
}

struct StoredValue {
    const char* name;
    const char* key;
    const char* value;
    int firstLevel;        // the level the run plays first
    long long levelAfter;  // the stored level index after one level
    long long moneyAfter;  // the stored money after it; -1: whatever the level paid
    const char* logged;    // what stderr says about the value ("": nothing needs saying)
};

class StoredValueTest : public ProgramTest, public ::testing::WithParamInterface<StoredValue> {};

TEST_P(StoredValueTest, IsReportedAndReplacedBySomethingSane) {
    ASSERT_EQ(Play({"--levels", "1"}).exitCode, 0);
    Store(Prefs()).Set(GetParam().key, "int", GetParam().value);
    const Outcome run = Play({"--levels", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Levels(), std::vector<int>{GetParam().firstLevel});
    EXPECT_NE(run.err.find(GetParam().logged), std::string::npos) << run.err;
    Store store(Prefs());
    EXPECT_EQ(store.Number(kLevelKey), GetParam().levelAfter);
    const auto money = store.Number(kMoneyKey);
    ASSERT_TRUE(money.has_value());
    EXPECT_GE(*money, 0) << "money never wraps negative";
    if (GetParam().moneyAfter >= 0) {
        EXPECT_EQ(*money, GetParam().moneyAfter);
    }
}

constexpr long long kIntMax = 2147483647;

INSTANTIATE_TEST_SUITE_P(
    Values, StoredValueTest,
    ::testing::Values(
        // Kept in kv_damaged for inspection (see the next test), then the default.
        StoredValue{"LevelIndexNotANumber", kLevelKey, "abc", 1, 1, -1, "__FISHLEVELSAVEKEY__"},
        StoredValue{"NegativeLevelIndex", kLevelKey, "-4", 1, 1, -1, "level index -4 is below 0"},
        StoredValue{"MoneyNearItsLimit", kMoneyKey, "2147483640", 2, 2, kIntMax, ""},
        StoredValue{"MoneyBeyondAnInt", kMoneyKey, "99999999999", 2, 2, kIntMax,
                    "beyond the range of an int"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, ADamagedStoredValueIsKeptForInspection) {
    ASSERT_EQ(Play({"--levels", "1"}).exitCode, 0);
    Store(Prefs()).Set(kLevelKey, "int", "abc");
    ASSERT_EQ(Play({"--levels", "1"}).exitCode, 0);
    Store store(Prefs());
    EXPECT_EQ(store.Query("SELECT value FROM kv_damaged WHERE key = '__FISHLEVELSAVEKEY__'"),
              std::vector<std::string>{"abc"});
}

// A small file size limit stands for a full disk: the events file or the save meets it first.
class FullDiskTest : public ProgramTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FullDiskTest, EndsNonZeroAndTheNextRunContinuesFromTheLastStoredLevel) {
    const bool eventsAside = GetParam();
    std::vector<std::string> events;
    if (eventsAside) events = {"--events", "/dev/null"};
    // Quiet: the limit holds for stderr too, and the warnings of a long run must not meet it first.
    auto args = [&](const char* levels) {
        std::vector<std::string> all = {"--levels", levels, "--quiet"};
        all.insert(all.end(), events.begin(), events.end());
        return all;
    };
    ASSERT_EQ(Play(args("1")).exitCode, 0);
    const Outcome full = Play(args("300"), {.fileSize = 64 * 1024});
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_NE(full.err.find("therapist: "), std::string::npos) << full.err;
    const std::vector<int> printed = full.Levels();
    ASSERT_LT(printed.size(), 300u) << "the limit was never reached";
    const int lastPrinted = printed.empty() ? 1 : printed.back();
    const Outcome next = Play(args("1"));
    ASSERT_EQ(next.exitCode, 0) << next.err;
    ASSERT_EQ(next.Levels().size(), 1u);
    EXPECT_GE(next.Levels()[0], lastPrinted + 1) << "a printed level was lost";
    EXPECT_LE(next.Levels()[0], lastPrinted + 2)
        << "only the level being stored may have been stored unprinted";
}

INSTANTIATE_TEST_SUITE_P(Files, FullDiskTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SaveFillsIt" : "EventsFillIt"; });

// Killed at random moments during a long run, again and again: the save is never corrupt, never
// behind the last level printed, and a level's reward is paid once with its level.
TEST_F(ProgramTest, KilledAtRandomMomentsTheSaveStaysWholeAndHonest) {
    ASSERT_EQ(Play({"--levels", "1"}).exitCode, 0);
    const long long perLevel = *Store(Prefs()).Number(kMoneyKey);
    ASSERT_GT(perLevel, 0);
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> wait(5, 120);
    const fs::path events = scratch / "events.jsonl";
    long long lastPrinted = 1;
    for (int kill = 0; kill < 50; ++kill) {
        const Outcome run = Play({"--levels", "1000", "--events", events.string()},
                                 {.killAfter = std::chrono::milliseconds(wait(random))});
        ASSERT_EQ(run.exitCode, 128 + SIGKILL) << "kill " << kill << " came after the end\n" << run.err;
        if (!run.Levels().empty()) lastPrinted = run.Levels().back();
        Store store(Prefs());
        ASSERT_TRUE(store.ok()) << "kill " << kill;
        ASSERT_EQ(store.Query("PRAGMA integrity_check"), std::vector<std::string>{"ok"}) << "kill " << kill;
        const auto level = store.Number(kLevelKey);
        const auto money = store.Number(kMoneyKey);
        ASSERT_TRUE(level && money) << "kill " << kill;
        ASSERT_GE(*level, lastPrinted) << "kill " << kill << ": behind the last level printed";
        ASSERT_EQ(*money, *level * perLevel) << "kill " << kill << ": a reward paid twice or lost";
        // The events sent up to the last level printed are in the file (rewritten by each run).
        std::size_t completions = 0;
        std::istringstream in(ReadFile(events));
        for (std::string line; std::getline(in, line);)
            if (line.find("\"name\":\"GD_LevelComplete\"") != std::string::npos &&
                line.find("\"sdk\":\"app_backend\"") != std::string::npos)
                ++completions;
        EXPECT_GE(completions, run.Levels().size()) << "kill " << kill << ": events of printed levels lost";
    }
}

// ---- the micro-games' grants: every payment shown is stored, once --------------------------------

// What the transcript showed the player as paid: the level's own money, what bubbles, chests and the
// spinner paid, what purchases cost, and the keys given and used.
struct ShownPayments {
    long long primary = 0, secondary = 0, keys = 0;  // net: what was paid less what was spent
    long long paidPrimary = 0, spentPrimary = 0, levelMoney = 0;
};

ShownPayments SumShownPayments(const std::string& transcript) {
    static const std::regex pays(R"(  pays (\d+) (primary|secondary)$)");
    static const std::regex earned(R"(^level \d+ .*  earned (\d+)(?:  and (\d+) secondary)?$)");
    static const std::regex spends(R"(^purchase  spends (\d+) primary$)");
    static const std::regex givenKeys(R"(^micro Chestroom is given (\d+) keys$)");
    static const std::regex keyChest(R"(^micro Chestroom taps chest \S+  pays \d+)");
    ShownPayments shown;
    std::istringstream lines(transcript);
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, m, pays))
            (m[2] == "primary" ? shown.paidPrimary : shown.secondary) += std::stoll(m[1]);
        if (std::regex_search(line, m, earned)) {
            shown.levelMoney = std::max(shown.levelMoney, std::stoll(m[1]));
            shown.paidPrimary += std::stoll(m[1]);
            if (m[2].matched) shown.secondary += std::stoll(m[2]);
        }
        if (std::regex_search(line, m, spends)) shown.spentPrimary += std::stoll(m[1]);
        if (std::regex_search(line, m, givenKeys)) shown.keys += std::stoll(m[1]);
        if (line.ends_with("  pays a key")) ++shown.keys;
        if (std::regex_search(line, keyChest)) --shown.keys;  // a key chest opens with a key
    }
    shown.primary = shown.paidPrimary - shown.spentPrimary;
    return shown;
}

const fs::path kMicroGamesSample = fs::path(THERAPIST_CONTENT_DIR) / "data/microgames_remote_config.json";

// Twenty levels of the micro-games sample at several seeds: the money and keys stored are exactly
// what the transcript showed the player as paid, given and spent.
TEST_F(ProgramTest, EveryPaymentShownOnTheMicroGamesSampleIsStoredOnce) {
    for (const char* seed : {"1", "2", "4"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        fs::remove_all(data);
        fs::create_directories(data);
        const Outcome run =
            Play({"--levels", "20", "--seed", seed, "--remote-config", kMicroGamesSample.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.Levels().size(), 20u);
        const ShownPayments shown = SumShownPayments(run.out);
        Store store(Prefs());
        EXPECT_EQ(store.Number(kMoneyKey).value_or(0), shown.primary) << run.out;
        EXPECT_EQ(store.Number("__SECONDARYSCOREKEY__").value_or(0), shown.secondary) << run.out;
        EXPECT_EQ(store.Number("__REWARDEDKEYKEY__").value_or(0), shown.keys) << run.out;
    }
}

// Killed at random moments on the micro-games sample and run again on the same data, again and again:
// money never goes down but by a purchase shown, never rises by more than what was shown as paid,
// the keys held stay 0 to 3, and the mini-game's rewarded objects always have one selected (a
// purchase is never left paid for and unselected).
TEST_F(ProgramTest, KilledAtRandomMomentsOnTheMicroGamesSampleNoGrantIsLostOrPaidTwice) {
    // A first run of two levels says how long levels take here (a sanitizer build is slower), so the
    // kills fall over the same stretch of play on any build.
    const auto started = std::chrono::steady_clock::now();
    const Outcome first = Play({"--levels", "2", "--remote-config", kMicroGamesSample.string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto twoLevels =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::mt19937 random(20270104);
    std::uniform_int_distribution<long long> wait(5, std::clamp<long long>(3 * twoLevels.count(), 40, 400));
    long long money = 0, secondary = 0, level = 0, levelMoney = SumShownPayments(first.out).levelMoney;
    {
        Store store(Prefs());
        money = store.Number(kMoneyKey).value_or(0);
        secondary = store.Number("__SECONDARYSCOREKEY__").value_or(0);
        level = store.Number(kLevelKey).value_or(0);
    }
    const long long firstLevel = level;
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const Outcome run = Play({"--levels", "1000", "--remote-config", kMicroGamesSample.string()},
                                 {.killAfter = std::chrono::milliseconds(wait(random))});
        ASSERT_EQ(run.exitCode, 128 + SIGKILL) << "the kill came after the end\n" << run.err;
        Store store(Prefs());
        ASSERT_TRUE(store.ok());
        ASSERT_EQ(store.Query("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        const ShownPayments shown = SumShownPayments(run.out);
        levelMoney = std::max(levelMoney, shown.levelMoney);
        const long long storedLevel = store.Number(kLevelKey).value_or(0);
        // A level stored in the frame of the kill has its line (and its money) not yet printed.
        const long long unprinted = storedLevel - level - static_cast<long long>(run.Levels().size());
        ASSERT_GE(unprinted, 0) << "a printed level was not stored";
        ASSERT_LE(unprinted, 1);
        const long long nowMoney = store.Number(kMoneyKey).value_or(0);
        const long long nowSecondary = store.Number("__SECONDARYSCOREKEY__").value_or(0);
        EXPECT_GE(nowMoney, money - shown.spentPrimary) << "money lost\n" << run.out;
        EXPECT_LE(nowMoney, money + shown.paidPrimary + unprinted * levelMoney) << "paid twice\n" << run.out;
        EXPECT_GE(nowSecondary, secondary) << "secondary money lost\n" << run.out;
        EXPECT_LE(nowSecondary, secondary + shown.secondary) << "secondary money paid twice\n" << run.out;
        const long long keys = store.Number("__REWARDEDKEYKEY__").value_or(0);
        EXPECT_GE(keys, 0);
        EXPECT_LE(keys, 3);
        int selected = 0, items = 0;
        for (int id = 0; id < 4; ++id)
            if (const auto status = store.Number("Tinder_RewardedItem_" + std::to_string(id))) {
                ++items;
                if (*status == 0) ++selected;
            }
        if (items > 0) {
            EXPECT_EQ(selected, 1) << "the rewarded objects have " << selected << " selected";
        }
        money = nowMoney;
        secondary = nowSecondary;
        level = storedLevel;
    }
    EXPECT_GT(level, firstLevel + 5) << "the kills let the runs get on";
}

// ---- the developer console ----------------------------------------------------------------------

constexpr const char* kConsoleScript = R"({"commands": [
    {"group": "In Game Console", "label": "Stop Tracking After An Exception", "press": "Call Getter"},
    {"group": "In Game Console", "label": "Stop Tracking After An Exception", "editors": ["False"],
     "press": "Call Setter"},
    {"group": "In Game Console", "label": "Stop Tracking After An Exception", "press": "Call Getter"},
    {"group": "In Game Console", "label": "Set Buffered Log Count", "editors": ["fifty"], "press": "Call"},
    {"group": "ANALYTICS DEBUGGING", "label": "Firebase Log Level", "editors": ["Warning"], "press": "Call"}]})";

TEST_F(ProgramTest, TheConsoleRunsItsScriptedCommandsOnTheDevelopersDeviceAndPrintsEachResult) {
    const fs::path script = scratch / "console.json";
    WriteFile(script, kConsoleScript);
    const fs::path events = scratch / "events.jsonl";
    const Outcome run = Play(
        {"--levels", "1", "--console", "--console-script", script.string(), "--events", events.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const char* lines[] = {
        "console: In Game Console / Stop Tracking After An Exception: Call Getter() -> True\n",
        "console: In Game Console / Stop Tracking After An Exception: Call Setter(False) -> False\n",
        "console: In Game Console / Stop Tracking After An Exception: Call Getter() -> False\n",
        R"(console: In Game Console / Set Buffered Log Count: Call(fifty) -> refused: "fifty" does not parse as int
)",
        "console: ANALYTICS DEBUGGING / Firebase Log Level: Call(Warning) -> done\n",
    };
    std::size_t at = run.out.find("console: open");
    ASSERT_NE(at, std::string::npos) << run.out;
    for (const char* line : lines) {
        at = run.out.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << run.out;
    }
    EXPECT_NE(run.err.find("\"fifty\" does not parse as int; nothing was changed"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.Levels(), std::vector<int>{1});
    // The command reached the app backend's stand-in; the identifier itself is written nowhere.
    const std::string recorded = ReadFile(events);
    EXPECT_NE(recorded.find("\"call\":\"setLogLevel\",\"name\":\"Warning\""), std::string::npos);
    const auto device =
        nlohmann::json::parse(ReadFile(fs::path(THERAPIST_CONTENT_DIR) / "data/console_device.json"));
    const std::string id = device["advertisingId"];
    EXPECT_EQ(recorded.find(id), std::string::npos);
    EXPECT_EQ(run.out.find(id), std::string::npos);
    EXPECT_EQ(run.err.find(id), std::string::npos);
}

struct ConsoleFailure {
    const char* name;
    std::string script;  // empty: no --console-script
    bool emptyAllowList;
    bool withConsole;
    const char* message;
};

class ConsoleFailureTest : public ProgramTest, public ::testing::WithParamInterface<ConsoleFailure> {};

TEST_P(ConsoleFailureTest, EndsNonZeroSayingWhy) {
    const ConsoleFailure& c = GetParam();
    const fs::path content = CopyContent();
    if (c.emptyAllowList)
        WriteFile(content / "Resources/InGameConsole/Config.json", R"({"_hashedIDFAs": []})");
    std::vector<std::string> args = {"--levels", "1", "--content", content.string()};
    if (c.withConsole) args.push_back("--console");
    if (!c.script.empty()) {
        const fs::path script = scratch / "console.json";
        WriteFile(script, c.script);
        args.insert(args.end(), {"--console-script", script.string()});
    }
    const Outcome run = Play(args);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Console, ConsoleFailureTest,
    ::testing::Values(
        ConsoleFailure{"ScriptWithoutConsole", R"({"commands": []})", false, false, "requires --console"},
        ConsoleFailure{"DeviceNotOnTheList", "", true, true, "not on the console's allow list"},
        ConsoleFailure{"ScriptNotJson", "{", false, true, "--console-script"},
        ConsoleFailure{"CommandWithoutPress", R"({"commands": [{"group": "g", "label": "l"}]})", false, true,
                       "$.commands[0].press: expected a string"},
        ConsoleFailure{"CommandNotListed",
                       R"({"commands": [{"group": "In Game Console", "label": "Nothing", "press": "Call"}]})",
                       false, true, "the console lists no \"Nothing\" in \"In Game Console\""},
        ConsoleFailure{"ButtonNotThere",
                       R"({"commands": [{"group": "In Game Console", "label": "Set Buffered Log Count",
                                         "press": "Fetch"}]})",
                       false, true, "has no button \"Fetch\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The swipe game's sample orders run clean: every level played and stored, nothing on stderr that says
// error or exception, and each second chance asked through the popup that the remote "ShowFailScreen"
// chose. The seeds are ones whose careless player loses a swipe level at least once.
struct SwipeOrderCase {
    const char* name;
    const char* config;
    const char* popup;
};

class SwipeOrderTest : public ProgramTest, public ::testing::WithParamInterface<SwipeOrderCase> {};

TEST_P(SwipeOrderTest, RunsCleanWithTheChosenPopup) {
    const SwipeOrderCase& c = GetParam();
    static const std::regex bad(R"((^|\n)(error|exception):)");
    static const std::regex secondChance(
        R"(^second chance TinderDraw  (\S+) popup  .*  level (restarted|won|failed)$)");
    int swipeGames = 0, secondChances = 0;
    for (const char* seed : {"3", "5"}) {
        fs::remove_all(data);
        const Outcome run = Play({"--levels", "4", "--seed", seed, "--remote-config",
                                  (fs::path(THERAPIST_CONTENT_DIR) / "data" / c.config).string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_FALSE(std::regex_search(run.err, bad)) << run.err;
        EXPECT_EQ(run.Levels(), (std::vector<int>{1, 2, 3, 4})) << run.out;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("swipe game  set ", 0) == 0) ++swipeGames;
            std::smatch match;
            if (line.rfind("second chance", 0) != 0) continue;
            ASSERT_TRUE(std::regex_search(line, match, secondChance)) << line;
            EXPECT_EQ(match[1], c.popup) << line;
            ++secondChances;
        }
    }
    EXPECT_GE(swipeGames, 4);
    EXPECT_GE(secondChances, 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, SwipeOrderTest,
                         ::testing::Values(SwipeOrderCase{"Retry", "tinder_remote_config.json", "retry"},
                                           SwipeOrderCase{"Skip", "tinder_skip_remote_config.json", "skip"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the console script when it stops or cannot run, and the program's stderr ------------------------

// A text typed into an editor is echoed in the transcript and the log cut to a readable length with
// its size, however long it is.
TEST_F(ProgramTest, AHugeRefusedArgumentIsEchoedCutWithItsSize) {
    const fs::path script = scratch / "console.json";
    const std::string huge(1 << 20, '7');
    WriteFile(
        script,
        R"({"commands": [{"group": "In Game Console", "label": "Set Buffered Log Count", "editors": [")" +
            huge + R"("], "press": "Call"}]})");
    const Outcome run = Play({"--levels", "1", "--console", "--console-script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    const std::string cut = "\"" + std::string(64, '7') + "...\" (1048576 bytes)";
    EXPECT_NE(run.out.find("console: In Game Console / Set Buffered Log Count: Call(" + cut +
                           ") -> refused: " + cut + " does not parse as int (out of range)\n"),
              std::string::npos)
        << run.out.substr(0, 2000);
    EXPECT_NE(run.err.find(cut + " does not parse as int (out of range); nothing was changed"),
              std::string::npos)
        << run.err.substr(0, 2000);
    EXPECT_LT(run.out.size() + run.err.size(), 16u * 1024);
}

// Two commands that reach the SDK stand-ins, then one that fails in each way a command can.
struct StoppedScriptCase {
    const char* name;
    const char* failing;  // the third command
    const char* message;
};

class StoppedScriptTest : public ProgramTest, public ::testing::WithParamInterface<StoppedScriptCase> {};

TEST_P(StoppedScriptTest, TheCommandsThatRanArePrintedAndRecordedBeforeTheRunStops) {
    const fs::path script = scratch / "console.json";
    WriteFile(script, std::string(R"({"commands": [
        {"group": "MEDIATION DEBUGGING", "label": "Toggle Creative Debugger", "press": "Call"},
        {"group": "ANALYTICS DEBUGGING", "label": "Firebase Log Level", "editors": ["Warning"], "press": "Call"},
        )") + GetParam().failing +
                          "]}");
    const fs::path events = scratch / "events.jsonl";
    const Outcome run = Play(
        {"--levels", "1", "--console", "--console-script", script.string(), "--events", events.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(std::string("therapist: --console-script: command 3") + GetParam().message),
              std::string::npos)
        << run.err;
    for (const char* line : {"console: open, 7 commands\n",
                             "console: MEDIATION DEBUGGING / Toggle Creative Debugger: Call() -> done\n",
                             "console: ANALYTICS DEBUGGING / Firebase Log Level: Call(Warning) -> done\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    const std::string recorded = ReadFile(events);
    EXPECT_NE(recorded.find(R"("call":"setCreativeDebuggerEnabled")"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find(R"("call":"setLogLevel","name":"Warning")"), std::string::npos) << recorded;
}

INSTANTIATE_TEST_SUITE_P(
    Console, StoppedScriptTest,
    ::testing::Values(
        StoppedScriptCase{"NotListed", R"({"group": "In Game Console", "label": "Nothing", "press": "Call"})",
                          ": the console lists no \"Nothing\" in \"In Game Console\""},
        StoppedScriptCase{"EditorCannotTakeTheText",
                          R"({"group": "In Game Console", "label": "Set Tracking Log Types",
                              "editors": ["maybe"], "press": "Call"})",
                          " (In Game Console / Set Tracking Log Types): editor 1 cannot take \"maybe\""},
        StoppedScriptCase{
            "NoSuchButton",
            R"({"group": "In Game Console", "label": "Set Buffered Log Count", "press": "Set"})",
            " (In Game Console / Set Buffered Log Count) has no button \"Set\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The levels end before the console opens: the script never ran, and the run says so.
TEST_F(ProgramTest, AConsoleScriptThatNeverRanEndsTheRunNonZeroSayingWhy) {
    const fs::path script = scratch / "console.json";
    WriteFile(script, R"({"commands": [
        {"group": "In Game Console", "label": "Set Buffered Log Count", "editors": ["50"], "press": "Call"}]})");
    for (const char* advertisingId : {R"({"answers": false})", R"({"latencySeconds": 100000})"}) {
        SCOPED_TRACE(advertisingId);
        fs::remove_all(data);
        const fs::path sdk = scratch / "sdk.json";
        WriteFile(sdk, std::string(R"({"advertisingId": )") + advertisingId + "}");
        const Outcome run =
            Play({"--levels", "1", "--console", "--console-script", script.string(), "--sdk", sdk.string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.Levels(), std::vector<int>{1});
        EXPECT_EQ(run.out.find("console:"), std::string::npos) << run.out;
        EXPECT_NE(
            run.err.find("therapist: --console-script: the console did not open before the levels ended "
                         "(no advertising identifier came), so no command ran"),
            std::string::npos)
            << run.err;
    }
    // Without a script the console may stay closed: nothing was asked of it.
    fs::remove_all(data);
    const Outcome run = Play({"--levels", "1", "--console", "--sdk", (scratch / "sdk.json").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// Each line of the game's log reaches stderr once however often it is logged, and the run ends by
// saying how often each repeated line was; lines logged once are not counted.
TEST_F(ProgramTest, ARepeatedLogLineIsShownOnceAndCountedAtTheEnd) {
    const std::string warning =
        "warning: services/tracing/in_game_analytics_provider.cpp:132: GetAdditionalAnalytics is NOT "
        "IMPLEMENTED!";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // A script that cannot run, since no advertising identifier comes: the run fails after its levels.
    const fs::path script = scratch / "console.json";
    WriteFile(script, R"({"commands": [{"group": "In Game Console", "label": "Nothing", "press": "Call"}]})");
    const fs::path sdk = scratch / "sdk.json";
    WriteFile(sdk, R"({"advertisingId": {"answers": false}})");
    for (const Case& c :
         {Case{{"--content", THERAPIST_CONTENT_DIR, "--levels", "5"}, 0},
          Case{{"--content", THERAPIST_CONTENT_DIR, "--levels", "5", "--verbose"}, 0},
          // A run that fails still counts, before the line that says why, which stays the last.
          Case{{"--content", THERAPIST_CONTENT_DIR, "--levels", "3", "--console", "--console-script",
                script.string(), "--sdk", sdk.string()},
               1}}) {
        SCOPED_TRACE(c.args.size());
        fs::remove_all(data);
        std::vector<std::string> args = {"--data-dir", data.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = RunProgram(scratch, args);
        ASSERT_EQ(run.exitCode, c.exitCode) << run.err;
        std::vector<std::string> lines;
        std::istringstream in(run.err);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), warning), 1) << run.err;
        static const std::regex counted(R"(^logged (\d+) times: (.*)$)");
        std::vector<std::string> repeated;
        for (const std::string& line : lines) {
            std::smatch match;
            if (!std::regex_match(line, match, counted)) continue;
            repeated.push_back(match[2]);
            if (match[2] == warning) {
                EXPECT_GT(std::stoi(match[1]), 5) << line;
            }
            // Counted lines were shown, once, before the count.
            EXPECT_EQ(std::count(lines.begin(), lines.end(), match[2].str()), 1) << line;
        }
        EXPECT_NE(std::find(repeated.begin(), repeated.end(), warning), repeated.end()) << run.err;
        if (c.exitCode != 0) {
            EXPECT_EQ(lines.back().rfind("therapist: ", 0), 0u) << run.err;
        }
    }
}

// ---- runs that must not get stuck: the toast, the rate-us prompt, levels that cannot start ---------

// After a "No video available!" toast the look-at-the-patient levels still take the player's finger:
// the sample order with rewarded videos that never fill is played to its end.
TEST_F(ProgramTest, TheLookGameSampleWithoutVideosIsPlayedToTheEnd) {
    const fs::path noVideos = scratch / "no_videos.json";
    WriteFile(noVideos, R"({"ads": {"rewarded": [{"fills": false}]}})");
    const Outcome run =
        Play({"--levels", "10", "--seed", "3", "--sdk", noVideos.string(), "--remote-config",
              (fs::path(THERAPIST_CONTENT_DIR) / "data/lookcrazyone_remote_config.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Levels(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << run.out;
    EXPECT_NE(run.out.find("no video available, declines"), std::string::npos) << "a toast was shown\n"
                                                                               << run.out;
}

// Remote values that open the rate-us prompt after every level: the player answers each showing, and a
// choice to rate starts the store's review flow.
TEST_F(ProgramTest, TheRateUsPromptIsAnsweredEachTimeItOpens) {
    const fs::path config = scratch / "rate_us.json";
    WriteFile(config,
              R"({"latencyFrames": 30, "values": {"ConfigID": "r", "LevelOrder": "\"Ia\",\"Ib\",\"Ic\"",
                          "ShowRateUsAfterLevel": 1, "RateUsShowInEachXCall": 1}})");
    const Outcome run = Play({"--levels", "4", "--seed", "3", "--remote-config", config.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int rated = 0, declined = 0;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (line == "rate us  rates the game") ++rated;
        if (line == "rate us  no thanks") ++declined;
    }
    // Levels 1 to 3 are answered; the prompt of level 4 opens as the run ends.
    EXPECT_EQ(rated + declined, 3) << run.out;
    EXPECT_GT(rated, 0) << run.out;
    EXPECT_GT(declined, 0) << run.out;
    const std::string events = ReadFile(data / "events.jsonl");
    std::size_t reviews = 0;
    for (std::size_t at = events.find("\"call\":\"requestReviewFlow\""); at != std::string::npos;
         at = events.find("\"call\":\"requestReviewFlow\"", at + 1))
        ++reviews;
    EXPECT_EQ(reviews, static_cast<std::size_t>(rated));
    EXPECT_EQ(Store(Prefs()).Number("__RATEUSANDROID__"), 1);
}

std::string LastLine(const std::string& text) {
    const std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    const std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// A level that cannot start ends the run at once with the reason, however many levels were asked for;
// one that never ends is named when the frames run out, without pointing at errors that are not there.
struct StuckCase {
    const char* name;
    std::function<void(const fs::path& content)> damage;
    const char* levels;
    const char* lastLine;  // what the reason on the last line of stderr says
    bool pointsAtErrors;
};

class StuckLevelTest : public ProgramTest, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(StuckLevelTest, EndsSayingWhichLevelAndWhy) {
    const StuckCase& c = GetParam();
    const fs::path content = CopyContent();
    c.damage(content);
    const Outcome run = Play({"--content", content.string(), "--levels", c.levels});
    EXPECT_EQ(run.exitCode, 1);
    const std::string last = LastLine(run.err);
    EXPECT_EQ(last.rfind("therapist: only 0 of ", 0), 0u) << run.err;
    EXPECT_NE(last.find(c.lastLine), std::string::npos) << run.err;
    EXPECT_EQ(last.find("(see the errors above)") != std::string::npos, c.pointsAtErrors) << run.err;
    EXPECT_EQ(run.Levels(), std::vector<int>{});
}

void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadFile(file);
    text.replace(text.find(from), from.size(), to);
    WriteFile(file, text);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, StuckLevelTest,
    ::testing::Values(
        StuckCase{"BrokenTemplate",
                  [](const fs::path& c) { WriteFile(c / "minigames/test/TestMiniGame.json", "{"); }, "1000",
                  "level 1 (Ia) cannot start: its mini-game 'MiniGames/Test' did not load: ", true},
        StuckCase{"MissingTemplate",
                  [](const fs::path& c) { fs::remove(c / "minigames/test/TestMiniGame.json"); }, "1000",
                  "TestMiniGame.json: cannot open file", true},
        StuckCase{"TemplateNotInTheCatalogue",
                  [](const fs::path& c) {
                      Replace(c / "catalog.json", "\"MiniGames/Test\":", "\"MiniGames/Gone\":");
                  },
                  "1000", "unknown address 'MiniGames/Test'", true},
        StuckCase{"NoLevelHasAMiniGame",
                  [](const fs::path& c) {
                      Replace(c / "scenes/MainSceneMiniGames.json", "\"MiniGames/Test\",", "\"\",");
                  },
                  "1000", "level 1 (Ia) cannot start: no level of the playing list has a usable mini-game",
                  true},
        StuckCase{"BrokenMainScene", [](const fs::path& c) { WriteFile(c / "scenes/Main.json", "{"); },
                  "1000", "the main scene loaded empty; no level can start", true},
        StuckCase{"UnreadableLevelList",
                  [](const fs::path& c) { WriteFile(c / "data/LevelDataList.json", "{"); }, "1000",
                  "no level can start: the level list is unreadable", true},
        StuckCase{"NoLevelTheOrderNames",
                  [](const fs::path& c) {
                      for (const char* id : {"Ia", "Ib", "Ic"})
                          Replace(c / "data/LevelDataList.json", std::string("\"_levelID\": \"") + id + "\"",
                                  "\"_levelID\": \"Oz\"");
                  },
                  "1000",
                  "no level can start: the level list is unreadable or holds no playable level of the order",
                  true},
        StuckCase{"LevelThatNeverEnds",
                  [](const fs::path& c) {
                      Replace(c / "minigames/test/TestMiniGame.json", "\"_playSeconds\": 1,",
                              "\"_playSeconds\": 100000,");
                  },
                  "1", "level 1 (Ia) still runs TestMiniGameManager when the frame limit", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the patient dialogue's transcript -----------------------------------------------------------

// A stage's line is printed only once what it reports is stored: the run is stopped at every stage
// line it prints, on the one processor the test reads on, so the stop comes before the run goes far,
// and the store is read then. A stage after the third, whose rating is never stored, comes with its
// level.
TEST_F(ProgramTest, EveryStageLineIsPrintedOnlyOnceWhatItReportsIsStored) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // The rest of the test program runs on every processor again.
    const std::unique_ptr<cpu_set_t, std::function<void(cpu_set_t*)>> restore(
        &all, [](cpu_set_t* mask) { sched_setaffinity(0, sizeof *mask, mask); });
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    std::vector<std::string> argv = {THERAPIST_PROGRAM, "--data-dir", data.string(), "--levels", "10",
                                     "--seed",          "33",         "--quiet"};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        std::vector<char*> raw;
        for (auto& arg : argv) raw.push_back(arg.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        _exit(121);
    }
    ASSERT_GT(child, 0);
    close(out[1]);
    static const std::regex stageLine(R"(^patient \S+  stage (\d+)  .*  rating (\d+)$)");
    const char* stageKeys[] = {"__STAGEKEY1__", "__STAGEKEY2__", "__STAGEKEY3__"};
    std::string text;
    int levelsPrinted = 0;
    int checked = 0;
    std::array<char, 4096> buffer{};
    for (ssize_t n; (n = read(out[0], buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(n));
        bool stopped = false;
        for (std::size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1)) {
            const std::string line = text.substr(0, end);
            std::smatch stage;
            if (std::regex_search(line, stage, stageLine)) {
                if (!stopped) {
                    kill(child, SIGSTOP);
                    int status = 0;
                    waitpid(child, &status, WUNTRACED);
                    stopped = true;
                }
                Store store(Prefs());
                const int order = std::stoi(stage[1]);
                // The patient's level stored already is as good: it stores its stages' end.
                const bool levelStored = store.Number(kLevelKey).value_or(0) > levelsPrinted;
                if (order <= 3)
                    EXPECT_TRUE(levelStored || store.Number(stageKeys[order - 1]) == std::stoll(stage[2]))
                        << line;
                else
                    EXPECT_TRUE(levelStored) << line;
                ++checked;
            }
            if (line.rfind("level ", 0) == 0) ++levelsPrinted;
        }
        if (stopped) kill(child, SIGCONT);
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(levelsPrinted, 10);
    EXPECT_GT(checked, 30);
}

// The player taps the leaderboard's Next and the training-day screen's next button now and then, as
// the seed says, and otherwise lets them close by themselves: a run meets both endings of each.
TEST_F(ProgramTest, TheLeaderboardAndTheTrainingDayCloseBothByNextAndByThemselves) {
    const fs::path events = scratch / "events.jsonl";
    const Outcome run = RunProgram(scratch, {"--data-dir", data.string(), "--levels", "20", "--seed", "33",
                                             "--events", events.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::map<std::string, int> seen;
    std::istringstream in(ReadFile(events));
    for (std::string line; std::getline(in, line);) {
        const auto record = nlohmann::json::parse(line);
        if (record.value("sdk", "") != "app_backend" || record.value("call", "") != "logEvent") continue;
        const std::string name = record.value("name", "");
        if (name == "GD_Leaderboard_Closed")
            ++seen[name +
                   (record["params"].value("IsNextButtonClicked", "") == "True" ? " Next" : " by itself")];
        if (name == "UI_Button_Next" || name == "UI_Button_WoNext") ++seen[name];
    }
    EXPECT_GT(seen["GD_Leaderboard_Closed Next"], 0);
    EXPECT_GT(seen["GD_Leaderboard_Closed by itself"], 0);
    EXPECT_EQ(seen["GD_Leaderboard_Closed Next"] + seen["GD_Leaderboard_Closed by itself"], 20);
    EXPECT_GT(seen["UI_Button_Next"], 0);
    EXPECT_GT(seen["UI_Button_WoNext"], 0);
}

// ---- bad values in the program's JSON inputs -----------------------------------------------------
// Every JSON input of the program (remote configuration, SDK scripts, console script, the content's
// catalogue) meets a number beyond a double's range, a whole number beyond its range and a misspelt
// member: each run ends non-zero with a line naming the file and the place, none aborts.

struct BadJsonInput {
    const char* name;
    const char* option;   // the option the file is given to; null: the catalogue of a content copy
    std::string json;     // the file; for the catalogue, what replaces its "addresses" key
    const char* message;  // after the file's name
};

class BadJsonInputTest : public ProgramTest, public ::testing::WithParamInterface<BadJsonInput> {};

TEST_P(BadJsonInputTest, EndsNonZeroNamingTheFileAndThePlace) {
    const BadJsonInput& c = GetParam();
    std::vector<std::string> args = {"--levels", "1"};
    fs::path file;
    if (c.option) {
        file = scratch / "input.json";
        WriteFile(file, c.json);
        if (std::string(c.option) == "--console-script") args.push_back("--console");
        args.insert(args.end(), {c.option, file.string()});
    } else {
        const fs::path content = CopyContent();
        file = content / "catalog.json";
        std::string catalogue = ReadFile(file);
        const std::string key = "\"addresses\"";
        catalogue.replace(catalogue.find(key), key.size(), c.json);
        WriteFile(file, catalogue);
        args.insert(args.end(), {"--content", content.string()});
    }
    const Outcome run = Play(args);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.exitCode, 128 + SIGABRT) << "aborted:\n" << run.err;
    EXPECT_NE(run.err.find(file.string() + ": " + c.message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("therapist: "), std::string::npos) << "the exit says why:\n" << run.err;
    EXPECT_EQ(run.Levels(), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadJsonInputTest,
    ::testing::Values(
        BadJsonInput{"RemoteConfigHugeNumber", "--remote-config", R"({"latencySeconds": 1e999})",
                     "$.latencySeconds: the number 1e999"},
        BadJsonInput{"RemoteConfigHugeValue", "--remote-config", R"({"values": {"ConfigID": -1e999}})",
                     "$.values.ConfigID: the number -1e999"},
        BadJsonInput{"RemoteConfigFailFirstBeyondAnInt", "--remote-config", R"({"failFirst": 4294967299})",
                     "$.failFirst: 4294967299 is not a whole number from 0 to 2147483647"},
        BadJsonInput{"RemoteConfigNegativeLatency", "--remote-config", R"({"latencyFrames": -30})",
                     "$.latencyFrames: -30 is not a whole number from 0"},
        BadJsonInput{"RemoteConfigMisspeltMember", "--remote-config", R"({"fetchSucceds": false})",
                     "$.fetchSucceds: unknown member"},
        BadJsonInput{"SdkHugeNumber", "--sdk", R"({"ads": {"initLatency": {"seconds": 1e999}}})",
                     "$.ads.initLatency.seconds: the number 1e999"},
        BadJsonInput{"SdkLatencyBeyondAnInt", "--sdk", R"({"appBackend": {"latencyFrames": 4294967326}})",
                     "appBackend: $.latencyFrames: 4294967326 is not a whole number"},
        BadJsonInput{"SdkMisspeltAdsMember", "--sdk", R"({"ads": {"interstitals": [{"fills": false}]}})",
                     "ads: $.interstitals: unknown member"},
        BadJsonInput{"SdkMisspeltStandIn", "--sdk", R"({"consnet": {"hasUserConsent": false}})",
                     "$.consnet: unknown member"},
        BadJsonInput{"ConsoleScriptHugeNumber", "--console-script",
                     R"({"commands": [{"group": "g", "label": "l", "press": "Call", "editors": [1e999]}]})",
                     "$.commands[0].editors[0]: the number 1e999"},
        BadJsonInput{"ConsoleScriptMisspeltMember", "--console-script",
                     R"({"commands": [{"group": "g", "label": "l", "press": "Call", "editor": ["1"]}]})",
                     "$.commands[0].editor: unknown member"},
        BadJsonInput{"CatalogueHugeNumber", nullptr, R"("weight": 1e999, "addresses")",
                     "/weight: the number 1e999"},
        BadJsonInput{"CatalogueMisspeltMember", nullptr, R"("adresses")",
                     "/adresses: unknown key of the catalogue"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the command line as the README tells it --------------------------------------------------

// --help keeps each option's names apart from its description: what an option needs or excludes is
// said in the description, not run into the column of names.
TEST_F(ProgramTest, TheHelpSaysWhatAnOptionNeedsInItsDescription) {
    const Outcome help = RunProgram(scratch, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.find("Needs:"), std::string::npos) << help.out;
    EXPECT_EQ(help.out.find("Excludes:"), std::string::npos) << help.out;
    EXPECT_TRUE(std::regex_search(help.out,
                                  std::regex(R"(\n  --console-script \S+ +Commands .*\(needs --console\))")))
        << help.out;
    EXPECT_TRUE(std::regex_search(help.out, std::regex(R"(\n  -q,--quiet +Show .*\(not with --verbose\))")))
        << help.out;
}

struct OptionExit {
    std::vector<std::string> args;
    int exitCode;
};

// A refused option ends before anything runs, with the pointer to --help last and the command-line
// reader's exit code.
TEST_F(ProgramTest, ARefusedOptionEndsWithThePointerToHelpAndItsExitCode) {
    const OptionExit cases[] = {
        {{"--levels", "0"}, 105},
        {{"--quiet", "--verbose"}, 108},
        {{"--no-such-option"}, 109},
    };
    for (const OptionExit& c : cases) {
        const Outcome run = Play(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0];
        EXPECT_TRUE(run.err.ends_with("Run with --help for more information.\n")) << run.err;
        EXPECT_EQ(run.err.find("therapist: "), std::string::npos) << run.err;
    }
}

// ---- the player's data and the outputs -----------------------------------------------------------

// A link to the save of a fresh data directory names the save as much as its own name does: the
// events are refused before anything writes through the link, and the save is made as usual later.
TEST_F(ProgramTest, EventsLinkedToASaveNotMadeYetAreRefused) {
    const std::vector<std::pair<fs::path, fs::path>> links = {
        {scratch / "events.jsonl", Prefs()},
        {scratch / "relative.jsonl", fs::path("data") / "prefs.db-wal"},
        {scratch / "second.jsonl", scratch / "events.jsonl"},
    };
    for (const auto& [link, target] : links) fs::create_symlink(target, link);
    for (const auto& [link, target] : links) {
        const Outcome run = Play({"--levels", "1", "--events", link.string()});
        EXPECT_EQ(run.exitCode, 1) << link;
        EXPECT_NE(run.err.find("is part of the player's data"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(Prefs())) << link;
    }
    ASSERT_EQ(Play({"--levels", "1"}).exitCode, 0);
    Store store(Prefs());
    ASSERT_TRUE(store.ok());
    EXPECT_EQ(store.Number(kLevelKey), 1);
}

// A transcript that cannot be written is a failed run, however well the game went.
TEST_F(ProgramTest, ATranscriptOnAFullDeviceEndsNonZeroSayingWhy) {
    const Outcome run = Play({"--levels", "1"}, {.fullStdout = true});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("therapist: cannot write the transcript to stdout: No space left on device"),
              std::string::npos)
        << run.err;
}

// Runs the program and kills it `late` after its `count`-th stage line; its exit code as RunProgram
// gives it (128 + the signal when killed).
int KillAfterStageLines(std::vector<std::string> args, int count, std::chrono::milliseconds late) {
    int out[2];
    if (pipe(out) != 0) return -1;
    args.insert(args.begin(), THERAPIST_PROGRAM);
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        std::vector<char*> raw;
        for (auto& arg : args) raw.push_back(arg.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        _exit(121);
    }
    close(out[1]);
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t n; count > 0 && (n = read(out[0], buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(n));
        for (std::size_t end; count > 0 && (end = text.find('\n')) != std::string::npos;
             text.erase(0, end + 1))
            if (text.compare(0, 8, "patient ") == 0 && text.find("  stage ") < end) --count;
    }
    if (count == 0) {
        std::this_thread::sleep_for(late);
        kill(child, SIGKILL);
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// Killed at random moments mid-patient, from a fresh data directory: every stage the save holds has
// its "GD_StageComplete" in the events file, since the events reach the file before each commit of
// the save (and nothing sends a stage's report again after a restart).
TEST_F(ProgramTest, KilledMidPatientEveryStoredStageHasItsRecordedReport) {
    const fs::path events = scratch / "events.jsonl";
    const std::string patients =
        (fs::path(THERAPIST_CONTENT_DIR) / "data/levels_remote_config.json").string();
    std::mt19937 random(20270104);
    // The kill comes on the transcript, not the clock, so it lands mid-patient however fast the build
    // runs: shortly after a stage line (the stage is stored by then) or a little later.
    std::uniform_int_distribution<int> stageLines(1, 8);
    std::uniform_int_distribution<int> lateBy(0, 20);
    int storedStages = 0;
    for (int kill = 0; kill < 20; ++kill) {
        fs::remove_all(data);
        const int killed = KillAfterStageLines({"--data-dir", data.string(), "--levels", "1000", "--events",
                                                events.string(), "--remote-config", patients, "--quiet"},
                                               stageLines(random), std::chrono::milliseconds(lateBy(random)));
        ASSERT_EQ(killed, 128 + SIGKILL) << "kill " << kill << " came after the end";
        Store store(Prefs());
        const std::string level = std::to_string(store.Number(kLevelKey).value_or(0));
        std::set<std::string> reported;
        std::istringstream in(ReadFile(events));
        for (std::string line; std::getline(in, line);) {
            if (line.find("\"name\":\"GD_StageComplete\"") == std::string::npos ||
                line.find("\"sdk\":\"app_backend\"") == std::string::npos)
                continue;
            const auto params = nlohmann::json::parse(line)["params"];
            if (params.value("LevelIndex", "") == level) reported.insert(params.value("StageIndex", ""));
        }
        for (int stage = 1; stage <= 3; ++stage) {
            const auto rating = store.Number("__STAGEKEY" + std::to_string(stage) + "__");
            if (!rating || *rating < 0) continue;
            ++storedStages;
            EXPECT_TRUE(reported.count(std::to_string(stage)))
                << "kill " << kill << ": stage " << stage << " of level index " << level
                << " is stored without its report";
        }
    }
    EXPECT_GT(storedStages, 0) << "no kill came mid-patient";
}

// ---- the telemetry layer's outside failures -----------------------------------------------------
// Every app-backend script docs/program.md shows, and a remote configuration that fails and one that
// gives up: the run plays each level to its end and exits 0. The back ends that are ready receive the
// game's events; the app backend receives none when its dependency check failed or never answered.
struct OutsideFailureCase {
    const char* name;
    const char* sdk;           // --sdk file, or null
    const char* remoteConfig;  // --remote-config file, or null for the test game's
    const char* boot;          // the remote-configuration line of the transcript
    bool appBackendReceives;   // the app backend's analytics received the level starts
};

class OutsideFailureTest : public ProgramTest, public ::testing::WithParamInterface<OutsideFailureCase> {};

TEST_P(OutsideFailureTest, PlaysEveryLevelToItsEnd) {
    const OutsideFailureCase& c = GetParam();
    const fs::path events = scratch / "events.jsonl";
    std::vector<std::string> args = {"--levels", "2", "--events", events.string()};
    if (c.sdk) {
        WriteFile(scratch / "sdk.json", c.sdk);
        args.insert(args.end(), {"--sdk", (scratch / "sdk.json").string()});
    }
    if (c.remoteConfig) {
        WriteFile(scratch / "remote.json", c.remoteConfig);
        args.insert(args.end(), {"--remote-config", (scratch / "remote.json").string()});
    }
    const Outcome run = Play(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Levels(), (std::vector<int>{1, 2})) << run.out;
    EXPECT_NE(run.out.find(std::string("boot: remote configuration ") + c.boot), std::string::npos)
        << run.out;
    std::map<std::string, int> levelStarts;  // per back end
    std::istringstream in(ReadFile(events));
    for (std::string line; std::getline(in, line);) {
        const auto record = nlohmann::json::parse(line);
        if (record.value("name", "") == "GD_LevelStart") ++levelStarts[record.value("sdk", "")];
    }
    EXPECT_EQ(levelStarts["game_analytics"], 2);
    EXPECT_EQ(levelStarts["social"], 2);
    EXPECT_EQ(levelStarts["app_backend"], c.appBackendReceives ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, OutsideFailureTest,
    ::testing::Values(
        OutsideFailureCase{"DependenciesUnavailable",
                           R"({"appBackend": {"dependencies": "UnavailableOther"}})", nullptr, "gave up",
                           false},
        OutsideFailureCase{"DependencyCheckNeverAnswers", R"({"appBackend": {"answers": false}})", nullptr,
                           "gave up", false},
        OutsideFailureCase{"FetchFails", nullptr, R"({"fetchSucceeds": false})", "failed", true},
        OutsideFailureCase{"FetchGivenUp", nullptr,
                           R"({"latencySeconds": 20, "values": {"ConfigID": "late"}})", "gave up", true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- an inner game's level in the level order ---------------------------------------------------
// Only a patient's option starts an inner game: an order naming one of its levels plays the others,
// numbered from the first, and the run says which entry it left out.
TEST_F(ProgramTest, AnInnerGamesLevelInTheOrderIsLeftOutWithAWarningAndTheRestIsPlayed) {
    const fs::path config = scratch / "inner_order.json";
    WriteFile(config, R"({"values": {"ConfigID": "inner", "LevelOrder": "\"Gc\",\"Ca\""}})");
    const Outcome run = Play({"--levels", "2", "--remote-config", config.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Levels(), (std::vector<int>{1, 2})) << run.out;
    EXPECT_NE(run.out.find("level 2  Ca  success"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("the level order's 'Gc' is a level of the inner game Hypnosis"), std::string::npos)
        << run.err;
}

}  // namespace
