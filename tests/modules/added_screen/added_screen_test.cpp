// A module added by its folder alone (this one: its build line, its screen, its installer and this
// test): the build finds the folder and lists its installer for the programs that link it, the
// installer adds its type value and its screen type, and content names both like the framework's own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ui/ui_manager.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/core/modules.h"
#include "tests/modules/added_screen/note_popup_ui.h"
#include "tests/support/headless_runtime.h"

namespace game::testing {
namespace {

class PlainPanel : public PanelUI {
    void OnBeforeOpen(const std::any&) override {}
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}
};

constexpr const char* kNoteTemplate = R"({
  "name": "Note", "active": false,
  "components": [{"type": "NotePopupUI", "fields": {"PopupType": "NotePopup", "greeting": "hello"}}]
})";

class AddedScreenTest : public engine::testing::HeadlessRuntime {};

TEST_F(AddedScreenTest, ItsInstallerRunsAndTheUiManagerOpensItsScreenFromContent) {
    EXPECT_TRUE(engine::IsModuleInstalled("tests_added_screen"));

    auto* root = engine::GameObject::Create("UI");
    auto* manager = root->AddComponent<UIManager>();
    auto child = [root](const char* name) { return engine::GameObject::Create(name, root->transform()); };
    manager->PanelsParent = child("Panels");
    manager->PopupParent = child("Popups");
    manager->OverlaysParent = child("Overlays");
    manager->TransitionParent = child("Transitions");
    engine::GameObject::Create("GamePanel", manager->PanelsParent->transform(), false)
        ->AddComponent<PlainPanel>();

    std::vector<std::string> faults;
    auto note = engine::Template::Parse(nlohmann::json::parse(kNoteTemplate), "note.json", faults);
    ASSERT_TRUE(note) << ::testing::PrintToString(faults);
    auto* popup = note->Instantiate<NotePopupUI>(manager->PopupParent->transform());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PopupType, kNotePopup);

    manager->Initialize();
    manager->ChangeToPopup(kNotePopup, std::string("there"));
    Tick(2);

    EXPECT_EQ(UIManager::ActivePopupType(), kNotePopup);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->shown, "hello there");
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace game::testing
