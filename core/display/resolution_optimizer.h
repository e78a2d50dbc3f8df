#pragma once
// Lowers the render resolution between levels when the frame rate measured during play stays below
// the target; it never raises it again within a run. The first subscriber of the level events, so it
// has measured a level before anything else reacts to its end.
#include <limits>

#include "core/data/level_result.h"
#include "engine/core/component.h"

namespace game {

class ResolutionOptimizer : public engine::Behaviour {
  public:
    // Delay of the first change, so the first level's start has settled.
    static constexpr float kFirstChangeDelay = 1.5f;
    static constexpr float kOverlayUpdateDelay = 0.1f;

    // Authored.
    float _minimumRatio = 0.5f;
    float _targetFrameRate = 60;

    static float AverageRatio();
    static float CurrentSetRatio();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void OnLevelSessionStarted();
    void OnLevelSessionCompleted(const LevelResult& result);
    void Measure(float unscaledDeltaTime);
    void ChangeResolution();

    float _startWidth = 0;
    float _startHeight = 0;
    float _elapsed = 0;
    float _rateSum = 0;
    int _frames = 0;
    float _frameRate = 0;
    int _samples = 0;
    float _lowestRatio = std::numeric_limits<float>::max();
    bool _firstLevel = true;
    bool _measuring = false;
};

}  // namespace game
