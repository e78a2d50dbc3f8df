/*
 * Turns static play and stop requests into work on a fixed pool of audio sources. A play request
 * goes from the static front to the instance, passes the sound setting and clip checks, and
 * reaches ChooseSource, which prepares a source that the caller then starts. Timed playback is a
 * routine that reserves one source through its IsPlayingSequence flag, while the manager's
 * _isPlayingSequence keeps a second routine from starting. Initialize must run first, since it
 * fills the clip table and the pool and registers the instance.
 */
#include "core/sound/sound_manager.h"

#include <string>

#include "core/data/game_data_manager.h"
#include "core/utils/coroutine_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

namespace game {

namespace {
struct SoundManagerStatics {
    engine::Ref<SoundManager> instance;
};

// Sound assets are known by address only: until the engine catalogues audio, a listed clip is made
// from its address with this length, so that a played source counts as busy for a moment.
constexpr float kListedClipSeconds = 1;

std::string Describe(SoundTypes soundType) {
    return "sound type " + std::to_string(static_cast<int>(soundType));
}
}  // namespace

void SoundManager::Initialize(const SoundManagerSoundsList& list) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    clips.reserve(list.AudioClips().size());
    // An empty address becomes a null entry instead of being skipped, so positions keep matching
    // SoundTypes: with the addresses a, empty, c, type 2 still finds c at index 2.
    for (const std::string& address : list.AudioClips())
        clips.push_back(address.empty() ? nullptr : engine::AudioClip::Create(address, kListedClipSeconds));
    Initialize(std::move(clips));
}

void SoundManager::Initialize(std::vector<std::shared_ptr<engine::AudioClip>> clips) {
    // Timed playback and fades refer into the pool, so it is built exactly once.
    if (!_pool.empty()) {
        engine::Debug::LogError("SoundManager.Initialize: already initialised; the pool stays as it is");
        return;
    }
    // Set only after the check above, so a rejected second call changes neither the instance nor
    // the clips.
    engine::StaticState<SoundManagerStatics>().instance = this;
    _clips = std::move(clips);
    if (maxSoundPlaySimultaneously < 1) {
        engine::Debug::LogError("SoundManager: maxSoundPlaySimultaneously is " +
                                std::to_string(maxSoundPlaySimultaneously) + "; a pool of 1 source is used");
        // From here on the pool holds at least one source, which ChooseSource needs for its
        // fallback to index 0.
        maxSoundPlaySimultaneously = 1;
    }
    for (int i = 0; i < maxSoundPlaySimultaneously; ++i) gameObject()->AddComponent<engine::AudioSource>();
    const std::vector<engine::AudioSource*> sources = gameObject()->GetComponents<engine::AudioSource>();
    _pool.reserve(static_cast<std::size_t>(maxSoundPlaySimultaneously));
    for (std::size_t i = 0; i < static_cast<std::size_t>(maxSoundPlaySimultaneously); ++i) {
        engine::AudioSource* source = sources[i];
        source->playOnAwake = false;
        source->priority = static_cast<int>(i);
        source->set_volume(defaultMasterVolume);
        _pool.emplace_back(source);
    }
}

// Null until a manager has been initialised, so the static front tests it at each call.
SoundManager* SoundManager::Instance() {
    return engine::StaticState<SoundManagerStatics>().instance.get();
}

bool SoundManager::SoundEnabled() {
    return GameDataManager::IsSoundEnabled();
}

// ---- static front ----

void SoundManager::ActivateSound(bool value) {
    if (SoundManager* m = Instance()) m->DoActivateSound(value);
}

void SoundManager::PlayOneShot(SoundTypes soundType, float pitchValue, bool playSimultaneously,
                               bool playInLoop, float volumeMultiplier) {
    if (SoundManager* m = Instance())
        m->DoPlay(soundType, pitchValue, playSimultaneously, playInLoop, volumeMultiplier);
}

void SoundManager::PlayOneShotWithRandomPitch(SoundTypes soundType, float minPitchValue, float maxPitchValue,
                                              bool playSimultaneously, bool playInLoop,
                                              float volumeMultiplier) {
    // The pitch is drawn once per request, so a looping sound repeats at the same pitch.
    if (SoundManager* m = Instance())
        m->DoPlay(soundType, engine::Random::Range(minPitchValue, maxPitchValue), playSimultaneously,
                  playInLoop, volumeMultiplier);
}

void SoundManager::PlayWithFadeIn(SoundTypes soundType, float pitchValue, bool playSimultaneously,
                                  bool playInLoop, float fadeInDuration, float fadeToValue) {
    if (SoundManager* m = Instance())
        m->DoPlayWithFadeIn(soundType, pitchValue, playSimultaneously, playInLoop, fadeInDuration,
                            fadeToValue);
}

