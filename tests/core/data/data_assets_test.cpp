/*
 * Checks the level list, the mini-game and micro-game template lists and the sound list, both as
 * authored and with broken input. The first test loads the real assets and follows each level's
 * mini-game type to its template, so a list that falls out of step with the enums or with the
 * levels fails here. The others build small lists in code or parse short JSON texts to fix the
 * lookup rules and the exact error messages. FromJson hands its message back through a string,
 * while Load writes it to the log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "core/data/level_data.h"
#include "core/data/template_lists.h"
#include "sdk/content_path.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class DataAssetsTest : public engine::testing::HeadlessRuntime {
  protected:
    // Scene files keep the list under "fields"; a scene object without that member yields an empty
    // object, which goes on to FromJson like any other input.
    static nlohmann::json SceneListFields(const char* path) {
        std::ifstream in(sdk::ContentPath(path));
        return nlohmann::json::parse(in, nullptr, false).value("fields", nlohmann::json::object());
    }
};

TEST_F(DataAssetsTest, TheAuthoredAssetsLoadAndFitTogether) {
    auto levels = LevelDataList::Load(LevelDataList::DefaultPath());
    // The template lists the main scene loads.
    std::string error;
    auto miniGames = MiniGamesPrefabList::FromJson(SceneListFields("scenes/MainSceneMiniGames.json"), error);
    auto microGames =
        MicroGamesPrefabList::FromJson(SceneListFields("scenes/MainSceneMicroGames.json"), error);
    auto sounds = SoundManagerSoundsList::Load(SoundManagerSoundsList::DefaultPath());
    // This has to be an ASSERT, because the lines below dereference all four results.
    ASSERT_TRUE(levels && miniGames && microGames && sounds)
        << error << ::testing::PrintToString(log().Entries().size());

    // TemplateFor looks a type up by its position in the list, so the list needs one entry per
    // enum value; a count that differs means some type has no template or the positions have
    // shifted.
    EXPECT_EQ(miniGames->MiniGamePrefabs().size(), static_cast<std::size_t>(kMiniGameTypeCount));
    EXPECT_EQ(microGames->MicroGamePrefabs().size(), static_cast<std::size_t>(kMicroGameTypeCount));
    EXPECT_EQ(sounds->AudioClips().size(), 22u);
    // The built-in order names Ca to Ce; each must have a record with a loadable template.
    for (LevelIDs id : {LevelIDs::Ca, LevelIDs::Cb, LevelIDs::Cc, LevelIDs::Cd, LevelIDs::Ce}) {
        const LevelData* level = levels->FirstWithID(id);
        ASSERT_TRUE(level) << LevelIDName(id);
        EXPECT_EQ(level->MiniGameType(), MiniGameTypes::PatientDialog);
        EXPECT_TRUE(miniGames->TemplateFor(level->MiniGameType())->HasValidAddress());
    }
    // Levels outside the built-in order need an entry in the list too, though a valid address is
    // checked only for Ca to Ce above.
    for (const LevelData& level : levels->Levels()) EXPECT_TRUE(miniGames->TemplateFor(level.MiniGameType()));
}

// Duplicate ids are accepted when the list is built. The lookup stops at the first match, so the
// second Cb record, with level 9, can't be reached by id; an id with no record gives a null
// result.
TEST_F(DataAssetsTest, TheFirstRecordWithAnIdStandsForIt) {
    LevelDataList list({LevelData("first", 4, LevelIDs::Cb, MiniGameTypes::Hypnosis),
                        LevelData("second", 9, LevelIDs::Cb, MiniGameTypes::InEye)});
    ASSERT_TRUE(list.FirstWithID(LevelIDs::Cb));
    EXPECT_EQ(list.FirstWithID(LevelIDs::Cb)->MiniGameLevel(), 4);
    EXPECT_EQ(list.FirstWithID(LevelIDs::Cb)->MiniGameType(), MiniGameTypes::Hypnosis);
    EXPECT_FALSE(list.FirstWithID(LevelIDs::Ca));
}

// DressCode has the value 13, so thirteen entries, at positions 0 to 12, just miss it and a
// fourteenth makes it available. Being in the list and having a valid address are separate checks,
// and a caller needs both.
TEST_F(DataAssetsTest, ATypeAtOrBeyondTheListsLengthHasNoTemplate) {
    std::vector<TemplateReference> thirteen(13, TemplateReference{"MiniGames/Any"});
    EXPECT_FALSE(MiniGamesPrefabList(thirteen).TemplateFor(MiniGameTypes::DressCode));
    thirteen.push_back({""});
    const MiniGamesPrefabList fourteen(thirteen);
    ASSERT_TRUE(fourteen.TemplateFor(MiniGameTypes::DressCode));
    EXPECT_FALSE(fourteen.TemplateFor(MiniGameTypes::DressCode)->HasValidAddress());
    EXPECT_FALSE(MicroGamesPrefabList().TemplateFor(MicroGameTypes::Spinner));
}

// A JSON text and the full error message it must produce.
struct BadAsset {
    const char* json;
    const char* error;
};

// The path counts records from zero and names the field, so a bad second record is reported as
// $.Levels[1] even though the first one is fine. Enum names must match in case as well: "tinder"
// is refused where "Tinder" is accepted.
TEST_F(DataAssetsTest, BadLevelRecordsNameTheirJsonPath) {
    const BadAsset cases[] = {
        {R"({})", "$.Levels: expected an array"},
        {R"({"Levels": [3]})", "$.Levels[0]: expected an object"},
        {R"({"Levels": [{"_miniGameLevelIndex": 0, "_levelID": "Zz", "_miniGameType": "Tinder"}]})",
         "$.Levels[0]._levelID: \"Zz\" is not a level id"},
        {R"({"Levels": [{"_miniGameLevelIndex": 0, "_levelID": "Ca", "_miniGameType": "Tinder"},
                        {"_miniGameLevelIndex": "1", "_levelID": "Ca", "_miniGameType": "Tinder"}]})",
         "$.Levels[1]._miniGameLevelIndex: expected a whole number"},
        {R"({"Levels": [{"_miniGameLevelIndex": 0, "_levelID": "Ca", "_miniGameType": "tinder"}]})",
         "$.Levels[0]._miniGameType: \"tinder\" is not a mini-game type"},
    };
    for (const BadAsset& c : cases) {
        // A fresh string for each case, so a message left by the case before can't satisfy this
        // one.
        std::string error;
        EXPECT_FALSE(LevelDataList::FromJson(nlohmann::json::parse(c.json), error)) << c.json;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    EXPECT_FALSE(
        MiniGamesPrefabList::FromJson(nlohmann::json::parse(R"({"MiniGamePrefabs": ["a", 2]})"), error));
    EXPECT_EQ(error, "$.MiniGamePrefabs[1]: expected an address (a string)");
}

TEST_F(DataAssetsTest, AMissingFileIsLoggedWithItsName) {
    EXPECT_FALSE(LevelDataList::Load("content/data/NoSuchList.json"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "NoSuchList.json: cannot be opened"));
}

// A number beyond a double's range is named with its place, like any other bad value of the file.
TEST_F(DataAssetsTest, AHugeNumberIsLoggedWithItsPlace) {
    // The process id in the name keeps test processes that run at the same time from writing to
    // each other's file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("data_assets_test_huge_" + std::to_string(getpid()) + ".json");
    {
        // The inner block closes the stream, which flushes the text to disk before Load opens the
        // file. A double ends near 1.8e308, so 1e999 can't be represented.
        std::ofstream out(file);
        out << R"({"Levels": [{"_miniGameLevelIndex": 1e999, "_levelID": "Ca", "_miniGameType": "Tinder"}]})";
    }
    // EXPECT lets the test go on after a failure, so the temporary file is still removed below.
    EXPECT_FALSE(LevelDataList::Load(file));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "$.Levels[0]._miniGameLevelIndex: the number 1e999 is beyond the range"));
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace game
