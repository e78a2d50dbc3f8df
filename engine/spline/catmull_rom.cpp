/*
 * Evaluates a smooth curve through control points and finds points on it by distance. The
 * constructor removes repeated points, then BuildTable samples the curve through Evaluate and
 * records the running length. PositionAtDistance searches that table to turn a distance into a
 * segment and parameter, and calls Evaluate again. The table depends on points_ and closed_, so
 * changing either calls for building it again.
 */
#include "engine/spline/catmull_rom.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Centripetal parameterisation: knot intervals grow with the square root of the chord length.
float KnotInterval(glm::vec3 a, glm::vec3 b) {
    return std::sqrt(glm::length(b - a));
}

}  // namespace

CatmullRomSpline::CatmullRomSpline(std::vector<glm::vec3> points, bool closed) : closed_(closed) {
    for (const glm::vec3& p : points)
        if (points_.empty() || p != points_.back()) points_.push_back(p);
    // The closing segment is implied, so a repeated start is dropped: closed A, B, C, A is kept as
    // A, B, C.
    if (closed_ && points_.size() > 1 && points_.back() == points_.front()) points_.pop_back();
    BuildTable();
}

int CatmullRomSpline::segmentCount() const {
    const int n = static_cast<int>(points_.size());
    if (n < 2) return 0;
    // Four points give 3 segments when open and 4 when closed.
    return closed_ ? n : n - 1;
}

glm::vec3 CatmullRomSpline::ControlPoint(int index) const {
    const int n = static_cast<int>(points_.size());
    // The second modulo handles negative indices: with 4 points, -1 gives 3 and 5 gives 1.
    if (closed_) return points_[static_cast<std::size_t>(((index % n) + n) % n)];
    // Open ends get a mirrored phantom neighbour, so the curve starts and ends heading straight
    // at its neighbouring control point.
    if (index < 0) return 2.0f * points_[0] - points_[1];
    if (index >= n)
        return 2.0f * points_[static_cast<std::size_t>(n - 1)] - points_[static_cast<std::size_t>(n - 2)];
    return points_[static_cast<std::size_t>(index)];
}

glm::vec3 CatmullRomSpline::Evaluate(int segment, float u) const {
    if (points_.empty()) return glm::vec3(0);
    if (points_.size() == 1) return points_[0];
    segment = std::clamp(segment, 0, segmentCount() - 1);
    u = std::clamp(u, 0.0f, 1.0f);
    const glm::vec3 p0 = ControlPoint(segment - 1), p1 = ControlPoint(segment),
                    p2 = ControlPoint(segment + 1), p3 = ControlPoint(segment + 2);
    const float t0 = 0;
    const float t1 = t0 + KnotInterval(p0, p1);
    const float t2 = t1 + KnotInterval(p1, p2);
    const float t3 = t2 + KnotInterval(p2, p3);
    // t covers just the middle interval, so u = 0 gives p1 and u = 1 gives p2; p0 and p3 only
    // shape the curve between them.
    const float t = t1 + (t2 - t1) * u;
    // Barry-Goldman pyramid; every interval is positive because equal neighbours were dropped.
    const glm::vec3 a1 = (t1 - t) / (t1 - t0) * p0 + (t - t0) / (t1 - t0) * p1;
    const glm::vec3 a2 = (t2 - t) / (t2 - t1) * p1 + (t - t1) / (t2 - t1) * p2;
    const glm::vec3 a3 = (t3 - t) / (t3 - t2) * p2 + (t - t2) / (t3 - t2) * p3;
    const glm::vec3 b1 = (t2 - t) / (t2 - t0) * a1 + (t - t0) / (t2 - t0) * a2;
    const glm::vec3 b2 = (t3 - t) / (t3 - t1) * a2 + (t - t1) / (t3 - t1) * a3;
    return (t2 - t) / (t2 - t1) * b1 + (t - t1) / (t2 - t1) * b2;
}

void CatmullRomSpline::BuildTable() {
    table_.clear();
    const int segments = segmentCount();
    if (segments == 0) return;
    table_.reserve(static_cast<std::size_t>(segments * kSamplesPerSegment + 1));
    table_.push_back(0);
    glm::vec3 previous = Evaluate(0, 0);
    for (int s = 0; s < segments; ++s) {
        // Starts at 1 because a segment's start is already in the table as the previous one's end;
        // 3 segments give 97 entries.
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const glm::vec3 p = Evaluate(s, static_cast<float>(i) / kSamplesPerSegment);
            table_.push_back(table_.back() + glm::length(p - previous));
            previous = p;
        }
    }
}

glm::vec3 CatmullRomSpline::PositionAtDistance(float distance) const {
    if (table_.empty()) return points_.empty() ? glm::vec3(0) : points_[0];
    distance = std::clamp(distance, 0.0f, length());
    // The first sample at or beyond the distance; interpolate the curve parameter inside that chord.
    auto it = std::lower_bound(table_.begin(), table_.end(), distance);
    // At distance 0 the search returns entry 0, so the index is raised to 1 to leave an entry
    // below it.
    const auto upper = static_cast<int>(std::max<std::ptrdiff_t>(1, it - table_.begin()));
    const float from = table_[static_cast<std::size_t>(upper - 1)];
    const float to = table_[static_cast<std::size_t>(upper)];
    const float f = to > from ? (distance - from) / (to - from) : 0.0f;
    const float sample = static_cast<float>(upper - 1) + f;
    // Sample 40.5 falls in segment 1 at u = 40.5 / 32 - 1, about 0.27. At the end of 3 segments,
    // sample 96 would give segment 3; the cap makes it segment 2 with u = 1.
    const int segment = std::min(static_cast<int>(sample) / kSamplesPerSegment, segmentCount() - 1);
    const float u = sample / kSamplesPerSegment - static_cast<float>(segment);
    return Evaluate(segment, u);
}

}  // namespace engine
