#pragma once
// A centripetal Catmull-Rom curve through control points, with an arc-length table so that points
// can be asked for by distance along the curve (movers then travel at a constant speed).
// The centripetal form never loops or cusps between close points, which is what paths drawn through
// rope particles or hand-placed markers need.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class CatmullRomSpline {
  public:
    CatmullRomSpline() = default;
    // Consecutive equal points are dropped (they would give a zero knot interval); a closed curve
    // also joins the last point back to the first.
    explicit CatmullRomSpline(std::vector<glm::vec3> points, bool closed = false);

    const std::vector<glm::vec3>& points() const { return points_; }
    bool closed() const { return closed_; }
    int segmentCount() const;
    float length() const { return table_.empty() ? 0.0f : table_.back(); }

    // The point of segment `segment` (from control point `segment` to the next) at u in [0, 1].
    glm::vec3 Evaluate(int segment, float u) const;
    // The point at `distance` along the curve, clamped to [0, length]. With fewer than two points:
    // the single point, or the origin when there is none.
    glm::vec3 PositionAtDistance(float distance) const;

    static constexpr int kSamplesPerSegment = 32;

  private:
    glm::vec3 ControlPoint(int index) const;
    void BuildTable();

    std::vector<glm::vec3> points_;
    bool closed_ = false;
    std::vector<float> table_;  // arc length at each sample, kSamplesPerSegment per segment
};

}  // namespace engine
