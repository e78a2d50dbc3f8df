/*
 * Plays and stops one pooled source and runs its volume fades. Play, PlayOneShot and a fading Stop
 * first cancel the fade in progress, because a single descriptor tracks the tween. A fade-out ends
 * by resetting the source, so a sound is cleared only once it has faded.
 */
#include "core/sound/pooled_audio_source.h"

#include "engine/core/gameobject.h"
#include "engine/core/random.h"

namespace game {

namespace {
constexpr float kMinRandomPitch = 0.8f;
constexpr float kMaxRandomPitch = 1.2f;
constexpr float kFadeOutStartVolume = 0.6f;

// Takes the bare source so that a fade's completion can call it without the wrapper. Volume is
// left as it is; whoever uses the source next sets it.
void ResetSource(engine::AudioSource* source) {
    if (!source) return;
    source->set_loop(false);
    source->clip.reset();
    source->set_pitch(1);
    source->Stop();
}
}  // namespace

void PooledAudioSource::Play(bool fadein, float fadeDuration, float toFadeValue, bool randomPitch) {
    engine::AudioSource* source = _source.get();
    if (!source) return;
    // A fade-out still running would keep lowering the volume and, at its end, reset the source
    // under the new sound.
    CancelFade();
    if (randomPitch) source->set_pitch(engine::Random::Range(kMinRandomPitch, kMaxRandomPitch));
    if (fadein) source->set_volume(0);
    source->Play();
    if (fadein) Fade(0, toFadeValue, fadeDuration, false);
}

void PooledAudioSource::PlayOneShot(std::shared_ptr<engine::AudioClip> clip, bool fadein, float fadeDuration,
                                    float toFadeValue) {
    engine::AudioSource* source = _source.get();
    if (!source) return;
    CancelFade();
    if (fadein) source->set_volume(0);
    source->PlayOneShot(std::move(clip));
    if (fadein) Fade(0, toFadeValue, fadeDuration, false);
}

void PooledAudioSource::Stop(bool fadeout, float fadeDuration) {
    if (!fadeout || !_source) {
        Reset();
        return;
    }
    CancelFade();
    // The fade starts at 0.6 whatever the present volume is.
    Fade(kFadeOutStartVolume, 0, fadeDuration, true);
}

void PooledAudioSource::Reset() {
    ResetSource(_source.get());
}

void PooledAudioSource::CancelFade() {
    if (engine::AudioSource* source = _source.get())
        engine::Tween::Cancel(source->gameObject(), _volumeTween);
    _volumeTween = {};
}

void PooledAudioSource::Fade(float from, float to, float duration, bool resetAtEnd) {
    engine::AudioSource* source = _source.get();
    if (!source) return;
    _volumeTween = engine::Tween::Value(source->gameObject(), from, to, duration);
    // The callbacks hold the source by handle, not this wrapper: the tween may outlive the manager
    // that owns the wrapper when only the manager component is destroyed.
    _volumeTween.SetOnUpdate([ref = _source](float volume) {
        if (engine::AudioSource* s = ref.get()) s->set_volume(volume);
    });
    if (resetAtEnd) _volumeTween.SetOnComplete([ref = _source] { ResetSource(ref.get()); });
}

}  // namespace game
