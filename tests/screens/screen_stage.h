#pragma once
// A stage for one screen at a time: a boot object with the player data and a UI manager (its
// template lists left out, so start-up stops after the UI), the screens the test adds under the UI
// manager, and a session record the test sets.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/boot/game_manager.h"
#include "core/boot/main_scene_types.h"
#include "core/data/assets_manager.h"
#include "core/data/game_data_manager.h"
#include "core/flow/level_events.h"
#include "core/flow/level_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/anim/animator.h"
#include "engine/assets/catalog.h"
#include "engine/core/gameobject.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/test_input.h"
#include "sdk/recorder.h"
#include "sdk/remote_config.h"
#include "services/remoteconfig/rc_manager.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game::testing {

class ScreenStage : public engine::testing::HeadlessRuntime {
  protected:
    ScreenStage() { engine::testing::AnalyticsReady(); }

  protected:
    void SetUp() override {
        RegisterMainSceneTypes();
        root = engine::GameObject::Create("Boot", nullptr, false);
        root->AddComponent<GameManager>();
        auto child = [this](const char* name) { return engine::GameObject::Create(name, root->transform()); };
        child("Assets")->AddComponent<AssetsManager>();
        child("Data")->AddComponent<GameDataManager>();
        child("Levels")->AddComponent<LevelManager>();
        ui = child("UI");
        ui->AddComponent<UIManager>();
    }

    // An object under the UI manager: `parent`, when given, is made first under it.
    engine::GameObject* Add(const char* name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, (parent ? parent : ui)->transform());
    }

    // Makes the UI manager's object a canvas over a portrait screen that taps reach, so a test presses
    // buttons as a finger does: a covered, hidden or disabled button takes no tap.
    void MakeTappable() {
        engine::Screen::SetResolution(1080, 1920, true);
        ui->AddComponent<engine::Canvas>();
        ui->AddComponent<engine::GraphicRaycaster>();
    }
    // An object with a rectangle of this size, centred at `position` on its parent's centre.
    static engine::GameObject* Rect(const char* name, engine::GameObject* parent, glm::vec2 position,
                                    glm::vec2 size) {
        auto* object = engine::GameObject::Create(name, parent->transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return object;
    }
    static engine::GameObject* FullScreen(const char* name, engine::GameObject* parent) {
        return Rect(name, parent, {0, 0}, {1080, 1920});
    }
    // A button a tap can reach: a rectangle with an image.
    static engine::Button* Button(const char* name, engine::GameObject* parent, glm::vec2 position) {
        auto* object = Rect(name, parent, position, {400, 150});
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }
    // Taps one after the other, as a finger would, and lets each land.
    void TapAll(std::initializer_list<const char*> paths) {
        for (const char* path : paths) {
            ASSERT_TRUE(engine::TestInput::Tap(path)) << path;
            while (engine::TestInput::pending() > 0) Tick();
        }
    }

    // Activates the boot object and lets remote configuration answer: the managers up to the UI
    // manager are initialised, the screens registered.
    void Boot() {
        root->SetActive(true);
        sdk::RemoteConfig::Current().SetScript({.serverValues = {{"ConfigID", "screens"}}});
        RCManager::Initialize();
        Tick(3);
        ASSERT_NE(GameManager::UIManager(), nullptr);
    }

    // The session in force: its level index and id.
    void SetSession(int levelIndex, LevelIDs id = LevelIDs::Ia) {
        session = PrivateSessionData::Build(levelIndex, LevelData("", 0, id, MiniGameTypes::Tinder), nullptr);
        if (!LevelEvents::Session())
            LevelEvents::PublishSession(
                SessionData([this] { return session ? &*session : nullptr; }, [] { return 3; }));
    }

    static std::shared_ptr<const engine::AnimatorController> Controller(const char* name) {
        return engine::AnimatorController::LoadFile(
            (engine::AssetCatalog::ContentRootPath() / "animators" / (std::string(name) + ".json")).string());
    }

    static std::size_t Events(const char* name) {
        return sdk::Recorder::Current().Count("app_backend", "logEvent", name);
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* ui = nullptr;
    std::optional<PrivateSessionData> session;
};

}  // namespace game::testing
