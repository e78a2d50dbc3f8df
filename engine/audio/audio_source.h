#pragma once
// An audio source as state: clip, volume, pitch, loop, priority, mute, play-on-start. Nothing is
// heard; playback is timed on the runtime's unscaled clock (sound ignores the time scale), so a
// clip plays for its length divided by |pitch| unless it loops. One-shots play on top of the clip.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Behaviour {
  public:
    std::shared_ptr<AudioClip> clip;
    int priority = 128;       // 0 most important
    bool playOnAwake = true;  // plays the clip each time the source becomes enabled
    bool mute = false;        // silent, but plays on

    float volume() const { return volume_; }
    void set_volume(float volume);  // kept within 0..1
    float pitch() const { return pitch_; }
    // Takes effect from now on: the part already played stays played at the old rate.
    void set_pitch(float pitch);
    bool loop() const { return loop_; }
    void set_loop(bool loop);

    // Plays the clip from its start (a source that is not active and enabled only logs a warning).
    void Play();
    // Plays `clip` once on top, at volume x volumeScale, without changing `clip`.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
    };
    // The one-shots still sounding.
    std::vector<OneShot> activeOneShots() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    // A playing sound: how far into its clip it was at `since` (runtime unscaled seconds).
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        double position = 0;
        double since = 0;
    };
    double PositionOf(const Voice& voice) const;
    bool Sounding(const Voice& voice, bool looping) const;
    void Rebase();  // before a pitch or loop change

    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
