/*
 * Drives the sound manager through its static calls and reads the result from the audio sources in
 * its pool. A request passes the two sound switches, gets a source by a fixed order of preference,
 * and puts clip, pitch, loop and volume on it; fades and timed playback then advance with each
 * Tick. The switches and the current manager are shared static state, so tests that loop over
 * cases set them anew and destroy the old manager before making the next. MakeManager has to run
 * before any request, since it builds the pool.
 */
#include "core/sound/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::AudioSource;

// The numbers behind these types are 0, 1 and 14, which is how their clips appear in the expected
// lists.
constexpr SoundTypes A = SoundTypes::PopIt;
constexpr SoundTypes B = SoundTypes::PopSoap;
constexpr SoundTypes C = SoundTypes::Slice;

// Sound switched on both ways, and a sound manager whose clips are named after their type's number.
class SoundManagerTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        engine::GameObject::Create("GameData")->AddComponent<GameDataManager>()->Initialize();
        GameConfig::SetUseSound(true);
    }
    // Pool size and master volume are set before Initialize, which builds the pool from them. A
    // clipCount below the number of sound types leaves the higher types without a clip.
    SoundManager* MakeManager(int poolSize, float clipSeconds = 2, int clipCount = kSoundTypeCount) {
        std::vector<std::shared_ptr<AudioClip>> clips;
        // A clip's position in the list is its type's number, and its name repeats that number.
        for (int i = 0; i < clipCount; ++i)
            clips.push_back(AudioClip::Create(std::to_string(i), clipSeconds));
        manager = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        manager->maxSoundPlaySimultaneously = poolSize;
        manager->defaultMasterVolume = 0.5f;
        manager->Initialize(std::move(clips));
        return manager;
    }
    AudioSource* Source(std::size_t i) const { return manager->Pool()[i].Source(); }
    // What each pooled source plays: its clip's name, or "" when it is silent.
    std::vector<std::string> Playing() const {
        std::vector<std::string> out;
        for (const PooledAudioSource& s : manager->Pool())
            out.push_back(s.Source()->isPlaying() && s.Source()->clip ? s.Source()->clip->name() : "");
        return out;
    }
    static std::string Name(SoundTypes t) { return std::to_string(static_cast<int>(t)); }

    // The manager made last. Tests that destroy it in a loop leave this pointer stale until the
    // next MakeManager.
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, PoolIsBuiltOnTheManagersObject) {
    MakeManager(3);
    ASSERT_EQ(manager->Pool().size(), 3u);
    EXPECT_EQ(SoundManager::Instance(), manager);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Source(i)->priority, static_cast<int>(i));
        EXPECT_FALSE(Source(i)->playOnAwake);
        EXPECT_FLOAT_EQ(Source(i)->volume(), 0.5f);
    }
}

TEST_F(SoundManagerTest, PoolSizeBelowOneIsReportedAndOneSourceIsUsed) {
    // A size of 0 is raised to 1, so a request always finds a source; the error quotes the size
    // asked for.
    MakeManager(0);
    EXPECT_EQ(manager->Pool().size(), 1u);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "maxSoundPlaySimultaneously is 0"));
}

