// The swipe-sorting game on the main scene: which drawing set and queue a level index plays, the
// warm-up judged just below, at and above its thresholds, every direction swiped right and wrong
// along the queue (a wrong one loses into the second-chance popup, the last right one wins), the dead
// zone, the tutorial, and swipes that must not count.
#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/core/time.h"
#include "tests/minigames/tinder/tinder_stage.h"

namespace game::testing {
namespace {

class TinderTest : public TinderStage {};

// The game's template on its own, through its activation with each level index.
TEST_F(TinderTest, TheLevelIndexPicksTheDrawingSetAndQueueModuloThree) {
    struct Case {
        int index;
        int set;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 0}, Case{4, 1}}) {
        auto asset =
            engine::Addressables::LoadAssetAsync<engine::Template>("MiniGames/Tinder").WaitForCompletion();
        ASSERT_TRUE(asset) << Errors();
        auto* manager = asset->Instantiate<Tinder_MinigameManager>();
        ASSERT_NE(manager, nullptr) << Errors();
        manager->BeforeActivationMiniGame(c.index, false);
        manager->AfterActivationMiniGame();
        Tinder_Gameplay* gameplay = manager->Gameplay();
        EXPECT_EQ(gameplay->_levelIndex, c.set) << c.index;
        for (int set = 0; set < kTinderLevelSets; ++set) {
            WritingController* writing = gameplay->_writingControllers[set].get();
            EXPECT_EQ(writing->transform()->parent()->gameObject()->activeSelf(), set == c.set) << c.index;
            EXPECT_EQ(writing->Initialized(), set == c.set) << c.index;
        }
        EXPECT_EQ(gameplay->CurrentWritingController(), gameplay->_writingControllers[c.set].get());
        engine::Object::Destroy(manager->gameObject());
        Tick();
    }
    EXPECT_EQ(Errors(), "");
}

// A drawing is complete once either count exceeds its threshold: at the threshold it is not.
struct DrawingCase {
    const char* name;
    bool onTheShape;  // painted on the shape (both counts grow) or off it (only the painted surface)
    int painted;
    bool completes;
};

class TinderDrawingTest : public TinderStage, public ::testing::WithParamInterface<DrawingCase> {};

