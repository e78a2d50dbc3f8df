/*
 * Plays clips on audio sources in a headless runtime and checks when a source stops counting as
 * playing. No sound is needed: a test starts a source, moves the clock on by whole frames and asks
 * again, mostly one frame before the expected end and at the end itself. The tests also cover what
 * pitch, looping, time scale, one-shots and enabling do to that end.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

// Quarter-second frames keep the clock exact, so "has the clip ended" has one right answer.
constexpr double kStep = 0.25;

class AudioSourceTest : public testing::HeadlessRuntime {
  protected:
    AudioSource* MakeSource(float clipLength = 1) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = AudioClip::Create("Pop", clipLength);
        return source;
    }
    // The cast drops any remainder, so `s` should be a multiple of kStep: 1.75 runs 7 frames,
    // while 0.3 would run just one.
    void Seconds(double s) { Tick(static_cast<int>(s / kStep), kStep); }
};

struct PlayCase {
    float pitch;
    bool loop;
    double stillPlayingAt;
    double stoppedAt;  // < 0: never
};

// A one-second clip lasts 1 / |pitch| seconds: 0.5 at pitch 2, 2 at pitch 0.5, and 1 at pitch -1,
// as the sign does not matter. At pitch 0 it never advances and so never ends.
TEST_F(AudioSourceTest, AClipPlaysForItsLengthScaledByPitchUnlessItLoops) {
    const PlayCase cases[] = {
        {1, false, 0.75, 1},  {2, false, 0.25, 0.5}, {0.5f, false, 1.75, 2},
        {-1, false, 0.75, 1}, {1, true, 10, -1},     {0, false, 10, -1},
    };
    for (const PlayCase& c : cases) {
        AudioSource* source = MakeSource();
        source->set_pitch(c.pitch);
        source->set_loop(c.loop);
        source->Play();
        Seconds(c.stillPlayingAt);
        EXPECT_TRUE(source->isPlaying()) << "pitch " << c.pitch << " loop " << c.loop;
        if (c.stoppedAt >= 0) {
            // The clock already stands at stillPlayingAt, so only the difference is added.
            Seconds(c.stoppedAt - c.stillPlayingAt);
            EXPECT_FALSE(source->isPlaying()) << "pitch " << c.pitch;
        }
    }
}

TEST_F(AudioSourceTest, APitchChangeWhilePlayingOnlyStretchesTheRest) {
    AudioSource* source = MakeSource(1);
    source->Play();
    Seconds(0.5);
    source->set_pitch(0.5f);  // half the clip left, now at half speed: one more second
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    Seconds(0.75);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.25);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, EndingALoopPlaysOutTheCurrentRound) {
    AudioSource* source = MakeSource(1);
    source->set_loop(true);
    source->Play();
    Seconds(2.25);
    source->set_loop(false);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    Seconds(0.5);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.25);
    EXPECT_FALSE(source->isPlaying());
}

// At time scale 0 scaled time stands still, so the clip can end only if the source runs on
// unscaled time.
TEST_F(AudioSourceTest, SoundIgnoresTheTimeScale) {
    AudioSource* source = MakeSource(1);
    Time::SetTimeScale(0);
    source->Play();
    Seconds(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopWithoutChangingTheClipAndStopEndsAll) {
    AudioSource* source = MakeSource(1);
    auto chime = AudioClip::Create("Chime", 2);
    source->PlayOneShot(chime, 0.5f);
    EXPECT_EQ(source->clip->name(), "Pop");
    EXPECT_TRUE(source->isPlaying());
    // The two-second chime is still active here, although the source's own one-second clip would
    // have ended.
    Seconds(1.75);
    ASSERT_EQ(source->activeOneShots().size(), 1u);
    EXPECT_EQ(source->activeOneShots()[0].volumeScale, 0.5f);
    Seconds(0.25);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->PlayOneShot(chime);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->activeOneShots().empty());

    // A null clip is reported with the object's name and starts nothing.
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "Speaker"));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OnlyAnEnabledSourcePlaysAndDisablingStopsIt) {
    AudioSource* source = MakeSource(5);
    source->Play();
    source->set_enabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log().Count(LogType::Warning), 1u);

    source->playOnAwake = true;
    source->set_enabled(true);  // play-on-start plays the clip when the source becomes enabled
    EXPECT_TRUE(source->isPlaying());
    source->playOnAwake = false;
    // Deactivating the object stops the sound too, and without playOnAwake reactivation does not
    // bring it back.
    source->gameObject()->SetActive(false);
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeStaysWithinZeroAndOne) {
    AudioSource* source = MakeSource();
    for (auto [in, out] : {std::pair{0.5f, 0.5f}, std::pair{2.f, 1.f}, std::pair{-1.f, 0.f}}) {
        source->set_volume(in);
        EXPECT_EQ(source->volume(), out) << in;
    }
}

}  // namespace
}  // namespace engine
