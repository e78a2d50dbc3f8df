// The micro-games' grants when the game is killed: the player's data is a file, a kill at the moment
// named leaves the file as it was at that moment (a copy of it), and the game started again on that
// copy replays the level that was not stored. A grant and what it spends are stored together or not
// at all, and what a level's micro-game pays once is not paid again by the replay.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/game_data_base.h"
#include "engine/prefs/player_prefs.h"
#include "microgames/framework/offer_popup_micro_game.h"
#include "microgames/spinner/wheel_of_fortune.h"
#include "microgames/toolset/toolset_micro_game.h"
#include "tests/modules/microgames_scene/micro_game_stage.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kPrice = 20;  // the test mini-game's price of a rewarded object

// What the player's data file holds for money and the test mini-game's first rewarded objects.
struct Stored {
    std::optional<int> money;
    std::vector<std::optional<int>> items;
    bool operator==(const Stored&) const = default;
};

std::string Describe(const Stored& s) {
    std::string out = "money " + (s.money ? std::to_string(*s.money) : std::string("-")) + " items";
    for (const auto& item : s.items) out += " " + (item ? std::to_string(*item) : std::string("-"));
    return out;
}

Stored ReadStored(const fs::path& file) {
    Stored out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    auto number = [db](const std::string& key) -> std::optional<int> {
        sqlite3_stmt* select = nullptr;
        std::optional<int> value;
        if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?", -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW)
                value = std::stoi(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        }
        sqlite3_finalize(select);
        return value;
    };
    out.money = number(GameDataClass::SCOREKEY);
    for (int id = 0; id < 4; ++id)
        out.items.push_back(number(GameDataManager::CastItemDataToString(MiniGameTypes::Tinder, id)));
    sqlite3_close(db);
    return out;
}

class GrantsKilledTest : public MicroGameStage {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "therapist-grants-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        StartOn(folder / "prefs.db");
    }
    void TearDown() override {
        MicroGameStage::TearDown();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // The game with its data in `file`, the main scene not yet booted.
    void StartOn(const fs::path& file) {
        MicroGameStage::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::UseFile(file));
    }
    // What a process killed now leaves: the file (and its write-ahead log) as they are.
    fs::path Kill() {
        const fs::path killed = folder / ("killed" + std::to_string(++kills) + ".db");
        for (const char* suffix : {"", "-wal"}) {
            const fs::path from = folder / (std::string("prefs.db") + suffix);
            if (fs::exists(from))
                fs::copy_file(from, killed.string() + suffix, fs::copy_options::overwrite_existing);
        }
        return killed;
    }
    // The game started again on what the kill left.
    void RestartOn(const fs::path& killed) {
        Relaunch();
        trace.clear();
        StartOn(killed);
    }

    fs::path folder;
    int kills = 0;
};

// ---- a grant and what it spends are one stored change ----

struct PurchaseCase {
    const char* name;
    const char* levelOrder;
    MicroGameTypes type;
    const char* button;  // below the micro-game's root
};

class KilledWhileBuyingTest : public GrantsKilledTest, public ::testing::WithParamInterface<PurchaseCase> {};

// Killed when the money has been spent, before the bought item is selected: the file holds the
// purchase whole or not at all, never the money gone and nothing new selected.
TEST_P(KilledWhileBuyingTest, TheFileHoldsThePurchaseWholeOrNotAtAll) {
    const PurchaseCase c = GetParam();
    engine::PlayerPrefs::SetInt(GameDataClass::SCOREKEY, kPrice + 5);
    if (c.type == MicroGameTypes::Toolset) GameConfig::SetToolsetUsingGames({"I"});
    StartAds();
    MicroGameManager* micro = BootUntilOpen<MicroGameManager>(c.levelOrder, c.type);
    ASSERT_NE(micro, nullptr) << Errors();
    Tick(3);
    const Stored before = ReadStored(folder / "prefs.db");
    ASSERT_EQ(before.money, kPrice + 5);
    std::optional<fs::path> killed;
    GameDataManager::RealScoreUpdated().Subscribe([&](int amount, const FeedbackTypes&) {
        if (amount < 0 && !killed) killed = Kill();
    });
    TapBelow(*micro, c.button);
    ASSERT_TRUE(killed.has_value()) << "nothing was spent";
    Tick(5);
    const Stored after = ReadStored(folder / "prefs.db");
    ASSERT_EQ(after.money, 5);
    ASSERT_NE(after.items, before.items) << "something was bought";
    const Stored atTheKill = ReadStored(*killed);
    EXPECT_TRUE(atTheKill == before || atTheKill == after)
        << "killed: " << Describe(atTheKill) << "\nbefore: " << Describe(before)
        << "\nafter: " << Describe(after);
}

