#pragma once
// A particle system as state: duration, start lifetime, emission rate, loop, and whether it plays.
// No particle is simulated; a non-looping system counts as playing until its duration and the
// longest start lifetime have passed (on scaled time, or unscaled when the main module says so).
#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    struct MinMax {
        float constantMin = 5;
        float constantMax = 5;
    };
    struct MainModule {
        float duration = 5;
        bool loop = true;
        MinMax startLifetime;
        bool playOnAwake = true;  // plays each time the object becomes active
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second
    };

    MainModule main;
    EmissionModule emission;

    // Starts (or restarts) the system from the beginning of its duration.
    void Play();
    // Stops emitting; the system no longer counts as playing.
    void Stop();
    // Removes the live particles; counted, since none are simulated.
    void Clear() { ++clearCount_; }
    bool isPlaying() const;
    int clearCount() const { return clearCount_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    double Now() const;

    bool playing_ = false;
    double startedAt_ = 0;
    int clearCount_ = 0;
};

}  // namespace engine
