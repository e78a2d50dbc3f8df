#pragma once
// The swipe-sorting game on the real main scene: booted with a level order of its levels, its
// warm-up painted, its swipes made through the touch input as a thumb makes them.
#include <string>

#include "engine/render/screen.h"
#include "engine/ui/test_input.h"
#include "minigames/tinder/tinder_minigame_manager.h"
#include "services/remotevalues/rc_client_setup.h"
#include "tests/screens/second_chance/second_chance_flow.h"

namespace game::testing {

class TinderStage : public SecondChanceFlow {
  protected:
    static constexpr const char* kTinderLevels = R"("Oa","Ob","Oc")";
    // The first level's queue: right, left, up.
    static constexpr TinderChoices kFirstQueue[] = {TinderChoices::Right, TinderChoices::Left,
                                                    TinderChoices::Up};

    // Boots with this level order (and these remote values, applied to the game's settings as the
    // telemetry layer has them applied) until the game is active.
    Tinder_MinigameManager* Boot(std::string order = kTinderLevels, sdk::RemoteValues values = {}) {
        sdk::RemoteConfigScript script;
        script.latency = {3, 0};
        script.serverValues = std::move(values);
        script.serverValues["LevelOrder"] = std::move(order);
        sdk::RemoteConfig::Current().SetScript(std::move(script));
        LoadMainScene();
        RCManager::Initialize(std::make_shared<RCClientSetup>());
        return WaitForGame();
    }
    Tinder_MinigameManager* WaitForGame() {
        TickUntil([&] {
            game = dynamic_cast<Tinder_MinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
            return game && game->gameObject()->activeInHierarchy() && Writing() && Writing()->Initialized();
        });
        return game && Writing() && Writing()->Initialized() ? game : nullptr;
    }

    Tinder_Gameplay* Gameplay() const { return game ? game->Gameplay() : nullptr; }
    WritingController* Writing() const {
        return Gameplay() ? Gameplay()->CurrentWritingController() : nullptr;
    }
    Tinder_Level* Level() const { return Gameplay() ? Gameplay()->CurrentLevel() : nullptr; }

    // Paints the whole paper, waits for the queue and the signs, and lifts a finger once: from then
    // on the swipes count.
    bool ReachSwipes() {
        engine::PaintCanvas* paper = Writing()->_canvas.get();
        paper->surface().Fill(engine::Rgba8{20, 40, 160, 255});
        if (!TickUntil([&] { return Gameplay()->ReleaseInputHold(); }, 60 * 10)) return false;
        Tick(20);
        engine::TestInput::TapAt(Start());
        Settle();
        return !Gameplay()->ReleaseInputHold() && !Gameplay()->_inputs->inputDisabled;
    }

    static glm::vec2 Start() { return {engine::Screen::width() / 2.0f, engine::Screen::height() * 0.2f}; }
    static float Unit() { return engine::Screen::width() / 6.0f; }
    static glm::vec2 Towards(TinderChoices choice, float units) {
        switch (choice) {
            case TinderChoices::Right:
                return {units * Unit(), 0};
            case TinderChoices::Left:
                return {-units * Unit(), 0};
            default:
                return {0, units * Unit()};
        }
    }
    void Settle() {
        while (engine::TestInput::pending() > 0) Tick();
    }
    // A swipe of `delta` pixels from the start point; `release` false keeps the finger down at its end.
    void Swipe(glm::vec2 delta, bool release = true) {
        engine::TestInput::Press(0, Start());
        for (int step = 1; step <= 6; ++step) engine::TestInput::Move(0, Start() + delta * (step / 6.0f));
        if (release) engine::TestInput::Release(0);
        Settle();
    }
    // Sorts the current character the way it should go and waits until the next one may be swiped.
    void SortRightly() {
        Tinder_Char* current = Level()->CurrentChar();
        Swipe(Towards(current->CorrectChoice(), 1));
        TickUntil([&] { return Level()->CurrentChar() != current && !Gameplay()->_inputs->inputDisabled; },
                  60 * 4);
    }

    Tinder_MinigameManager* game = nullptr;
};

}  // namespace game::testing
