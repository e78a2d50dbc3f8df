// The rope game on its content levels: the variant rule with the tutorial's replacement once the game
// has been finished, grabs and drops of rope ends (a grab that hits nothing, the wrong socket, a second
// end in a snapped socket), the tutorial that keeps the rest of the level hidden until its synapse
// snaps, and the game won by dragging the ends into their sockets from a patient's option to the
// hand-back.
#include <gtest/gtest.h>

#include "core/boot/main_scene_types.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/test_input.h"
#include "minigames/brainrope/brain_rope_mini_game_manager.h"
#include "minigames/brainrope/brain_rope_types.h"
#include "tests/modules/inner_games/bridge_stand_in.h"
#include "tests/modules/inner_games/inner_game_stage.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using brainrope::MasterOfSinaps;
using brainrope::SinapsController;
using brainrope::SinapSnapArea;

// The screen point of a world position through the game's camera.
glm::vec2 ScreenOf(const engine::Camera& camera, glm::vec3 world) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Presses on the end of `sinaps`, drags its target onto `to` and holds there for a while, then lifts.
void DragEnd(engine::testing::HeadlessRuntime& test, const engine::Camera& camera, SinapsController& sinaps,
             glm::vec3 to, bool lift = true) {
    (void)test;
    const glm::vec2 from = ScreenOf(camera, sinaps._movingObject->position());
    engine::TestInput::Press(0, from);
    engine::TestInput::Move(0, from + glm::vec2(12, 0));
    engine::TestInput::Move(0, from + glm::vec2(12, 0) + glm::vec2(to - sinaps.Target()) / sinaps._stepSize -
                                   glm::vec2(12, 0) * 1.0f);
    if (lift) engine::TestInput::Release(0);
}

class BrainRopeLevelTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        RegisterMainSceneTypes();
        RegisterBrainRopeTypes();
    }
    void Play(int index) {
        if (manager) engine::Object::Destroy(manager->gameObject());
        Tick();
        auto source =
            engine::Addressables::LoadAssetAsync<engine::Template>("MiniGames/BrainRope").WaitForCompletion();
        ASSERT_TRUE(source);
        manager = source->Instantiate<BrainRopeMiniGameManager>(nullptr, false);
        manager->BeforeActivationMiniGame(index, false);
        manager->AfterActivationMiniGame();
        ASSERT_NE(manager->Root(), nullptr);
        master = manager->Root()->GetComponentInChildren<MasterOfSinaps>();
        Tick(3);
    }
    SinapsController* Sinaps(int id) const {
        for (const auto& s : master->sinapses)
            if (s->id == id) return s.get();
        return nullptr;
    }
    SinapSnapArea* Socket(int id) const {
        for (SinapSnapArea* socket : manager->Root()->GetComponentsInChildren<SinapSnapArea>(true))
            if (socket->requestedID == id) return socket;
        return nullptr;
    }
    // Drags the end of synapse `id` onto `to` and lets go after it has had time to arrive.
    void Drop(int id, glm::vec3 to) {
        DragEnd(*this, *manager->MiniGameCamera(), *Sinaps(id), to, false);
        Tick(40);
        engine::TestInput::Release(0);
        Tick(3);
    }

    // Grabs the end of synapse `id` and scrubs it sideways to and fro, `pixels` of drag in all, then lets go.
    void Scrub(int id, int pixels) {
        const glm::vec2 from = ScreenOf(*manager->MiniGameCamera(), Sinaps(id)->_movingObject->position());
        engine::TestInput::Press(0, from);
        Tick();
        for (int done = 0; done < pixels; done += 20) {
            engine::TestInput::Move(0, from + glm::vec2((done / 20) % 2 ? 0 : 20, 0));
            Tick();
        }
        engine::TestInput::Release(0);
        Tick(3);
    }

    BrainRopeMiniGameManager* manager = nullptr;
    MasterOfSinaps* master = nullptr;
};

TEST_F(BrainRopeLevelTest, IndexZeroIsTheTutorialUntilTheGameHasBeenFinished) {
    const std::pair<int, const char*> firstPlay[] = {
        {0, "RopeTutorial"}, {1, "RopeLevel1"}, {2, "RopeLevel2"}, {3, "RopeTutorial"}};
    for (const auto& [index, level] : firstPlay) {
        Play(index);
        EXPECT_EQ(manager->Root()->gameObject()->name(), level) << "index " << index;
        EXPECT_EQ(manager->Root()->camera.get(), manager->MiniGameCamera());
    }
    engine::PlayerPrefs::SetInt("BrainRope_FirstTime", 1);
    Play(3);
    EXPECT_EQ(manager->Root()->gameObject()->name(), "RopeLevel1");
}

