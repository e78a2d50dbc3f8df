// The stomach on its content levels: the variant rule, what an exit does with each kind of object
// (burgers ignored, parchments carried along the short or the long way or left where they are, and
// counted and flown to their slot in every case), the first drag that both turns the stomach and lets
// the objects fall, the same game from the same input twice, and the game won by turning the stomach
// from a patient's option to the hand-back.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "core/boot/main_scene_types.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/ui/test_input.h"
#include "minigames/stomach/stomach_mini_game_manager.h"
#include "minigames/stomach/stomach_types.h"
#include "tests/modules/inner_games/bridge_stand_in.h"
#include "tests/modules/inner_games/inner_game_stage.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using stomach::Controller;
using stomach::ObjectBehaviour;
using stomach::ObjectType;

StomachMiniGameManager* StartStomach(int index) {
    auto source =
        engine::Addressables::LoadAssetAsync<engine::Template>("MiniGames/Stomach").WaitForCompletion();
    if (!source) return nullptr;
    auto* manager = source->Instantiate<StomachMiniGameManager>(nullptr, false);
    manager->BeforeActivationMiniGame(index, false);
    manager->AfterActivationMiniGame();
    return manager;
}

// A sideways drag of `pixels` on the stomach's input surface, in steps of 20 pixels.
void TurnBy(float pixels) {
    const glm::vec2 from{540, 960};
    engine::TestInput::Press(0, from);
    const float step = pixels > 0 ? 20.0f : -20.0f;
    for (float done = step; std::abs(done) <= std::abs(pixels); done += step)
        engine::TestInput::Move(0, from + glm::vec2(done, 0));
    engine::TestInput::Release(0);
}

class StomachLevelTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        RegisterMainSceneTypes();
        RegisterStomachTypes();
    }
    void Play(int index) {
        manager = StartStomach(index);
        ASSERT_NE(manager, nullptr);
        controller = manager->Controller();
        Tick(100);  // the start delay
        ASSERT_TRUE(controller->InputShown());
    }
    ObjectBehaviour* Object(const std::string& name) const {
        for (const auto& object : controller->CurrentLevel()->ObjectBehaviours())
            if (object->name() == name) return object.get();
        return nullptr;
    }
    engine::Collider* ExitOnLayer(int layer) {
        engine::GameObject* exit = engine::GameObject::Create("Exit");
        exit->set_layer(layer);
        auto* box = exit->AddComponent<engine::BoxCollider>();
        box->set_isTrigger(true);
        return box;
    }

    StomachMiniGameManager* manager = nullptr;
    Controller* controller = nullptr;
};

TEST_F(StomachLevelTest, TheLevelIndexPicksTheVariantModuloTheVariants) {
    const std::pair<int, const char*> cases[] = {{0, "Level1"}, {4, "Level2"}, {5, "Level3"}};
    for (const auto& [index, level] : cases) {
        Play(index);
        EXPECT_EQ(controller->CurrentLevel()->gameObject()->name(), level) << "index " << index;
        for (const auto& other : controller->_levels)
            EXPECT_EQ(other->gameObject()->activeSelf(), other == controller->CurrentLevel())
                << other->name();
        engine::Object::Destroy(manager->gameObject());
        Tick();
    }
}

TEST_F(StomachLevelTest, ALevelWithoutParchmentsOrWithAParchmentWithoutASlotIsRefusedAtLoad) {
    engine::AssetCatalog::SetContentRoot("tests/minigames/stomach/data");
    const std::pair<const char*, const char*> cases[] = {
        {"OnlyBurgers", "/components/0/fields/_objectBehaviours"},  // a burger and an unauthored type
        {"ParchmentWithoutSlot", "/components/0/fields/_lastTargetTransforms"},
    };
    for (const auto& [name, path] : cases) {
        log().Clear();
        auto level = engine::Addressables::LoadAssetAsync<engine::Template>(std::string("Levels/") + name)
                         .WaitForCompletion();
        EXPECT_FALSE(level) << name;
        EXPECT_TRUE(log().Contains(engine::LogType::Error, std::string(name) + ".json: " + path)) << name;
    }
}

TEST_F(StomachLevelTest, WithoutALevelToPlayTheGameHandsBackAFailure) {
    const std::pair<const char*, bool> cases[] = {{"no variants", false}, {"a variant left empty", true}};
    for (const auto& [what, emptyEntry] : cases) {
        const auto handBacks = testing::HandBacksOfActivation<StomachMiniGameManager>(
            "MiniGames/Stomach", [emptyEntry = emptyEntry](StomachMiniGameManager& game) {
                game.Controller()->_levels.clear();
                if (emptyEntry) game.Controller()->_levels.emplace_back();
            });
        EXPECT_EQ(handBacks, std::vector<bool>{false}) << what;
    }
}

TEST_F(StomachLevelTest, TheFirstDragTurnsTheStomachAndLetsTheObjectsFall) {
    Play(0);
    ObjectBehaviour* parchment = Object("Parchment1");
    EXPECT_TRUE(parchment->_rb->isKinematic());
    ASSERT_NE(controller->_tutorialHand, nullptr);
    EXPECT_TRUE(controller->_tutorialHand->activeSelf());
    TurnBy(100);
    Tick(10);
    EXPECT_FALSE(parchment->_rb->isKinematic());
    EXPECT_FALSE(controller->_tutorialHand->activeSelf());
    EXPECT_FLOAT_EQ(controller->_stomachController->RotationAmount(),
                    100 * controller->_stomachController->_stepSize);
}

