/*
 * Models playback as arithmetic on the runtime's unscaled clock: a voice stores a position and the
 * moment it was taken, and queries derive the current position from those and the pitch. Nothing
 * ticks per frame, so a clip that has run out is noticed only when something asks. Pitch and loop
 * changes first fold the elapsed time into the voices through Rebase.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
double Now() {
    return Runtime::Current().time().unscaledTime;
}
}  // namespace

void AudioSource::set_volume(float volume) {
    // std::clamp would pass NaN through, so it is turned into silence first.
    volume_ = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
}

void AudioSource::set_pitch(float pitch) {
    // Must run before pitch_ changes, since PositionOf applies the current pitch to the whole time
    // since the last rebase. A 10 s clip played for 4 s at pitch 1 and then set to 2 is rebased to
    // 4 and needs 3 s more.
    Rebase();
    pitch_ = pitch;
}

void AudioSource::set_loop(bool loop) {
    Rebase();
    loop_ = loop;
}

double AudioSource::PositionOf(const Voice& voice) const {
    return voice.position + (Now() - voice.since) * std::fabs(static_cast<double>(pitch_));
}

bool AudioSource::Sounding(const Voice& voice, bool looping) const {
    return looping || PositionOf(voice) < static_cast<double>(voice.clip->length());
}

void AudioSource::Rebase() {
    const double now = Now();
    auto rebase = [&](Voice& v, bool looping) {
        double position = PositionOf(v);
        // A looping clip wraps, so turning the loop off later plays out the current round only.
        if (looping && v.clip->length() > 0)
            position = std::fmod(position, static_cast<double>(v.clip->length()));
        v.position = position;
        v.since = now;
    };
    if (playing_) rebase(main_, loop_);
    for (Voice& v : oneShots_) rebase(v, false);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource \"" + name() + "\": cannot play while disabled or inactive");
        return;
    }
    if (!clip) {
        Debug::LogWarning("AudioSource \"" + name() + "\": Play without a clip");
        playing_ = false;
        return;
    }
    // The voice holds its own pointer, so assigning `clip` later leaves the running sound alone.
    // One-shots already sounding go on.
    main_ = {clip, 1, 0, Now()};
    playing_ = true;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogError("AudioSource \"" + name() + "\": PlayOneShot without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource \"" + name() + "\": cannot play while disabled or inactive");
        return;
    }
    // Finished one-shots are dropped here; otherwise the list would grow until Stop.
    std::erase_if(oneShots_, [this](const Voice& v) { return !Sounding(v, false); });
    oneShots_.push_back({std::move(oneShot), volumeScale, 0, Now()});
}

void AudioSource::Stop() {
    playing_ = false;
    main_ = {};
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    if (playing_ && Sounding(main_, loop_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [this](const Voice& v) { return Sounding(v, false); });
}

float AudioSource::time() const {
    if (!playing_) return 0;
    const double position = PositionOf(main_);
    const double length = main_.clip->length();
    // The length test keeps fmod from dividing by zero. Without looping, playing_ stays true after
    // the clip runs out, and the time then holds at the clip's length.
    if (loop_ && length > 0) return static_cast<float>(std::fmod(position, length));
    return static_cast<float>(std::min(position, length));
}

std::vector<AudioSource::OneShot> AudioSource::activeOneShots() const {
    std::vector<OneShot> out;
    for (const Voice& v : oneShots_)
        if (Sounding(v, false)) out.push_back({v.clip, v.volumeScale});
    return out;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
