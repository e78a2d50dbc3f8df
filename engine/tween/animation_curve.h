#pragma once
// An authored curve: keyframes with a time, a value and in/out slopes, evaluated piecewise as cubic
// Hermite segments. Tweens use one as an ease (progress 0..1 in, eased progress out).
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at this key
    float outTangent = 0;  // slope leaving this key
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are kept in time order whatever order they come in.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Before the first key the curve holds the first value, after the last key the last value; an
    // empty curve is 0. A non-finite slope makes its segment a step (it holds the earlier value), as
    // authoring tools store "constant" segments.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