TEST_F(StomachLevelTest, AnExitCarriesAParchmentItsWayAndEveryParchmentCounts) {
    struct Case {
        const char* name;
        const char* object;
        int layer;
        bool found;
        const char* lastWayPoint;  // where it is carried, or null when it stays
    };
    const Case cases[] = {
        {"a burger is only an obstacle", "Burger1", stomach::kShortExitLayer, false, nullptr},
        {"the short exit", "Parchment1", stomach::kShortExitLayer, true, "ShortWay0"},
        {"the long exit", "Parchment1", stomach::kLongExitLayer, true, "LongWay1"},
        {"an exit on another layer", "Parchment1", 5, true, nullptr},
    };
    for (const Case& c : cases) {
        Play(0);
        TurnBy(40);
        Tick(5);
        ObjectBehaviour* object = Object(c.object);
        object->OnTriggerEnter(ExitOnLayer(c.layer));
        object->OnTriggerEnter(ExitOnLayer(c.layer));  // a second contact changes nothing
        EXPECT_EQ(controller->FoundCount(), c.found ? 1 : 0) << c.name;
        Tick(27);  // just before the flight to the slot
        const glm::vec3 at = object->transform()->localPosition();
        if (c.lastWayPoint) {
            const glm::vec3 way =
                controller->CurrentLevel()->transform()->Find(c.lastWayPoint)->localPosition();
            EXPECT_NEAR(glm::distance(at, way), 0, 1e-3) << c.name;
        }
        Tick(30);
        EXPECT_EQ(object->transform()->parent() == controller->transform(), c.found)
            << c.name << ": flown to its slot";
        if (c.found) {
            const glm::vec3 slot = controller->CurrentLevel()->_lastTargetTransforms[0]->localPosition();
            EXPECT_NEAR(glm::distance(object->transform()->localPosition(), slot), 0, 1e-3) << c.name;
        }
        engine::Object::Destroy(manager->gameObject());
        Tick();
    }
}

TEST_F(StomachLevelTest, WhileAFoundParchmentFliesToItsSlotTheStomachTakesNoDrag) {
    Play(0);  // two parchments: the input comes back after the first one's flight
    TurnBy(40);
    Tick(5);
    Object("Parchment1")->OnTriggerEnter(ExitOnLayer(5));
    Tick(29);  // half a second after the find, the flight starts
    EXPECT_TRUE(controller->InputShown());
    Tick(2);
    ASSERT_FALSE(controller->InputShown());
    const float turned = controller->_stomachController->RotationAmount();
    TurnBy(40);
    Tick(4);
    EXPECT_FALSE(controller->InputShown());
    EXPECT_FLOAT_EQ(controller->_stomachController->RotationAmount(), turned);
    Tick(10);  // the turn to the player has ended: the shrink starts and the input is back
    EXPECT_TRUE(controller->InputShown());
    TurnBy(40);
    Tick(5);
    EXPECT_GT(controller->_stomachController->RotationAmount(), turned);
}

// One play of level 0 with a fixed sequence of turns: what was found, when and where, and where every
// object rests at the end.
std::string PlayLevelOnce() {
    auto runtime = std::make_unique<engine::Runtime>();
    RegisterMainSceneTypes();
    RegisterStomachTypes();
    StomachMiniGameManager* manager = StartStomach(0);
    if (!manager) return "no game";
    Controller* controller = manager->Controller();
    std::ostringstream events;
    int frame = 0;
    for (const auto& object : controller->CurrentLevel()->ObjectBehaviours())
        object->OnObjectFound.Subscribe([&events, &frame](ObjectBehaviour* found) {
            events << frame << " found " << found->name() << " layer " << found->ExitLayer() << "\n";
        });
    const auto tick = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++frame) runtime->Tick(1, 1.0 / 60);
    };
    tick(100);
    for (float turn : {200.0f, 160.0f, -300.0f}) {
        TurnBy(turn);
        tick(90);
    }
    events.precision(9);
    for (const auto& object : controller->CurrentLevel()->ObjectBehaviours()) {
        const glm::vec3 p = object->transform()->position();
        events << object->name() << " " << p.x << " " << p.y << " " << p.z << "\n";
    }
    return events.str();
}

TEST(StomachDeterminismTest, TheSameInputsPlayTheSameGame) {
    const std::string first = PlayLevelOnce();
    const std::string second = PlayLevelOnce();
    EXPECT_NE(first.find("found"), std::string::npos) << first;
    EXPECT_EQ(first, second);
}

class StomachFromDialogueTest : public testing::InnerGameStage {};

TEST_F(StomachFromDialogueTest, TurningTheStomachUntilEveryParchmentIsFoundHandsBackWithSuccess) {
    auto* manager = LaunchFromDialogue<StomachMiniGameManager>("Cd", MiniGameTypes::Stomach);
    ASSERT_NE(manager, nullptr) << Errors();
    Controller* controller = manager->Controller();
    ASSERT_TRUE(TickUntil([&] { return controller->InputShown(); }));
    Tick(20);
    // A quarter turn brings the long exit to the bottom, where everything falls.
    TurnBy(90 / controller->_stomachController->_stepSize);
    ASSERT_TRUE(TickUntil([&] { return controller->FoundCount() == controller->TotalCount(); }, 600));
    ASSERT_TRUE(TickUntil([&] { return !handBacks.empty(); }, 400));
    EXPECT_EQ(handBacks, std::vector<bool>{true});
    EXPECT_TRUE(DialogueResumes());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace game
