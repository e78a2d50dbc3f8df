/*
 * Sends animation events to the trigger component by method name and checks what arrives in the
 * sound manager's pool. The event's argument is a sound type's number; a valid one starts that
 * type's clip, any other tested value only logs an error. The data manager, the sound switch and
 * an initialized sound manager have to be in place before an event is fired.
 */
#include "core/sound/trigger_sound_with_animator_event.h"

#include <gtest/gtest.h>

#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/methods.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class TriggerSoundWithAnimatorEventTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        engine::GameObject::Create("GameData")->AddComponent<GameDataManager>()->Initialize();
        GameConfig::SetUseSound(true);
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        // Gives every type a clip, so the errors counted below cannot come from a valid type
        // lacking one.
        for (int i = 0; i < kSoundTypeCount; ++i)
            clips.push_back(engine::AudioClip::Create(std::to_string(i), 2));
        manager = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        manager->Initialize(std::move(clips));
        auto* go = engine::GameObject::Create("Spinner");
        trigger = go->AddComponent<TriggerSoundWithAnimatorEvent>();
    }
    // What an animator does with an animation event: call the named method with its argument.
    void Fire(const engine::MethodArg& arg) {
        // The call itself must succeed even for a bad argument, which shows up in the log and not
        // in this result.
        EXPECT_TRUE(engine::MethodTable::Invoke(*trigger, "TriggerSound", arg));
    }
    SoundManager* manager = nullptr;
    TriggerSoundWithAnimatorEvent* trigger = nullptr;
};

TEST_F(TriggerSoundWithAnimatorEventTest, EventWithASoundNumberPlaysIt) {
    Fire(static_cast<int>(SoundTypes::FidgetSpinner));
    engine::AudioSource* source = manager->Pool()[0].Source();
    ASSERT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip->name(), "17");
}

TEST_F(TriggerSoundWithAnimatorEventTest, NumberThatIsNoSoundIsReported) {
    // A number too high, a negative one and an argument without a value each give one error, three
    // in all.
    for (const engine::MethodArg& arg : {engine::MethodArg{22}, engine::MethodArg{-1}, engine::MethodArg{}})
        Fire(arg);
    EXPECT_EQ(log().Count(engine::LogType::Error), 3u);
    for (const PooledAudioSource& s : manager->Pool()) EXPECT_FALSE(s.Source()->isPlaying());
}

}  // namespace
}  // namespace game
