/*
 * Drives a dropdown both through its setters and through simulated taps. SetUp builds the box,
 * caption and list template by hand and records each change notification in a vector, which the
 * tests compare to see when listeners were told as well as what was chosen. Tap tests queue an
 * input, call RunInput to process it, and then look at the open list, the value and the caption.
 */
#include "engine/ui/dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class DropdownTest : public testing::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A 200 x 40 dropdown at the screen centre with its list template below it: items 40 high
        // from y = 380 downwards.
        Image* box = MakeImage("Dropdown", {0, 0}, {200, 40});
        dropdown = box->gameObject()->AddComponent<Dropdown>();
        caption = Stretch("Caption", box->transform())->gameObject()->AddComponent<Text>();
        caption->raycastTarget = false;

        // Anchored to the box's bottom edge with its pivot at the top, the list hangs down 150
        // from there, enough for three items of 40.
        RectTransform* list =
            MakeRect("Template", box->transform(), {0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 150});
        list->gameObject()->AddComponent<Image>();
        RectTransform* content = Stretch("Content", list);
        RectTransform* item = MakeRect("Item", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40});
        auto* toggle = item->gameObject()->AddComponent<Toggle>();
        auto* background = Stretch("ItemBG", item)->gameObject()->AddComponent<Image>();
        auto* selected = Stretch("ItemBGSelected", item)->gameObject()->AddComponent<Image>();
        // Only the background stays a raycast target within the item; the check mark and label
        // stretched over it let taps through to it.
        selected->raycastTarget = false;
        auto* label = Stretch("ItemText", item)->gameObject()->AddComponent<Text>();
        label->raycastTarget = false;
        toggle->SetTargetGraphic(background);
        toggle->SetGraphic(selected);

        // The template parts are wired before any options exist, so each test decides when the
        // options arrive.
        dropdown->SetTemplate(list);
        dropdown->SetCaptionText(caption);
        dropdown->SetItemText(label);
        dropdown->onValueChanged.Subscribe([this](int v) { values.push_back(v); });
    }
    // Anchors at opposite corners with zero offset and zero size make the child fill its parent
    // exactly.
    RectTransform* Stretch(const std::string& name, Transform* parent) {
        return MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    }
    // Screen point at the centre of item i. Item 0 spans y = 380 to 340, so its centre is 360;
    // item 2 gives 360 - 80 = 280.
    static glm::vec2 Item(int i) { return {500, 360 - 40.0f * static_cast<float>(i)}; }

    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> values;
};

TEST_F(DropdownTest, ValueIsClampedToTheOptionsAndShownInTheCaption) {
    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->value(), 0) << "ignored without options";
    dropdown->AddOptions(std::vector<std::string>{"Alpha", "Beta", "Gamma"});
    EXPECT_EQ(caption->text(), "Alpha");
    dropdown->SetValue(2);
    EXPECT_EQ(caption->text(), "Gamma");
    // Clamps to 2, which is already the value, so no notification follows; -4 then clamps to 0 and
    // does notify.
    dropdown->SetValue(9);
    dropdown->SetValue(-4);
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "Beta");
    // SetValue(3) without options and SetValueWithoutNotify(1) leave no entry, which is why just 2
    // and 0 are recorded.
    EXPECT_EQ(values, (std::vector<int>{2, 0}));
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
}

TEST_F(DropdownTest, TapOpensTheListAndChoosingAnItemSetsTheValueAndCloses) {
    dropdown->AddOptions(std::vector<std::string>{"Alpha", "Beta", "Gamma"});
    // Preparing by hand gives the template its Canvas before the first opening, so the sorting
    // order can be set on it here. The template itself must stay inactive.
    ASSERT_TRUE(dropdown->PrepareTemplate());
    auto* listCanvas = dropdown->templateRect()->GetComponent<Canvas>();
    ASSERT_NE(listCanvas, nullptr);
    EXPECT_TRUE(listCanvas->overrideSorting);
    EXPECT_FALSE(dropdown->templateRect()->gameObject()->activeSelf());
    listCanvas->sortingOrder = 32767;

    TestInput::Tap("Canvas/Dropdown");
    RunInput();
    ASSERT_TRUE(dropdown->isExpanded());
    const std::vector<Toggle*> items = dropdown->itemToggles();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->isOn());
    EXPECT_FALSE(items[1]->isOn());
    EXPECT_EQ(items[2]->gameObject()->name(), "Item 2: Gamma");
    EXPECT_EQ(items[2]->GetComponentInChildren<Text>()->text(), "Gamma");
    // Item 0 is the current value, so its mark shows while item 1's is off. If the copies shared
    // the template's graphic, they could not differ.
    EXPECT_FALSE(items[1]->graphic()->enabled()) << "the copy's check mark is its own";

    TestInput::TapAt(Item(2));
    RunInput();
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Gamma");
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_FALSE(dropdown->templateRect()->gameObject()->activeSelf());
    // One entry proves that the first tap merely opened the list and that choosing notified once.
    EXPECT_EQ(values, (std::vector<int>{2}));
}

TEST_F(DropdownTest, ATapOutsideTheListClosesItWithoutChoosing) {
    dropdown->AddOptions(std::vector<std::string>{"Alpha", "Beta"});
    TestInput::Tap("Canvas/Dropdown");
    RunInput();
    ASSERT_TRUE(dropdown->isExpanded());
    // Far from both the box, which spans x = 400 to 600, and the list below it.
    TestInput::TapAt({50, 750});
    RunInput();
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_TRUE(values.empty());
    // A frame passes before the lookup, so the blocker need not vanish within the tap itself.
    Tick();
    EXPECT_EQ(GameObject::Find("Canvas/Blocker"), nullptr);
}

TEST_F(DropdownTest, AnUnusableTemplateIsLoggedAndNothingOpens) {
    dropdown->AddOptions(std::vector<std::string>{"Alpha"});
    dropdown->SetTemplate(nullptr);
    dropdown->Show();
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_TRUE(log().Contains(LogType::Error, "no template"));
    // A template that exists but holds no Toggle fails at a later check than a null one, hence the
    // different message.
    dropdown->SetTemplate(MakeRect("Bare", dropdown->transform()));
    dropdown->SetItemText(nullptr);
    dropdown->Show();
    EXPECT_TRUE(log().Contains(LogType::Error, "no item toggle"));
}

}  // namespace
}  // namespace engine
