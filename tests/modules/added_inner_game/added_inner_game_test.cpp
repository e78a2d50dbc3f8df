// An inner game added by its folder alone (this one: its build line, its game, its installer and this
// test): the installer adds its type value beside the declared ones and its component type, content
// names both (the level record and the game's template), and the orchestration plays it to its result.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/data/level_data.h"
#include "engine/assets/catalog.h"
#include "engine/core/modules.h"
#include "tests/core/flow/flow_test_support.h"
#include "tests/modules/added_inner_game/note_mini_game.h"

namespace game::testing {
namespace {

std::filesystem::path NoteContent() {
    namespace fs = std::filesystem;
    static const fs::path root = [] {
        const fs::path dir = fs::temp_directory_path() / ("note_game_" + std::to_string(::getpid()));
        fs::create_directories(dir / "mini");
        std::ofstream(dir / "catalog.json")
            << R"({"addresses": {"Mini/Note": "mini/note.json"}, "scenes": {}})";
        std::ofstream(dir / "mini/note.json") << R"({"name": "Note", "active": false,
            "components": [{"type": "NoteMiniGame", "fields": {"_gameType": "Note", "_endGameScore": 25}}]})";
        return dir;
    }();
    return root;
}

class AddedInnerGameTest : public OrchestrationTest {
  protected:
    void SetUp() override {
        OrchestrationTest::SetUp();
        engine::AssetCatalog::SetContentRoot(NoteContent());
    }
};

TEST_F(AddedInnerGameTest, ContentNamesItsTypeAndTheOrchestrationPlaysItToItsResult) {
    EXPECT_TRUE(engine::IsModuleInstalled("tests_added_inner_game"));
    EXPECT_EQ(MiniGameTypeName(kNoteGame), "Note");
    EXPECT_EQ(ParseMiniGameType("Note"), kNoteGame);
    EXPECT_EQ(ParseMiniGameType("Tinder"), MiniGameTypes::Tinder);  // the declared values stay

    std::string error;
    auto levels = LevelDataList::FromJson(nlohmann::json::parse(R"({"Levels": [
        {"_miniGameLevelIndex": 2, "_levelID": "Ca", "_miniGameType": "Note"}]})"),
                                          error);
    ASSERT_TRUE(levels) << error;
    flow.record =
        PrivateSessionData::Build(0, levels->Levels().at(0), std::shared_ptr<const engine::Template>{});
    flow.Publish();

    std::vector<MiniGameTypes> started, finished;
    MiniGameSystemManager::MiniGameStarted().Subscribe([&](MiniGameTypes type) { started.push_back(type); });
    MiniGameSystemManager::MiniGameFinished().Subscribe(
        [&](MiniGameTypes type, const LevelResult&) { finished.push_back(type); });
    InitializeOrchestrators();
    StartLevel("Mini/Note");
    Tick(2);
    auto* note = dynamic_cast<NoteMiniGame*>(Current());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GameType(), kNoteGame);
    EXPECT_EQ(note->activatedLevelIndex, 2);
    EXPECT_EQ(LevelEvents::Session()->MiniGameType(), kNoteGame);

    note->Answer(true);
    Tick(60);  // the closing snapshot and the disposal
    EXPECT_EQ(started, std::vector<MiniGameTypes>{kNoteGame});
    EXPECT_EQ(finished, std::vector<MiniGameTypes>{kNoteGame});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsSuccessful);
    ASSERT_TRUE(results[0].MiniGame);
    EXPECT_EQ(results[0].MiniGame->EndGameScore, 25);
    EXPECT_EQ(Current(), nullptr);
    // The fixture's UI manager has no overlays; nothing else goes wrong.
    for (const engine::LogEntry& entry : log().Entries()) {
        if (entry.type == engine::LogType::Error) {
            EXPECT_TRUE(entry.message.starts_with("UIManager:")) << entry.message;
        }
    }
}

}  // namespace
}  // namespace game::testing