// The order of preference for a source: an idle one, then one playing the same type, then the
// first not held by timed playback, then the first of the pool. With two sources playing A and B,
// a second B goes to source 1, but C replaces A on source 0. If timed playback holds source 0, C
// goes to source 1 instead.
TEST_F(SoundManagerTest, SourceChoice) {
    enum Kind { Play, Timed, Wait };
    struct Step {
        Kind kind;
        SoundTypes type = A;
    };
    struct Case {
        const char* what;
        int pool;
        std::vector<Step> steps;
        std::vector<std::string> playing;
    } cases[] = {
        {"two requests use both sources", 2, {{Play, A}, {Play, B}}, {"0", "1"}},
        {"an idle source comes first", 3, {{Play, A}, {Play, B}}, {"0", "1", ""}},
        {"a finished source is idle again", 2, {{Play, A}, {Wait}, {Play, B}}, {"1", ""}},
        {"a third steals the source of its own type", 2, {{Play, A}, {Play, B}, {Play, B}}, {"0", "1"}},
        {"else the first unreserved source", 2, {{Play, A}, {Play, B}, {Play, C}}, {"14", "1"}},
        {"timed playback keeps its source", 2, {{Timed, A}, {Play, B}, {Play, C}}, {"0", "14"}},
        {"else the first of the pool", 1, {{Timed, A}, {Play, B}}, {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeManager(c.pool);
        for (const Step& step : c.steps) {
            if (step.kind == Play) SoundManager::PlayOneShot(step.type);
            if (step.kind == Timed) SoundManager::PlayForAWhile(step.type, 10, 0.25f);
            // Long enough for the two-second clip to end, which makes its source idle.
            if (step.kind == Wait) Tick(150);
        }
        EXPECT_EQ(Playing(), c.playing);
        // Static calls reach a single current manager, so the old one is removed, with a tick for
        // the destruction, before the next case makes its own.
        engine::Object::Destroy(manager->gameObject());
        Tick();
    }
}

TEST_F(SoundManagerTest, PlayPutsPitchLoopAndVolumeOnTheChosenSource) {
    MakeManager(2);
    SoundManager::PlayOneShot(B, 1.5f, true, true, 0.5f);
    EXPECT_FLOAT_EQ(Source(0)->pitch(), 1.5f);
    EXPECT_TRUE(Source(0)->loop());
    // The master volume of 0.5 times the requested 0.5.
    EXPECT_FLOAT_EQ(Source(0)->volume(), 0.25f);
    EXPECT_EQ(manager->Pool()[0].currentSound, B);
}

TEST_F(SoundManagerTest, NotPlayingSimultaneouslyStopsEveryOtherSource) {
    MakeManager(3);
    SoundManager::PlayOneShot(A);
    SoundManager::PlayOneShot(B);
    // The third argument asks for the other sources to be stopped. That happens before a source is
    // chosen: otherwise C would have gone to the idle source 2 and not to source 0.
    SoundManager::PlayOneShot(C, 1, false);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"14", "", ""}));
}

TEST_F(SoundManagerTest, SoundOffIgnoresEveryRequestButTheSoundButtonsStopAll) {
    struct Case {
        const char* what;
        void (*switchOff)();
    } cases[] = {
        {"game-wide switch off", [] { GameConfig::SetUseSound(false); }},
        {"player's setting off", [] { GameDataManager::SetSoundEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left one of the two switches off, so both are set again.
        GameConfig::SetUseSound(true);
        GameDataManager::SetSoundEnabled(true);
        MakeManager(3);
        SoundManager::PlayOneShot(A, 1, true, false, 1);
        SoundManager::PlayOneShot(B, 1, true, false, 1);
        c.switchOff();

        // Source 2 is idle, so a play that got through would show up there. An update that got
        // through would change the pitch of source 0, and a stop would empty the list.
        SoundManager::PlayOneShot(C);
        SoundManager::PlayOneShotWithRandomPitch(C, 0.9f, 1.1f);
        SoundManager::PlayWithFadeIn(C);
        SoundManager::PlayForAWhile(C, 1, 0.25f);
        SoundManager::UpdateContinuousSoundPitchAndVolume(A, 2, 0.1f);
        SoundManager::StopSound(A);
        SoundManager::StopAll();
        EXPECT_EQ(Playing(), (std::vector<std::string>{"0", "1", ""}));
        EXPECT_FLOAT_EQ(Source(0)->pitch(), 1);

        // Only the call with false acts, and it does so although sound is already switched off;
        // the other stop calls above were ignored in that state.
        SoundManager::ActivateSound(true);
        EXPECT_EQ(Playing(), (std::vector<std::string>{"0", "1", ""}));
        SoundManager::ActivateSound(false);
        EXPECT_EQ(Playing(), (std::vector<std::string>{"", "", ""}));
        engine::Object::Destroy(manager->gameObject());
        Tick();
    }
}

TEST_F(SoundManagerTest, SoundButtonOffStopsAllSources) {
    MakeManager(2);
    SoundManager::PlayOneShot(A);
    SoundManager::PlayOneShot(B);
    GameDataManager::OnSoundButtonClicked();
    EXPECT_FALSE(GameDataManager::IsSoundEnabled());
    EXPECT_EQ(Playing(), (std::vector<std::string>{"", ""}));
}

TEST_F(SoundManagerTest, SoundWithoutClipIsReportedAndChangesNothing) {
    // Five clips cover types 0 to 4, so type 14 has none. The clip is checked before other sources
    // are stopped, or this request would silence A.
    MakeManager(2, 2, 5);
    SoundManager::PlayOneShot(A);
    SoundManager::PlayOneShot(C, 1, false);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "sound type 14 has no clip"));
    EXPECT_EQ(Playing(), (std::vector<std::string>{"0", ""}));
}

