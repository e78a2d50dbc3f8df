/*
 * Exercises popups from ShowPopup to their destruction: texts, button order, template and font
 * set-up, the cap on open popups and the handling of tapped links. Most tests first copy the
 * shipped template into the fixture's content folder, then show a popup and raise its buttons'
 * onClick directly; only the link test goes through simulated taps. Closing shows its effect after
 * a Tick, so the checks for destroyed objects and for an empty OpenPopups come after one.
 */
#include "console/in_game_popup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/application.h"
#include "engine/core/font.h"
#include "engine/ui/selectable.h"
#include "engine/ui/test_input.h"
#include "tests/console/console_fixture.h"

namespace game {
namespace {

using engine::LogType;
using Button = InGamePopup::ButtonInfo;

// The shipped template, in the fixture's own content folder (so a test may leave parts out).
class InGamePopupTest : public testing::ConsoleFixture {
  protected:
    // Must run before the first ShowPopup of a test, which otherwise finds no template and returns
    // null. The source is the content folder that was set before the fixture put its own in place,
    // or the relative folder "content" if none was set. The font file holds only the word "font",
    // so tests can rely on its presence and name but not on its glyphs.
    void UseShippedTemplate(bool withFont = true) {
        const auto folder = content_ / "Resources" / "InGamePopups";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(std::filesystem::path(previousContent_.value_or("content")) / "Resources" /
                                       "InGamePopups" / "InGamePopupTemplate.json",
                                   folder / "InGamePopupTemplate.json",
                                   std::filesystem::copy_options::overwrite_existing);
        if (withFont) std::ofstream(folder / "ChineseFont.otf") << "font";
    }
    // Gives the labels in display order. The true argument includes inactive children, so a label
    // is found even while its button is hidden.
    static std::vector<std::string> ButtonTexts(InGamePopup* popup) {
        std::vector<std::string> out;
        for (const auto& button : popup->shownButtons())
            out.push_back(button->GetComponentInChildren<engine::Text>(true)->text());
        return out;
    }
};

TEST_F(InGamePopupTest, ADefaultCloseButtonIsOneOkThatClosesThePopup) {
    UseShippedTemplate();
    // The third argument is the close button and the fourth the extra buttons. With both left
    // empty the popup still gets one button, labelled "OK".
    InGamePopup* popup =
        InGamePopups::ShowPopup({"Title", [](engine::Text* t) { t->SetFontSize(90); }}, {"Body"}, {}, {});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->_titleText->text(), "Title");
    EXPECT_EQ(popup->_titleText->fontSize(), 90);
    EXPECT_EQ(popup->_contentText->text(), "Body");
    EXPECT_EQ(ButtonTexts(popup), std::vector<std::string>{"OK"});
    Tick();
    // The popup pointer can't be used once the popup is destroyed, so a Ref is taken beforehand;
    // it turns false when its object is gone.
    engine::Ref<engine::GameObject> object = popup->gameObject();
    popup->shownButtons().back()->onClick.Raise();
    Tick();
    EXPECT_FALSE(object);
    EXPECT_TRUE(InGamePopups::OpenPopups().empty());
    EXPECT_EQ(log().Count(LogType::Error), 0u);
}

TEST_F(InGamePopupTest, ExtraButtonsComeInOrderBeforeTheCloseButtonAndLeaveThePopupOpen) {
    UseShippedTemplate();
    std::vector<std::string> clicks;
    // The close button is passed before the extras but shown after them: "First" and "Second" take
    // places 0 and 1, and "Close" takes place 2.
    InGamePopup* popup =
        InGamePopups::ShowPopup({"T"}, {"C"}, Button("Close", [&] { clicks.push_back("close"); }),
                                {Button(
                                     "First", [&] { clicks.push_back("first"); },
                                     [](engine::Text* t) {
                                         t->color = engine::Color{1, 0, 0, 1};
                                     }),
                                 Button("Second")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ButtonTexts(popup), (std::vector<std::string>{"First", "Second", "Close"}));
    EXPECT_EQ(popup->shownButtons()[0]->GetComponentInChildren<engine::Text>()->color,
              (engine::Color{1, 0, 0, 1}));
    Tick();
    popup->shownButtons()[0]->onClick.Raise();
    popup->shownButtons()[1]->onClick.Raise();  // no action: nothing happens
    // Both extra buttons have been raised by now, one with an action and one without, and neither
    // closes the popup.
    EXPECT_EQ(InGamePopups::OpenPopups().size(), 1u);
    popup->shownButtons()[2]->onClick.Raise();
    Tick();
    EXPECT_EQ(clicks, (std::vector<std::string>{"first", "close"}));
    EXPECT_TRUE(InGamePopups::OpenPopups().empty());
}

TEST_F(InGamePopupTest, TheTemplateIsCompletedOnceAndItsFallbackFontAddedOnce) {
    UseShippedTemplate();
    auto asset = engine::Resources::LoadTemplate(InGamePopups::kTemplatePath);
    ASSERT_NE(asset, nullptr);
    // The builtin font is a shared object, so a fallback added twice would stay in its table
    // twice. That is why the table is checked as empty before the flag is used and as holding one
    // entry after two calls.
    auto font = engine::Font::GetBuiltin("Arial");
    // Without the flag the fonts are completed and nothing else happens.
    InGamePopups::SetPopupTemplate(asset, false);
    EXPECT_EQ(asset->GetComponent<InGamePopup>()->_titleText->font(), font);
    EXPECT_TRUE(font->fallbackFontTable.empty());
    InGamePopups::SetPopupTemplate(asset, true);
    // The repeated call checks that completing an already completed template adds no second
    // fallback.
    InGamePopups::SetPopupTemplate(asset, true);
    EXPECT_EQ(InGamePopups::_currentTemplate(), asset);
    ASSERT_EQ(font->fallbackFontTable.size(), 1u);
    // The fallback is named after the font file without its extension.
    EXPECT_EQ(font->fallbackFontTable[0]->name(), "ChineseFont");
    // Every text of a popup has a font, the inactive example's included.
    InGamePopup* popup = InGamePopups::ShowPopup({"T"}, {"C"}, {}, {});
    ASSERT_NE(popup, nullptr);
    for (engine::Text* text : popup->gameObject()->GetComponentsInChildren<engine::Text>(true))
        EXPECT_EQ(text->font(), font) << text->gameObject()->name();
}

TEST_F(InGamePopupTest, WithoutATemplateNothingIsShownAndTheLogSaysWhy) {
    EXPECT_EQ(InGamePopups::ShowPopup({"T"}, {"C"}, {}, {}), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "Popup Template is NULL!"));
    EXPECT_TRUE(log().Contains(LogType::Error, "no popup template"));
    // Clearing the log makes sure the next check sees the message from SetPopupTemplate itself and
    // not the one ShowPopup left.
    log().Clear();
    InGamePopups::SetPopupTemplate(nullptr, true);
    EXPECT_TRUE(log().Contains(LogType::Error, "Popup Template is NULL!"));
}

TEST_F(InGamePopupTest, AFloodOfMessagesKeepsTheNewestOpen) {
    UseShippedTemplate();
    // Refs, not popup pointers, because older popups are destroyed while newer ones are being
    // shown.
    std::vector<engine::Ref<engine::GameObject>> shown;
    for (int i = 0; i < 50; ++i) {
        InGamePopup* popup = InGamePopups::ShowPopup({"message " + std::to_string(i)}, {"C"}, {}, {});
        ASSERT_NE(popup, nullptr);
        shown.emplace_back(popup->gameObject());
    }
    Tick();
    const auto open = InGamePopups::OpenPopups();
    ASSERT_EQ(open.size(), InGamePopups::kMaxOpenPopups);
    // Messages 42 to 49 remain, which makes eight open popups, oldest first. The 42 before them
    // were closed, yet the log holds a single warning for the whole flood.
    EXPECT_EQ(open.front()->_titleText->text(), "message 42");
    EXPECT_EQ(open.back()->_titleText->text(), "message 49");
    EXPECT_FALSE(shown.front());
    EXPECT_EQ(log().Count(LogType::Warning), 1u);
}

TEST_F(InGamePopupTest, ALinkOpensOnlyAsAWebAddress) {
    struct Case {
        const char* link;
        bool opened;
    };
    const Case cases[] = {{"https://example.org/help", true},
                          {"http://example.org", true},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // A fresh start for each link keeps the opened addresses and logged errors of one case out
        // of the counts of the next.
        Restart();
        UseShippedTemplate();
        InGamePopup* popup =
            InGamePopups::ShowPopup({"T"}, {std::string("<link=\"") + c.link + "\">tap here</link>"}, {}, {});
        ASSERT_NE(popup, nullptr);
        Tick();
        engine::Text* content = popup->_contentText.get();
        content->SetAlignment(engine::TextAnchor::MiddleCenter);  // the link under the text's centre
        // The path begins with the name of the popup's own object, so the point belongs to the
        // popup just shown.
        const auto point = engine::TestInput::ScreenPointOf(popup->gameObject()->name() + "/Window/Content");
        ASSERT_TRUE(point.has_value());
        // Proves that the tap will land on the link. Without it, a refused address could pass the
        // count of opened links just because the tap missed.
        ASSERT_TRUE(content->FindLinkAt(*point, nullptr).has_value());
        engine::TestInput::TapAt(*point);
        Tick(3);
        const auto& opened = runtime_->application().openedUrls;
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
        // A refused link is reported as one error, so a tap that did nothing at all would fail
        // here.
        EXPECT_EQ(log().Count(LogType::Error), c.opened ? 0u : 1u);
    }
}

}  // namespace
}  // namespace game