void SoundManager::PlayForAWhile(SoundTypes soundType, float duration, float frequency,
                                 bool playSimultaneously, bool randomPitch,
                                 std::function<bool()> interruptCondition) {
    if (SoundManager* m = Instance())
        m->DoPlayForAWhile(soundType, duration, frequency, playSimultaneously, randomPitch,
                           std::move(interruptCondition));
}

void SoundManager::UpdateContinuousSoundPitchAndVolume(SoundTypes soundType, float pitch,
                                                       float volumeMultiplier) {
    if (SoundManager* m = Instance())
        m->DoUpdateContinuousSoundPitchAndVolume(soundType, pitch, volumeMultiplier);
}

void SoundManager::StopSound(SoundTypes soundType, bool fadeOut, float fadeDuration) {
    if (SoundManager* m = Instance()) m->DoStopSound(soundType, fadeOut, fadeDuration);
}

void SoundManager::StopAll(bool fadeOut, float fadeDuration) {
    if (SoundManager* m = Instance()) m->DoStopAll(fadeOut, fadeDuration);
}

// ---- the work ----

const std::shared_ptr<engine::AudioClip>* SoundManager::ClipFor(SoundTypes soundType) const {
    // A negative type becomes a huge index in this conversion, so the one bound check rejects it
    // along with values past the end of the table.
    const auto index = static_cast<std::size_t>(soundType);
    if (index < _clips.size() && _clips[index]) return &_clips[index];
    engine::Debug::LogError("SoundManager: " + Describe(soundType) + " has no clip in the sound list");
    return nullptr;
}

// Clearing the flag is how a running TimedPlayback learns that it has lost its source: it sees
// this at its next turn and ends without touching the source again.
void SoundManager::StopAllSourcesAndReservations() {
    for (PooledAudioSource& source : _pool) {
        source.Stop();
        source.IsPlayingSequence = false;
    }
}

// Loads a source with the sound and returns its index; the caller starts it. The caller must have
// passed ClipFor, because _clips is indexed here without a check, and the pool must not be empty.
// The search falls back in steps: an idle unreserved source, one whose last sound was this type,
// an unreserved one, then index 0. With three sources, 0 and 1 playing and 2 idle gives 2; all
// three playing, with this type only on 1, gives 1 and cuts that sound short.
std::size_t SoundManager::ChooseSource(SoundTypes soundType, float pitch, bool playSimultaneously, bool loop,
                                       float volumeMultiplier) {
    if (!playSimultaneously) StopAllSourcesAndReservations();
    // Gives the first matching index, or the pool size for no match, which the steps below test
    // for.
    auto first = [this](auto&& matches) {
        for (std::size_t i = 0; i < _pool.size(); ++i)
            if (matches(_pool[i])) return i;
        return _pool.size();
    };
    std::size_t chosen = first([](const PooledAudioSource& s) {
        return !s.IsPlayingSequence && !(s.Source() && s.Source()->isPlaying());
    });
    if (chosen == _pool.size())
        chosen = first([soundType](const PooledAudioSource& s) { return s.currentSound == soundType; });
    if (chosen == _pool.size())
        chosen = first([](const PooledAudioSource& s) { return !s.IsPlayingSequence; });
    // Reached only when every source is reserved for another type; with one timed playback at a
    // time, that means a pool of one.
    if (chosen == _pool.size()) chosen = 0;

    PooledAudioSource& source = _pool[chosen];
    // Clears the previous sound before the new one is loaded. The reset does not cover the volume,
    // hence the explicit value below.
    source.Reset();
    if (engine::AudioSource* audio = source.Source()) {
        audio->set_volume(defaultMasterVolume * volumeMultiplier);
        audio->clip = _clips[static_cast<std::size_t>(soundType)];
        audio->set_pitch(pitch);
        audio->set_loop(loop);
    }
    // Kept after the sound ends, so later searches by type can also match an idle source.
    source.currentSound = soundType;
    return chosen;
}

void SoundManager::DoActivateSound(bool value) {
    // The sound setting is not consulted here: the switch is reported after it is stored, so such
    // a check would already read off and leave the sounds running.
    if (!value) StopAllSourcesAndReservations();
}

void SoundManager::DoPlay(SoundTypes soundType, float pitch, bool playSimultaneously, bool loop,
                          float volumeMultiplier) {
    // ClipFor comes before ChooseSource, so a sound without a clip neither stops other sounds nor
    // takes a source.
    if (!SoundEnabled() || _pool.empty() || !ClipFor(soundType)) return;
    _pool[ChooseSource(soundType, pitch, playSimultaneously, loop, volumeMultiplier)].Play();
}