TEST_P(TinderDrawingTest, CompletesOnlyAboveAThreshold) {
    const DrawingCase& c = GetParam();
    ASSERT_NE(Boot(), nullptr) << Errors();
    WritingController* writing = Writing();
    constexpr int kThreshold = 3;
    // The other threshold out of reach, so each case judges one counter.
    writing->_drawCheckShapeTreshold = c.onTheShape ? kThreshold : 1 << 20;
    writing->_messTreshold = c.onTheShape ? 1 << 20 : kThreshold;
    int completions = 0;
    writing->DrawingCompleted.Subscribe([&] { ++completions; });
    engine::PaintSurface& paper = writing->_canvas->surface();
    // Next to the shape's first point, or in the paper's corner, far from every shape.
    const glm::ivec2 from =
        c.onTheShape ? glm::ivec2(writing->_shape.front()) - glm::ivec2(1, 0) : glm::ivec2(0);
    for (int i = 0; i < c.painted; ++i)
        paper.SetPixel(from.x + i % 2, from.y + i / 2, engine::Rgba8{0, 0, 200, 255});
    EXPECT_EQ(c.onTheShape ? writing->ShapeCount() : writing->ColorCount(), c.painted);
    Tick(60 * 6);  // checks from 2 s on, every second, and the 2.5 s before the drawing ends
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    EXPECT_EQ(writing->Initialized(), !c.completes);
    // A completed drawing brings the queue; an incomplete one keeps the game drawing.
    EXPECT_EQ(Level() != nullptr, c.completes);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, TinderDrawingTest,
                         ::testing::Values(DrawingCase{"ShapeJustBelow", true, 2, false},
                                           DrawingCase{"ShapeAt", true, 3, false},
                                           DrawingCase{"ShapeAbove", true, 4, true},
                                           DrawingCase{"SurfaceJustBelow", false, 2, false},
                                           DrawingCase{"SurfaceAt", false, 3, false},
                                           DrawingCase{"SurfaceAbove", false, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every direction on every character of the first queue (right, left, up), the ones before sorted
// rightly: a wrong swipe loses into the second-chance popup, a right one moves the queue on, and the
// right one on the last character wins the level.
struct SwipeCase {
    int character;
    TinderChoices swiped;
};

class TinderSwipeTest : public TinderStage, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(TinderSwipeTest, ARightSwipeMovesTheQueueOnAWrongOneLoses) {
    const SwipeCase& c = GetParam();
    ScriptAds(Ad::Rewards);
    ASSERT_NE(Boot(), nullptr) << Errors();
    ASSERT_TRUE(ReachSwipes()) << Errors();
    for (int i = 0; i < c.character; ++i) SortRightly();
    Tinder_Char* current = Level()->CurrentChar();
    ASSERT_EQ(current->CorrectChoice(), kFirstQueue[c.character]);
    Swipe(Towards(c.swiped, 1));
    EXPECT_TRUE(Gameplay()->_inputs->inputDisabled);  // while the character leaves
    const bool right = c.swiped == kFirstQueue[c.character];
    const bool last = c.character == 2;
    if (!right) {
        // The character leaves (1.5 s), the camera turns to the finish (2 s), then the popup asks.
        const double sweptAt = engine::Time::time();
        EXPECT_NE(WaitForPopup(false, true, 60 * 5), nullptr) << Errors();
        EXPECT_NEAR(engine::Time::time() - sweptAt, 3.5, 0.1);
        EXPECT_TRUE(results.empty());
    } else if (last) {
        EXPECT_TRUE(TickUntil([&] { return !results.empty(); }, 60 * 8)) << Errors();
        EXPECT_EQ(results, std::vector<bool>{true});
        EXPECT_EQ(Popup(PopupTypes::SecondChanceRetryPopup)->IsOpen(), false);
    } else {
        ASSERT_TRUE(TickUntil([&] { return !Gameplay()->_inputs->inputDisabled; }, 60 * 3));
        EXPECT_NE(Level()->CurrentChar(), current);
        EXPECT_EQ(Level()->CurrentChar()->CorrectChoice(), kFirstQueue[c.character + 1]);
        EXPECT_TRUE(TickUntil([&] { return Level()->_tester->CardIndex() == c.character + 1; }, 60));
        EXPECT_FALSE(current->gameObject()->activeSelf());  // it has left the scene
    }
}

std::string SwipeName(const ::testing::TestParamInfo<SwipeCase>& info) {
    return "Character" + std::to_string(info.param.character) + "Swiped" +
           TinderChoiceName(info.param.swiped);
}

INSTANTIATE_TEST_SUITE_P(
    Queue, TinderSwipeTest, ::testing::ValuesIn([] {
        std::vector<SwipeCase> cases;
        for (int character = 0; character < 3; ++character)
            for (TinderChoices d : {TinderChoices::Right, TinderChoices::Left, TinderChoices::Up})
                cases.push_back({character, d});
        return cases;
    }()),
    SwipeName);

// Swipes that make no choice: the character stays, and a right swipe afterwards still sorts it.
struct NoChoiceCase {
    const char* name;
    glm::vec2 units;   // the swipe, in swipe units
    float rightShown;  // the right sign's value at the end of the drag
};

class TinderNoChoiceTest : public TinderStage, public ::testing::WithParamInterface<NoChoiceCase> {};

TEST_P(TinderNoChoiceTest, TheCharacterStaysIdleAndUnsorted) {
    const NoChoiceCase& c = GetParam();
    ASSERT_NE(Boot(), nullptr) << Errors();
    ASSERT_TRUE(ReachSwipes()) << Errors();
    Tinder_Char* first = Level()->CurrentChar();
    Swipe(c.units * Unit(), false);
    EXPECT_NEAR(Level()->RightValue(), c.rightShown, 1e-4f);
    EXPECT_EQ(first->CurrentChoice(), TinderChoices::None);
    engine::TestInput::Release(0);
    Settle();
    Tick(60 * 2);
    EXPECT_EQ(Level()->CurrentChar(), first);
    EXPECT_FALSE(Gameplay()->_inputs->inputDisabled);
    EXPECT_EQ(Level()->RightValue(), 0);
    SortRightly();
    EXPECT_NE(Level()->CurrentChar(), first);
}

INSTANTIATE_TEST_SUITE_P(Swipes, TinderNoChoiceTest,
                         ::testing::Values(NoChoiceCase{"RightInsideTheDeadZone", {0.59f, 0}, 0.59f},
                                           NoChoiceCase{"StraightDown", {0, -1}, 0},
                                           NoChoiceCase{"PressAndReleaseOnly", {0, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Swipes that sort the first character (whose card says right) to the right: one at the dead zone's
// edge, and a steep one down and to the right, which the signed vertical part makes horizontal.
struct RightSwipeCase {
    const char* name;
    glm::vec2 units;  // the swipe, in swipe units
    float rightShown;
};

class TinderRightSwipeTest : public TinderStage, public ::testing::WithParamInterface<RightSwipeCase> {};

TEST_P(TinderRightSwipeTest, TheCharacterLeansRightAndIsSortedRight) {
    const RightSwipeCase& c = GetParam();
    ASSERT_NE(Boot(), nullptr) << Errors();
    ASSERT_TRUE(ReachSwipes()) << Errors();
    Tinder_Char* first = Level()->CurrentChar();
    ASSERT_EQ(first->CorrectChoice(), TinderChoices::Right);
    Swipe(c.units * Unit(), false);
    EXPECT_EQ(first->CurrentChoice(), TinderChoices::Right);
    EXPECT_NEAR(Level()->RightValue(), c.rightShown, 1e-4f);
    engine::TestInput::Release(0);
    Settle();
    EXPECT_TRUE(Gameplay()->_inputs->inputDisabled);
    EXPECT_TRUE(TickUntil([&] { return Level()->CurrentChar() != first; }, 60 * 3));
    EXPECT_TRUE(results.empty()) << "sorted rightly: the level goes on";
    EXPECT_EQ(Popup(PopupTypes::SecondChanceRetryPopup)->IsOpen(), false);
}

INSTANTIATE_TEST_SUITE_P(Swipes, TinderRightSwipeTest,
                         ::testing::Values(RightSwipeCase{"AtTheDeadZonesEdge", {0.6f, 0}, 0.6f},
                                           RightSwipeCase{"SteepDownAndRight", {0.7f, -0.9f}, 0.7f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The camera turns a frame's share (frame time x 4) of the way to its target, never past it: a
// long frame lands on the target.
TEST_F(TinderTest, TheCameraTurnsTowardsItsTargetWithoutOvershooting) {
    struct Case {
        double frame;
        float minYaw, maxYaw;
    };
    for (const Case& c : {Case{1.0 / 60, 3.5f, 4.5f}, Case{0.25, 59.9f, 60.1f}, Case{0.5, 59.9f, 60.1f}}) {
        auto* camera = engine::GameObject::Create("TinderCamera")->AddComponent<Tinder_Camera>();
        camera->InitCam();
        Tick(1, c.frame);
        camera->MoveCamera({0, 60, 0});
        const float yaw = camera->transform()->localEulerAngles().y;
        EXPECT_GE(yaw, c.minYaw) << "a frame of " << c.frame << " s";
        EXPECT_LE(yaw, c.maxYaw) << "a frame of " << c.frame << " s";
        engine::Object::Destroy(camera->gameObject());
    }
}

TEST_F(TinderTest, TheTutorialShowsOnceForTheFirstCharacterAndHidesAtTheFirstChoice) {
    ASSERT_NE(Boot(), nullptr) << Errors();
    ASSERT_TRUE(ReachSwipes()) << Errors();
    Tinder_TutorialBehaviour* tutor = Gameplay()->Tutor();
    engine::GameObject* hand = tutor->_tutorAnimator->gameObject();
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_EQ(tutor->_tutorAnimator->currentStateName(), "SwipeRight");  // the first character goes right
    // A swipe that makes no choice leaves it shown.
    Swipe({0.3f * Unit(), 0});
    EXPECT_TRUE(hand->activeSelf());
    SortRightly();
    EXPECT_FALSE(hand->activeSelf());
    SortRightly();
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(tutor->Shown() && tutor->Hidden());
}

// A finger that went down while a sorted character was leaving (the swipes off) and lifts once they
// are back on makes no choice: the last swipe is not used again.
TEST_F(TinderTest, AFingerDownWhileACharacterLeavesSortsNothingWhenItLifts) {
    ScriptAds(Ad::Rewards);
    ASSERT_NE(Boot(), nullptr) << Errors();
    ASSERT_TRUE(ReachSwipes()) << Errors();
    Swipe(Towards(TinderChoices::Right, 1));  // the first character, rightly
    Tinder_Char* first = Level()->CurrentChar();
    Tick(30);
    ASSERT_TRUE(Gameplay()->_inputs->inputDisabled);
    engine::TestInput::Press(0, Start());
    ASSERT_TRUE(TickUntil([&] { return !Gameplay()->_inputs->inputDisabled; }, 60 * 3));
    Tinder_Char* second = Level()->CurrentChar();
    ASSERT_NE(second, first);
    engine::TestInput::Release(0);
    Settle();
    Tick(60 * 5);
    EXPECT_EQ(Level()->CurrentChar(), second);
    EXPECT_FALSE(Gameplay()->_inputs->inputDisabled);
    EXPECT_EQ(Popup(PopupTypes::SecondChanceRetryPopup)->IsOpen(), false);
}

// A swipe whose finger went down while a sorted character was leaving (the swipes off) and moves once
// they are back on is no choice either: it is not measured from where the last swipe began. Each
// drag here, read from the first swipe's start, would point the other way than the finger went.
struct LateSwipeCase {
    const char* name;
    float pressUnits;  // where the finger goes down, in swipe units right of the first swipe's start
    float moveUnits;   // how far it then moves right (negative: left)
};

class TinderLateSwipeTest : public TinderStage, public ::testing::WithParamInterface<LateSwipeCase> {};

TEST_P(TinderLateSwipeTest, AFingerDownWhileACharacterLeavesSortsNothingWhenItSwipes) {
    const LateSwipeCase& c = GetParam();
    ScriptAds(Ad::Rewards);
    ASSERT_NE(Boot(), nullptr) << Errors();
    ASSERT_TRUE(ReachSwipes()) << Errors();
    Tinder_Char* first = Level()->CurrentChar();
    Swipe(Towards(TinderChoices::Right, 1));  // the first character, rightly
    Tick(30);
    ASSERT_TRUE(Gameplay()->_inputs->inputDisabled);
    const glm::vec2 down = Start() + glm::vec2(c.pressUnits * Unit(), 0);
    engine::TestInput::Press(0, down);
    ASSERT_TRUE(TickUntil([&] { return !Gameplay()->_inputs->inputDisabled; }, 60 * 3));
    Tinder_Char* second = Level()->CurrentChar();
    ASSERT_NE(second, first);
    for (int step = 1; step <= 6; ++step)
        engine::TestInput::Move(0, down + glm::vec2(c.moveUnits * Unit() * (step / 6.0f), 0));
    engine::TestInput::Release(0);
    Settle();
    Tick(60 * 5);
    EXPECT_EQ(Level()->CurrentChar(), second);
    EXPECT_FALSE(Gameplay()->_inputs->inputDisabled);
    EXPECT_EQ(Popup(PopupTypes::SecondChanceRetryPopup)->IsOpen(), false);
    // The next swipe, pressed while the swipes are on, sorts the character.
    SortRightly();
    EXPECT_NE(Level()->CurrentChar(), second);
}

INSTANTIATE_TEST_SUITE_P(Swipes, TinderLateSwipeTest,
                         ::testing::Values(LateSwipeCase{"LeftFromRightOfTheLastStart", 2, -0.8f},
                                           LateSwipeCase{"RightFromLeftOfTheLastStart", -2, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
