/*
 * Measures the frame rate during level sessions and shrinks the render resolution to suit when a
 * session starts. Update feeds Measure, which turns each stretch of just over a second into a
 * ratio and averages it; ChangeResolution applies the lowest average seen so far. The applied
 * ratio flows back into the next measurement. Both ratios live in static state, while the sums and
 * counters belong to the component.
 */
#include "core/display/resolution_optimizer.h"

#include <algorithm>

#include "core/flow/level_events.h"
#include "core/ui/base_ui.h"
#include "core/ui/floating_3d_item_overlay_ui.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"

namespace game {

namespace {
struct ResolutionOptimizerStatics {
    float averageRatio = 0;
    float currentSetRatio = 1;
};
ResolutionOptimizerStatics& S() {
    return engine::StaticState<ResolutionOptimizerStatics>();
}
// The whole part of a size, allowing for the float noise of summed frame rates: a steady 60 frames
// per second measures 59.999996, which must still give the full 1080, not 1079.
int WholePart(float size) {
    return static_cast<int>(size + 1e-3f);
}

}  // namespace

float ResolutionOptimizer::AverageRatio() {
    return S().averageRatio;
}
float ResolutionOptimizer::CurrentSetRatio() {
    return S().currentSetRatio;
}

void ResolutionOptimizer::Awake() {
    LevelEvents::LevelSessionStarted().Subscribe(this, &ResolutionOptimizer::OnLevelSessionStarted);
    LevelEvents::LevelSessionCompleted().Subscribe(this, &ResolutionOptimizer::OnLevelSessionCompleted);
}

void ResolutionOptimizer::Start() {
    // The starting size is kept because each change scales from it; scaling the current size would
    // compound the reductions.
    _startWidth = static_cast<float>(engine::Screen::width());
    _startHeight = static_cast<float>(engine::Screen::height());
}

void ResolutionOptimizer::OnLevelSessionStarted() {
    if (_firstLevel) {
        _firstLevel = false;
        // Measuring starts at once, not after this delay, so a first sample can already be in when
        // the change runs.
        engine::Tween::DelayedCall(gameObject(), kFirstChangeDelay, [this] { ChangeResolution(); });
    } else {
        ChangeResolution();
    }
    _measuring = true;
}

void ResolutionOptimizer::OnLevelSessionCompleted(const LevelResult&) {
    _measuring = false;
}

void ResolutionOptimizer::Update() {
    if (_measuring) Measure(engine::Time::unscaledDeltaTime());
}

void ResolutionOptimizer::Measure(float unscaledDeltaTime) {
    if (unscaledDeltaTime <= 0) return;
    _elapsed += unscaledDeltaTime;
    _rateSum += 1 / unscaledDeltaTime;
    ++_frames;
    if (_elapsed <= 1) return;
    // This is the mean of the per-frame rates, not frames divided by elapsed time.
    _frameRate = _rateSum / static_cast<float>(_frames);
    _elapsed = 0;
    _rateSum = 0;
    _frames = 0;
    // The rate is weighed by the ratio it was reached at. With a target of 60, 45 frames at ratio
    // 1 ask for 0.75; a full 60 at 0.75 ask for 0.75 again, so reaching the target holds the size.
    const float ratio = std::max(_frameRate * S().currentSetRatio / _targetFrameRate, _minimumRatio);
    const float n = static_cast<float>(_samples);
    // A running mean: after 0.8, a sample of 0.6 gives (1 * 0.8 + 0.6) / 2 = 0.7.
    S().averageRatio = _samples == 0 ? ratio : (n * S().averageRatio + ratio) / (n + 1);
    ++_samples;
}

void ResolutionOptimizer::ChangeResolution() {
    // Until a first second has been measured the average is 0, which would set a zero resolution;
    // every real sample is at least the minimum ratio.
    const bool measured = S().averageRatio > 0;
    if (measured && S().averageRatio < _lowestRatio) _lowestRatio = S().averageRatio;
    const float ratio =
        _lowestRatio == std::numeric_limits<float>::max() ? S().currentSetRatio : _lowestRatio;
    // A rate above the target gives a ratio above 1, which must not enlarge the picture past its
    // starting size.
    const float width = std::min(_startWidth, ratio * _startWidth);
    const float height = std::min(_startHeight, ratio * _startHeight);
    S().currentSetRatio = ratio;
    engine::Screen::SetResolution(WholePart(width), WholePart(height), true);
    // The next sample then replaces the old average instead of joining it; until it arrives the
    // old average stands.
    _samples = 0;
    // The overlays are refreshed a moment after the resize is requested, not in the same call.
    engine::Tween::DelayedCall(gameObject(), kOverlayUpdateDelay, [] {
        Floating3DItemOverlayUIsHandler::UpdateBorders();
        OverlayUI::UpdateOverlays();
    });
}

}  // namespace game
