/*
 * Checks that labels drawn in OnGUI are recorded afresh for each frame, and that nothing is
 * recorded for a component that draws nothing or is disabled.
 */
#include "engine/ui/gui.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class Overlay : public Behaviour {
  public:
    int frames = 0;
    bool draw = true;
    void OnGUI() override {
        // Returns before counting, so frames holds the number of passes that drew.
        if (!draw) return;
        ++frames;
        GUIStyle style;
        style.fontSize = 16;
        style.normal.textColor = {1, 0, 0, 1};
        GUI::Label({0, 0, 1000, 20}, "\n\n\n\n FPS " + std::to_string(frames), style);
        GUI::Label({0, 20, 100, 20}, "second");
    }
};

class GuiTest : public testing::UiFixture {};

TEST_F(GuiTest, EachFramesLabelsAreRecordedAfterLateUpdate) {
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Overlay>();
    EXPECT_TRUE(GUI::RecordedLabels().empty());
    Tick(2);
    const std::vector<GuiLabel> labels = GUI::RecordedLabels();
    // Two frames made four Label calls but only the last two remain, and the "2" in the first text
    // shows that they belong to the second frame.
    ASSERT_EQ(labels.size(), 2u) << "only the current frame's pass";
    EXPECT_EQ(labels[0].text, "\n\n\n\n FPS 2");
    EXPECT_EQ(labels[0].style.fontSize, 16);
    EXPECT_EQ(labels[0].style.normal.textColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(labels[1].position, (Rect{0, 20, 100, 20}));

    overlay->draw = false;
    Tick();
    EXPECT_TRUE(GUI::RecordedLabels().empty());
    overlay->draw = true;
    overlay->set_enabled(false);
    Tick();
    EXPECT_TRUE(GUI::RecordedLabels().empty()) << "disabled components get no GUI pass";
}

}  // namespace
}  // namespace engine