TEST_F(SoundManagerTest, FadeInRaisesTheVolumeAndFadeOutEndsInAReset) {
    MakeManager(2);
    // Fades in over half a second to 0.8. The end volume is taken as it is, not multiplied by the
    // master volume of 0.5 as in PlayOneShot.
    SoundManager::PlayWithFadeIn(A, 1, true, true, 0.5f, 0.8f);
    EXPECT_FLOAT_EQ(Source(0)->volume(), 0);
    EXPECT_TRUE(Source(0)->isPlaying());
    Tick(31);
    EXPECT_FLOAT_EQ(Source(0)->volume(), 0.8f);

    SoundManager::StopSound(A, true, 0.5f);
    Tick(2);
    EXPECT_TRUE(Source(0)->isPlaying()) << "still fading out";
    EXPECT_LT(Source(0)->volume(), 0.6f);
    // Runs past the end of the fade. The reset then stops the source, drops its clip and clears
    // the loop flag set by the play above.
    Tick(30);
    EXPECT_FALSE(Source(0)->isPlaying());
    EXPECT_EQ(Source(0)->clip, nullptr);
    EXPECT_FALSE(Source(0)->loop());
}

TEST_F(SoundManagerTest, NewPlayCancelsAFadeOutOfItsSource) {
    MakeManager(1);
    SoundManager::PlayOneShot(A);
    SoundManager::StopAll(true, 0.5f);
    SoundManager::PlayOneShot(B);
    // Goes well past the half-second fade but stays within B's two seconds. The volume of 0.5
    // shows that the cancelled fade no longer pulls it down.
    Tick(60);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"1"}))
        << "the old fade's reset must not stop the new sound";
    EXPECT_FLOAT_EQ(Source(0)->volume(), 0.5f);
}

// A continuous sound's volume follows the caller: each update scales the volume it has now.
TEST_F(SoundManagerTest, ContinuousUpdateSetsPitchAndMultipliesTheCurrentVolume) {
    MakeManager(2);
    SoundManager::PlayOneShot(A, 1, true, false, 0.8f);
    SoundManager::PlayOneShot(B);
    SoundManager::UpdateContinuousSoundPitchAndVolume(A, 1.3f, 0.5f);
    EXPECT_FLOAT_EQ(Source(0)->pitch(), 1.3f);
    EXPECT_FLOAT_EQ(Source(0)->volume(), 0.2f);  // master 0.5 x 0.8 when played, then x 0.5
    // The same arguments halve the volume again, from 0.2 to 0.1, so repeated calls add up. Source
    // 1 is untouched because the update looks for sources by sound type.
    SoundManager::UpdateContinuousSoundPitchAndVolume(A, 1.3f, 0.5f);
    EXPECT_FLOAT_EQ(Source(0)->volume(), 0.1f);
    EXPECT_FLOAT_EQ(Source(1)->pitch(), 1);
    EXPECT_FLOAT_EQ(Source(1)->volume(), 0.5f);
}

