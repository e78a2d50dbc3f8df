// The character view: which item objects it shows for the head item the player has chosen, and the
// refresh that a mini-game's activation asks for.
#include "microgames/character/customizable_character_behaviour.h"

#include <gtest/gtest.h>

#include "core/contracts/screens.h"
#include "core/data/game_data_manager.h"
#include "engine/core/gameobject.h"
#include "engine/prefs/player_prefs.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// Builds a character whose head items are plain objects and checks which of them are active after
// a refresh. The fixture creates the player data before the view, and each test then fills the
// item list through AddItem. A refresh comes either from a direct call, with or without a chosen
// item, or from the event raised on a mini-game object. OtherEnum exists to give an item a key
// from a second registered enumeration.
enum class OtherEnum { A, B };

class CharacterViewTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        RegisterCustomizableCharacterTypes();
        EnumRegistry::Register<OtherEnum>("OtherEnum", {{"A", OtherEnum::A}, {"B", OtherEnum::B}});
        data = engine::GameObject::Create("Data")->AddComponent<GameDataManager>();
        data->Initialize();
        character = engine::GameObject::Create("Character");
        view = character->AddComponent<CustomizableCharacterBehaviour>();
    }
    // An item of `key` made of one new object under the character.
    engine::GameObject* AddItem(const char* name, int key,
                                const char* type = CustomizableCharacterBehaviour::kHeadSlotTypeName) {
        auto* object = engine::GameObject::Create(name, character->transform());
        // Every call appends its own entry, so two calls with the same key make two entries of one
        // object each, not one entry with two objects.
        view->_headItems.push_back({SerializableEnum{type, key}, {object}});
        return object;
    }

    GameDataManager* data = nullptr;
    engine::GameObject* character = nullptr;
    CustomizableCharacterBehaviour* view = nullptr;
};

TEST_F(CharacterViewTest, AFreshInstallShowsTheDefaultItemAndTwoEntriesOfOneItemBothShow) {
    auto* defaultItem = AddItem("Default", 0);
    auto* cap = AddItem("Cap", 1);
    auto* capFeather = AddItem("CapFeather", 1);
    // Its number, 0, equals the default item's key, so the type name is all that tells the two
    // entries apart.
    auto* other = AddItem("Other", 0, "OtherEnum");
    view->UpdateCharacterView();
    EXPECT_TRUE(defaultItem->activeSelf());
    EXPECT_FALSE(cap->activeSelf());
    EXPECT_FALSE(other->activeSelf()) << "a key of another enumeration never matches";

    // The argument picks the item for this refresh; nothing has been stored by this test.
    view->UpdateCharacterView(HeadSlotTypes::FirstItem);
    EXPECT_FALSE(defaultItem->activeSelf());
    EXPECT_TRUE(cap->activeSelf());
    EXPECT_TRUE(capFeather->activeSelf());
}

TEST_F(CharacterViewTest, TheStoredItemIsShownWhenTheMiniGameRefreshesItsCharacters) {
    auto* defaultItem = AddItem("Default", 0);
    auto* second = AddItem("TopHat", 2);
    CustomizableCharacterData stored;
    bool succeeded = false;
    stored.SetSlot(HeadSlotTypes::SecondItem, [&] { succeeded = true; });
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CustomizableCharacterData::HEADSLOTTYPEKEY), 2);

    // The player data reads the stored item as it starts.
    data->Initialize();
    auto* mini = engine::GameObject::Create("MiniGame");
    // The event is raised on the mini-game's object, so the character has to sit below it before
    // the raise.
    character->transform()->SetParent(mini->transform());
    contracts::UpdateCharacterViews().Raise(*mini);
    EXPECT_FALSE(defaultItem->activeSelf());
    EXPECT_TRUE(second->activeSelf());
}

}  // namespace
}  // namespace game
