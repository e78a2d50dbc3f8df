#pragma once
// The real main scene with the micro-games of content/: levels of the test mini-game whose slots name
// micro-games, a rewarded video the ad stand-in fills (or not), taps by path on what the micro-games
// show, and the analytics events they sent with their parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/modules.h"
#include "engine/render/camera.h"
#include "engine/ui/test_input.h"
#include "sdk/ad_mediation.h"
#include "services/facade/layer_managers.h"
#include "tests/core/boot/main_scene_fixture.h"

namespace game::testing {

class MicroGameStage : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        engine::InstallModules();
    }

    // Where the 2D micro-games are placed.
    static constexpr const char* kOverlays = "GameManager/UIManager/Overlays/";

    // Every rewarded request fills; its video shows for `showFrames` and rewards as `reward` says.
    static void StartAds(sdk::RewardTiming reward = sdk::RewardTiming::BeforeClose, bool displayFails = false,
                         int showFrames = 20) {
        sdk::AdScript ads;
        sdk::AdFill fill;
        fill.showDuration = {showFrames, 0};
        fill.reward = reward;
        fill.displayFails = displayFails;
        ads.rewarded = {fill};
        sdk::AdMediation::Current().SetScript(ads);
        LayerManagers::InitializeAds();
    }

    // Boots on `levelOrder` and plays until a micro-game of `type` has opened; null when none did.
    template <class T>
    T* BootUntilOpen(const std::string& levelOrder, MicroGameTypes type) {
        BootAnsweringLater(levelOrder);
        T* opened = nullptr;
        TickUntil([&] { return (opened = FindOpen<T>(type)) != nullptr; });
        return opened;
    }

    template <class T>
    static T* FindOpen(MicroGameTypes type) {
        MicroGameSystemManager* micro = MicroGameSystemManager::Instance();
        if (!micro) return nullptr;
        for (MicroGameManager* open : micro->OpenMicroGames())
            if (open->MicroGameType() == type && open->gameObject()->activeInHierarchy())
                return dynamic_cast<T*>(open);
        return nullptr;
    }

    // Taps the object at this path and lets the frames of the tap pass.
    void TapPath(const std::string& path) {
        ASSERT_TRUE(engine::TestInput::Tap(path)) << path;
        Tick(3);
    }

    // The path TestInput taps an object by: its root's name, then its children's names.
    static std::string PathOf(const engine::GameObject& object) { return engine::TestInput::PathOf(&object); }
    // Taps the object at `relative` below a micro-game's root.
    void TapBelow(const MicroGameManager& micro, const std::string& relative) {
        engine::Transform* root = micro.transform()->parent();
        ASSERT_NE(root, nullptr);
        TapPath(PathOf(*root->gameObject()) + "/" + relative);
    }

    // Taps a 3D object at its screen point as this camera shows it, and lets the frames of the tap pass.
    void TapThrough(const engine::Camera& camera, const engine::GameObject& object) {
        const glm::vec3 screen = camera.WorldToScreenPoint(object.transform()->position());
        engine::TestInput::TapAt({screen.x, screen.y});
        Tick(3);
    }

    // Whether a tap where this camera shows the object meets it first.
    static bool Reaches(const engine::Camera& camera, const engine::GameObject& object) {
        const glm::vec3 screen = camera.WorldToScreenPoint(object.transform()->position());
        const engine::GameObject* met = engine::TestInput::ObjectAt({screen.x, screen.y});
        for (const engine::Transform* t = met ? met->transform() : nullptr; t; t = t->parent())
            if (t->gameObject() == &object) return true;
        return false;
    }
    // Waits until a touch where the item floats would reach it (no button or other bubble over it),
    // then taps it there.
    void TapFloating(engine::GameObject& item) {
        const engine::Ref<engine::GameObject> held(&item);
        const std::string name = item.name();
        ASSERT_TRUE(TickUntil([&] { return !held || engine::TestInput::TouchReaches(*held); }, 10 * 60))
            << name << " is never on top";
        ASSERT_TRUE(held) << name << " went before it could be tapped";
        TapPath(PathOf(*held));
    }

    static bool IsShown(const std::string& path) {
        const engine::GameObject* object = engine::GameObject::Find(path);
        return object && object->activeInHierarchy();
    }

    // A parameter of a recorded event as text, however the back end typed it; "" when absent.
    static std::string ParameterText(const sdk::Parameters& parameters, const char* key) {
        const sdk::Value* value = parameters.Find(key);
        return value ? sdk::ValueText(*value) : std::string();
    }

    // The parameters of every analytics event of this name sent to the app back end, in order.
    static std::vector<sdk::Parameters> EventParameters(const char* name) {
        std::vector<sdk::Parameters> out;
        for (const auto& record : sdk::Recorder::Current().Find("app_backend", "logEvent", name))
            out.push_back(record.params);
        return out;
    }
};

}  // namespace game::testing