TEST_F(BrainRopeLevelTest, ALevelWithoutSynapsesIsRefusedAtLoadNamingItsFileAndPath) {
    engine::AssetCatalog::SetContentRoot("tests/minigames/brainrope/data");
    auto level =
        engine::Addressables::LoadAssetAsync<engine::Template>("Levels/NoSynapses").WaitForCompletion();
    EXPECT_FALSE(level);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "NoSynapses.json: /components/0/fields/sinapses"));
}

TEST_F(BrainRopeLevelTest, APlayWithoutALevelHandsBackAFailure) {
    const std::pair<const char*, std::vector<engine::AssetReference>> cases[] = {
        {"no variants", {}},
        {"an address not in the catalogue", {{"MiniGames/BrainRope/Missing"}}},
    };
    for (const auto& c : cases) {
        const auto handBacks = testing::HandBacksOfActivation<BrainRopeMiniGameManager>(
            "MiniGames/BrainRope", [&](BrainRopeMiniGameManager& game) { game.levels = c.second; });
        EXPECT_EQ(handBacks, std::vector<bool>{false}) << c.first;
    }
}

TEST_F(BrainRopeLevelTest, AnEndSnapsOnlyIntoItsOwnSocketAndOtherwiseGlidesBack) {
    Play(1);  // synapse 1 belongs to the socket on the right, 2 to the one on the left
    SinapsController* one = Sinaps(1);
    const glm::vec3 start = one->Target();
    struct Case {
        const char* name;
        glm::vec3 to;
        bool snapped;
    };
    const Case cases[] = {
        {"dropped nowhere", {0, 0, 0}, false},
        {"dropped into the other socket", Socket(2)->transform()->position(), false},
        {"dropped into its own socket", Socket(1)->transform()->position(), true},
    };
    for (const Case& c : cases) {
        Drop(1, c.to);
        Tick(20);
        EXPECT_EQ(one->SnapCondition(), c.snapped) << c.name;
        if (!c.snapped) {
            EXPECT_NEAR(glm::distance(one->Target(), start), 0, 1e-3) << c.name << ": back where it started";
        }
    }
    EXPECT_TRUE(Socket(1)->AlreadySnapped());
    EXPECT_FALSE(Socket(2)->AlreadySnapped());
    EXPECT_EQ(master->SinapsCurrentlyLocked(), 1);
}

TEST_F(BrainRopeLevelTest, AGrabThatHitsNothingMovesNoEndAndASnappedSocketTakesNoOther) {
    Play(1);
    SinapsController* one = Sinaps(1);
    const glm::vec3 start = one->Target();
    engine::TestInput::Drag({100, 100}, {400, 400}, 5);  // far from every end
    Tick(10);
    EXPECT_EQ(one->Target(), start);
    EXPECT_FALSE(one->IsGrabbed());
    // Synapse 1 snapped into its socket; then its socket is met by the other end: it stays loose.
    Drop(1, Socket(1)->transform()->position());
    ASSERT_TRUE(one->SnapCondition());
    auto* pole = Sinaps(2)->_movingObject->GetComponent<brainrope::PoleRaycastingCollider>();
    pole->raycastForID = 1;  // as if it were another end of the same id
    Drop(2, Socket(1)->transform()->position());
    Tick(20);
    EXPECT_FALSE(Sinaps(2)->SnapCondition());
    EXPECT_EQ(master->SinapsCurrentlyLocked(), 1);
}