// Counts the plays of timed playback as the starts of a short clip, frame by frame.
class TimedPlaybackTest : public SoundManagerTest {
  protected:
    // Looks at the source once per tick, so a play has to last longer than a tick to be seen. A
    // play already running at the call is not counted; the caller adds it.
    int CountStarts(int frames) {
        int starts = 0;
        bool wasPlaying = Source(0)->isPlaying();
        float lastTime = Source(0)->time();
        for (int f = 0; f < frames; ++f) {
            Tick();
            const bool playing = Source(0)->isPlaying();
            // A clip restarted between two ticks never looks silent, but its time jumps back, say
            // from 0.04 to 0.01, and that counts as a start too.
            if (playing && (!wasPlaying || Source(0)->time() < lastTime)) ++starts;
            wasPlaying = playing;
            lastTime = Source(0)->time();
        }
        return starts;
    }
};

TEST_F(TimedPlaybackTest, OneSecondAtAQuarterPlaysFiveTimesThenReleasesItsSource) {
    MakeManager(1, 0.05f);
    SoundManager::PlayForAWhile(A, 1, 0.25f);
    EXPECT_TRUE(Source(0)->isPlaying());
    EXPECT_TRUE(manager->Pool()[0].IsPlayingSequence);
    // The plays fall at 0, 0.25, 0.5, 0.75 and 1 second. The first happens inside PlayForAWhile,
    // hence the added 1.
    const int starts = 1 + CountStarts(120);
    EXPECT_EQ(starts, 5);
    EXPECT_FALSE(manager->Pool()[0].IsPlayingSequence);

    SoundManager::PlayForAWhile(B, 0.1f, 0.25f);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"1"}))
        << "a finished timed playback lets the next one run";
}

TEST_F(TimedPlaybackTest, SecondTimedPlaybackWhileOneRunsIsIgnored) {
    MakeManager(2);
    SoundManager::PlayForAWhile(A, 1, 0.25f);
    // Ignored although source 1 is idle: the limit is one sequence per manager, not one per
    // source.
    SoundManager::PlayForAWhile(B, 1, 0.25f);
    Tick(30);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"0", ""}));
}

TEST_F(TimedPlaybackTest, StopOthersEndsTimedPlaybackWithoutSilencingTheNewSound) {
    MakeManager(2);
    SoundManager::PlayForAWhile(A, 10, 0.25f);
    // Stops A and takes over its source 0. If the old sequence lived on, its next step after 0.25
    // seconds would put A back over B.
    SoundManager::PlayOneShot(B, 1, false);
    EXPECT_FALSE(manager->Pool()[0].IsPlayingSequence);
    Tick(40);  // past the timed playback's next step
    EXPECT_EQ(Playing(), (std::vector<std::string>{"1", ""}));
    SoundManager::PlayForAWhile(C, 1, 0.25f);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"1", "14"})) << "the ended sequence accepts a new one";
}

TEST_F(TimedPlaybackTest, SoundButtonOffEndsTimedPlayback) {
    MakeManager(1);
    SoundManager::PlayForAWhile(A, 10, 0.25f);
    SoundManager::ActivateSound(false);
    Tick(40);
    EXPECT_EQ(Playing(), (std::vector<std::string>{""}));
}

TEST_F(TimedPlaybackTest, InterruptStopsTheSourceAtOnce) {
    MakeManager(1);
    bool interrupt = false;
    SoundManager::PlayForAWhile(A, 10, 0.25f, true, false, [&] { return interrupt; });
    interrupt = true;
    // The callback is polled while time advances. A's clip lasts two seconds, so silence after 40
    // ticks means that the source was stopped, not just the sequence ended.
    Tick(40);
    EXPECT_EQ(Playing(), (std::vector<std::string>{""}));
    EXPECT_FALSE(manager->Pool()[0].IsPlayingSequence);
}

TEST_F(TimedPlaybackTest, FrequencyThatNeverAdvancesIsRefused) {
    MakeManager(1);
    // With steps of 0 the elapsed time would never reach the duration, so the request is refused
    // before anything plays.
    SoundManager::PlayForAWhile(A, 1, 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "frequency must be above 0"));
    EXPECT_EQ(Playing(), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace game