INSTANTIATE_TEST_SUITE_P(
    Grants, KilledWhileBuyingTest,
    ::testing::Values(PurchaseCase{"Tool", R"("Ia")", MicroGameTypes::Toolset, "Main/Tools/Tool1"},
                      PurchaseCase{"Offer", R"("4Ia")", MicroGameTypes::RewardedObjectPopupItemWithMoney,
                                   "Main/BuyButton"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- what a level's micro-game pays once is not paid again by its replay ----

struct OncePerLevelCase {
    const char* name;
    const char* levelOrder;  // the first level's slot names the micro-game
    MicroGameTypes type;
    const char* button;  // below the micro-game's root: what the player takes
};

class KilledAfterAPaymentTest : public GrantsKilledTest,
                                public ::testing::WithParamInterface<OncePerLevelCase> {
  protected:
    // Boots and waits for the level's micro-game; null when none opened before the level ended.
    MicroGameManager* Offered(const OncePerLevelCase& c) {
        StartAds();
        BootAnsweringLater(c.levelOrder);
        MicroGameManager* micro = nullptr;
        TickUntil([&] { return (micro = FindOpen<MicroGameManager>(c.type)) || Count("completed") > 0; });
        return micro;
    }
};

// Killed once the micro-game has paid and before the level is stored: the game started again replays
// the level, and the micro-game, which would pay again, is not offered again.
TEST_P(KilledAfterAPaymentTest, TheReplayedLevelDoesNotPayItAgain) {
    const OncePerLevelCase c = GetParam();
    engine::PlayerPrefs::SetInt(GameDataClass::SCOREKEY, kPrice + 5);
    MicroGameManager* micro = Offered(c);
    ASSERT_NE(micro, nullptr) << Errors();
    const Stored before = ReadStored(folder / "prefs.db");
    TapBelow(*micro, c.button);
    ASSERT_TRUE(TickUntil([&] { return ReadStored(folder / "prefs.db") != before; }, 10 * 60)) << Errors();
    ASSERT_EQ(Count("completed"), 0u) << "killed before the level is stored";
    const fs::path killed = Kill();
    const Stored paid = ReadStored(killed);

    RestartOn(killed);
    EXPECT_EQ(Offered(c), nullptr) << "offered again on the replayed level";
    ASSERT_TRUE(PlayUntilLevelsCompleted(1)) << Errors();
    Tick(3);
    const Stored replayed = ReadStored(killed);
    EXPECT_EQ(replayed.items, paid.items);
    ASSERT_TRUE(replayed.money && paid.money);
    EXPECT_EQ(*replayed.money - *paid.money, GameDataManager::Score() - *paid.money)
        << "only the level's own money is added";
    // The level's money is what the test mini-game pays for a level, nothing of the micro-game's.
    EXPECT_LT(*replayed.money - *paid.money, kPrice);

    // The next level offers its own micro-games again: the mark went with the stored level.
    EXPECT_FALSE(GameDataManager::MicroGamePaidThisLevel(MicroGameSlot::Front));
}

INSTANTIATE_TEST_SUITE_P(Grants, KilledAfterAPaymentTest,
                         ::testing::Values(OncePerLevelCase{"FreeSpin", R"("3Ia")", MicroGameTypes::Spinner,
                                                            "Main/Canvas/FreeSpinButton"},
                                           OncePerLevelCase{"OfferTakenWithAVideo", R"("6Ia")",
                                                            MicroGameTypes::RewardedObjectPopupItemRW,
                                                            "Main/RewardedButton"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
