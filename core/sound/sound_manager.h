#pragma once
// Plays the game's short sound effects through a small, fixed pool of audio sources on its own
// object. Requests are ignored unless the game-wide sound switch and the player's sound setting are
// both on; switching sound off through the sound button stops everything in any case.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/template_lists.h"
#include "core/sound/pooled_audio_source.h"
#include "core/sound/sound_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

class SoundManager : public engine::Behaviour {
  public:
    // Authored.
    int maxSoundPlaySimultaneously = 3;  // pool size, at least 1
    float defaultMasterVolume = 1;

    // Builds the clip table and the pool, and becomes the instance. Called once at start-up.
    void Initialize(const SoundManagerSoundsList& list);
    // The same from clips in sound-type order (a null entry is a sound without a clip).
    void Initialize(std::vector<std::shared_ptr<engine::AudioClip>> clips);
    static SoundManager* Instance();

    // The static operations forward to the instance and do nothing without one.

    // false stops every source at once and ends timed playback, whatever the settings; true does nothing.
    static void ActivateSound(bool value);
    static void PlayOneShot(SoundTypes soundType, float pitchValue = 1, bool playSimultaneously = true,
                            bool playInLoop = false, float volumeMultiplier = 1);
    static void PlayOneShotWithRandomPitch(SoundTypes soundType, float minPitchValue, float maxPitchValue,
                                           bool playSimultaneously = true, bool playInLoop = false,
                                           float volumeMultiplier = 1);
    static void PlayWithFadeIn(SoundTypes soundType, float pitchValue = 1, bool playSimultaneously = true,
                               bool playInLoop = false,
                               float fadeInDuration = PooledAudioSource::kDefaultFadeDuration,
                               float fadeToValue = PooledAudioSource::kDefaultFadeValue);
    // Plays the sound every `frequency` seconds (and a frame) until more than `duration` seconds have
    // been counted, on one reserved source. One timed playback at a time; a second is ignored.
    static void PlayForAWhile(SoundTypes soundType, float duration, float frequency,
                              bool playSimultaneously = true, bool randomPitch = false,
                              std::function<bool()> interruptCondition = {});
    // Sources playing the type get the pitch, and their current volume multiplied by `volumeMultiplier`.
    static void UpdateContinuousSoundPitchAndVolume(SoundTypes soundType, float pitch,
                                                    float volumeMultiplier);
    static void StopSound(SoundTypes soundType, bool fadeOut = false,
                          float fadeDuration = PooledAudioSource::kDefaultFadeDuration);
    static void StopAll(bool fadeOut = false, float fadeDuration = PooledAudioSource::kDefaultFadeDuration);

    const std::vector<PooledAudioSource>& Pool() const { return _pool; }

  private:
    static bool SoundEnabled();
    const std::shared_ptr<engine::AudioClip>* ClipFor(SoundTypes soundType) const;
    std::size_t ChooseSource(SoundTypes soundType, float pitch, bool playSimultaneously, bool loop,
                             float volumeMultiplier);
    void StopAllSourcesAndReservations();

    void DoActivateSound(bool value);
    void DoPlay(SoundTypes soundType, float pitch, bool playSimultaneously, bool loop,
                float volumeMultiplier);
    void DoPlayWithFadeIn(SoundTypes soundType, float pitch, bool playSimultaneously, bool loop,
                          float fadeInDuration, float fadeToValue);
    void DoPlayForAWhile(SoundTypes soundType, float duration, float frequency, bool playSimultaneously,
                         bool randomPitch, std::function<bool()> interruptCondition);
    engine::Routine TimedPlayback(SoundTypes soundType, float duration, float frequency,
                                  bool playSimultaneously, bool randomPitch,
                                  std::function<bool()> interruptCondition);
    void DoUpdateContinuousSoundPitchAndVolume(SoundTypes soundType, float pitch, float volumeMultiplier);
    void DoStopSound(SoundTypes soundType, bool fadeOut, float fadeDuration);
    void DoStopAll(bool fadeOut, float fadeDuration);

    std::vector<std::shared_ptr<engine::AudioClip>> _clips;  // indexed by SoundTypes
    std::vector<PooledAudioSource> _pool;                    // fixed once built
    bool _isPlayingSequence = false;
    float _sequenceElapsed = 0;
};

}  // namespace game