TEST_F(BrainRopeLevelTest, TheTutorialHidesTheRestUntilItsSynapseSnapsAndTheLastSnapEndsTheGame) {
    Play(0);
    auto* tutorial = manager->Root()->GetComponentInChildren<brainrope::TutorialBehaviour>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(master->TotalSinaps(), 2);
    EXPECT_FALSE(tutorial->_nonTutorialGame->activeSelf());
    Tick(70);
    EXPECT_TRUE(tutorial->_hand->activeSelf());
    Drop(1, Socket(1)->transform()->position());
    EXPECT_TRUE(Sinaps(1)->SnapCondition());
    EXPECT_EQ(master->SinapsCurrentlyLocked(), 1);
    Tick(60);
    EXPECT_TRUE(tutorial->_nonTutorialGame->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BrainRope_FirstTime", 0), 0);
    Tick(80);
    Drop(2, Socket(2)->transform()->position());
    EXPECT_EQ(master->SinapsCurrentlyLocked(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BrainRope_FirstTime", 0), 1);
}

TEST_F(BrainRopeLevelTest, TheTutorialHandComesBackOnReleaseUntilTheDragsAddUpToTheThreshold) {
    Play(0);  // the guided synapse's threshold is 150 pixels of drag
    auto* tutorial = manager->Root()->GetComponentInChildren<brainrope::TutorialBehaviour>();
    Tick(70);
    ASSERT_TRUE(tutorial->_hand->activeSelf());
    Scrub(1, 100);
    EXPECT_TRUE(tutorial->_hand->activeSelf()) << "100 pixels: the hand shows the drag again";
    Scrub(1, 100);  // the distance adds up over grabs
    EXPECT_FALSE(tutorial->_hand->activeSelf()) << "200 pixels: the tutorial is done";
    EXPECT_FALSE(tutorial->_circle->activeSelf());
    EXPECT_FALSE(Sinaps(1)->SnapCondition());
}

TEST_F(BrainRopeLevelTest, TheGameHandsBackWithSuccessTwoSecondsAfterTheLastSnap) {
    Play(1);
    testing::BridgeStandIn bridge(*manager);
    Drop(1, Socket(1)->transform()->position());
    DragEnd(*this, *manager->MiniGameCamera(), *Sinaps(2), Socket(2)->transform()->position(), false);
    for (int i = 0; i < 90 && master->SinapsCurrentlyLocked() < 2; ++i) Tick();
    ASSERT_EQ(master->SinapsCurrentlyLocked(), 2);
    const float finished = engine::Time::time();
    for (int i = 0; i < 180 && bridge.handBacks().empty(); ++i) Tick();
    EXPECT_EQ(bridge.handBacks(), std::vector<bool>{true});
    EXPECT_NEAR(engine::Time::time() - finished, 2.0f, 1.5f / 60);
    engine::TestInput::Release(0);
}

TEST_F(BrainRopeLevelTest, ATutorialSynapseSnappedWithinTheFirstSecondStillRevealsTheRest) {
    Play(0);
    auto* tutorial = manager->Root()->GetComponentInChildren<brainrope::TutorialBehaviour>();
    Drop(1, Socket(1)->transform()->position());
    ASSERT_TRUE(Sinaps(1)->SnapCondition());
    Tick(120);
    EXPECT_TRUE(tutorial->_nonTutorialGame->activeSelf());
    EXPECT_FALSE(tutorial->_hand->activeSelf());
}

class BrainRopeFromDialogueTest : public testing::InnerGameStage {};

TEST_F(BrainRopeFromDialogueTest, DraggingEveryEndIntoItsSocketHandsBackWithSuccess) {
    auto* manager = LaunchFromDialogue<BrainRopeMiniGameManager>("Ca", MiniGameTypes::BrainRope);
    ASSERT_NE(manager, nullptr) << Errors();
    // The level root goes once the game has handed back: nothing of it is touched after that.
    const engine::Ref<MasterOfSinaps> master = manager->Root()->GetComponentInChildren<MasterOfSinaps>();
    const int total = master->TotalSinaps();
    int locked = 0;
    const auto count = [&] {
        if (master) locked = master->SinapsCurrentlyLocked();
    };
    const engine::Camera& camera = *manager->MiniGameCamera();
    Tick(70);
    for (int round = 0; round < 3 && handBacks.empty() && locked < total; ++round) {
        for (SinapsController* sinaps : manager->Root()->GetComponentsInChildren<SinapsController>()) {
            if (!handBacks.empty()) break;
            if (sinaps->SnapCondition()) continue;
            for (SinapSnapArea* socket : manager->Root()->GetComponentsInChildren<SinapSnapArea>())
                if (socket->requestedID == sinaps->id) {
                    DragEnd(*this, camera, *sinaps, socket->transform()->position(), false);
                    TickUntil([&] { return sinaps->SnapCondition(); }, 90);
                    count();
                    engine::TestInput::Release(0);
                    Tick(60);
                    count();
                    break;
                }
        }
        if (handBacks.empty()) Tick(120);
        count();
    }
    EXPECT_EQ(locked, total);
    ASSERT_TRUE(TickUntil([&] { return !handBacks.empty(); }, 300));
    EXPECT_EQ(handBacks, std::vector<bool>{true});
    EXPECT_TRUE(DialogueResumes());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace game
