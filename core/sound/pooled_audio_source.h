#pragma once
// One audio source of the sound manager's fixed pool, with the sound last put on it, whether timed
// playback has reserved it, and its volume fade.
#include <memory>

#include "core/sound/sound_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace game {

class PooledAudioSource {
  public:
    static constexpr float kDefaultFadeDuration = 0.25f;
    static constexpr float kDefaultFadeValue = 0.75f;

    explicit PooledAudioSource(engine::AudioSource* source) : _source(source) {}

    engine::AudioSource* Source() const { return _source.get(); }

    // Starts the source's clip; with `fadein` from volume 0 up to `toFadeValue` over `fadeDuration`
    // seconds; with `randomPitch` at a pitch drawn from 0.8 to 1.2.
    void Play(bool fadein = false, float fadeDuration = kDefaultFadeDuration,
              float toFadeValue = kDefaultFadeValue, bool randomPitch = false);
    // The same for a clip played once on top of what the source plays.
    void PlayOneShot(std::shared_ptr<engine::AudioClip> clip, bool fadein = false,
                     float fadeDuration = kDefaultFadeDuration, float toFadeValue = kDefaultFadeValue);
    // With `fadeout` the volume falls from 0.6 to 0 over `fadeDuration` seconds before the reset.
    void Stop(bool fadeout = false, float fadeDuration = kDefaultFadeDuration);
    // Loop off, no clip, pitch 1, stopped.
    void Reset();

    bool IsPlayingSequence = false;
    SoundTypes currentSound = SoundTypes::PopIt;

  private:
    void CancelFade();
    void Fade(float from, float to, float duration, bool resetAtEnd);

    engine::Ref<engine::AudioSource> _source;
    engine::TweenDescriptor _volumeTween;
};

}  // namespace game