void SoundManager::DoPlayWithFadeIn(SoundTypes soundType, float pitch, bool playSimultaneously, bool loop,
                                    float fadeInDuration, float fadeToValue) {
    if (!SoundEnabled() || _pool.empty() || !ClipFor(soundType)) return;
    // The multiplier 0 keeps the source silent until the fade raises it. The fade ends at
    // fadeToValue itself, not scaled by defaultMasterVolume.
    _pool[ChooseSource(soundType, pitch, playSimultaneously, loop, 0)].Play(true, fadeInDuration,
                                                                            fadeToValue);
}

void SoundManager::DoPlayForAWhile(SoundTypes soundType, float duration, float frequency,
                                   bool playSimultaneously, bool randomPitch,
                                   std::function<bool()> interruptCondition) {
    // After a stop-all, _isPlayingSequence stays set until the routine wakes and ends, so a
    // request made in that gap is ignored as well.
    if (!SoundEnabled() || _pool.empty() || _isPlayingSequence) return;
    // Without a positive step the counted time would never pass the duration.
    if (!(frequency > 0)) {
        engine::Debug::LogError("SoundManager.PlayForAWhile: frequency must be above 0, got " +
                                std::to_string(frequency) + "; nothing plays");
        return;
    }
    if (!ClipFor(soundType)) return;
    StartCoroutine(TimedPlayback(soundType, duration, frequency, playSimultaneously, randomPitch,
                                 std::move(interruptCondition)));
}

// Replays the clip on one source and counts nominal steps, not measured time. The count is
// compared after the wait, so the last sound gets its full interval too: with duration 1 and
// frequency 0.5 the count reads 0.5, 1 and 1.5, and the sound plays three times. The parameters
// are taken by value because the routine still uses them after its caller has returned.
engine::Routine SoundManager::TimedPlayback(SoundTypes soundType, float duration, float frequency,
                                            bool playSimultaneously, bool randomPitch,
                                            std::function<bool()> interruptCondition) {
    // Reserving inside the routine (which runs at once up to its first wait) leaves nothing reserved
    // when the routine cannot start on an inactive object.
    PooledAudioSource& source = _pool[ChooseSource(soundType, 1, playSimultaneously, false, 1)];
    // The reference stays valid across the waits only because the pool is never resized once
    // built.
    source.IsPlayingSequence = true;
    _isPlayingSequence = true;
    _sequenceElapsed = 0;
    for (;;) {
        // A stop-all has already stopped the source and may have given it to another sound since:
        // the sequence only ends, it must not stop that sound.
        if (!source.IsPlayingSequence) break;
        // Asked before each play, the first included, so a condition that already holds means no
        // sound at all.
        if (interruptCondition && interruptCondition()) {
            source.Stop();
            break;
        }
        source.Play(false, PooledAudioSource::kDefaultFadeDuration, PooledAudioSource::kDefaultFadeValue,
                    randomPitch);
        _sequenceElapsed += frequency;
        co_await CoroutineManager::WaitForSecondsCoroutine(frequency);
        co_await engine::Wait::NextFrame();
        if (_sequenceElapsed > duration) break;
    }
    // Each way out of the loop comes through here; a flag left set would keep the source reserved
    // or block later timed playback.
    source.IsPlayingSequence = false;
    _isPlayingSequence = false;
}

void SoundManager::DoUpdateContinuousSoundPitchAndVolume(SoundTypes soundType, float pitch,
                                                         float volumeMultiplier) {
    if (!SoundEnabled()) return;
    for (PooledAudioSource& source : _pool) {
        engine::AudioSource* audio = source.Source();
        if (source.currentSound != soundType || !audio) continue;
        audio->set_pitch(pitch);
        // The factor applies to the current volume, so repeated calls compound: two calls with 0.5
        // take a volume of 1 to 0.25.
        audio->set_volume(audio->volume() * volumeMultiplier);
    }
}

void SoundManager::DoStopSound(SoundTypes soundType, bool fadeOut, float fadeDuration) {
    if (!SoundEnabled()) return;
    for (PooledAudioSource& source : _pool)
        if (source.currentSound == soundType) source.Stop(fadeOut, fadeDuration);
}

void SoundManager::DoStopAll(bool fadeOut, float fadeDuration) {
    if (!SoundEnabled()) return;
    for (PooledAudioSource& source : _pool) source.Stop(fadeOut, fadeDuration);
}

}  // namespace game
