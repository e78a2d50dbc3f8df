/*
 * Stores a line's points and guards access to them by index. SetPosition and GetPosition both go
 * through CheckIndex, which logs a bad index, so neither touches the vector out of range.
 */
#include "engine/render/line_renderer.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Debug::LogError("LineRenderer \"" + name() + "\": position count " + std::to_string(count) +
                        " is negative; using 0");
        count = 0;
    }
    // Growing keeps the existing points and shrinking drops those at the end: going from 2 to 4
    // leaves the first two and adds two at the origin.
    positions_.resize(static_cast<std::size_t>(count), glm::vec3(0));
}

bool LineRenderer::CheckIndex(int index) const {
    if (index >= 0 && index < positionCount()) return true;
    Debug::LogError("LineRenderer \"" + name() + "\": position " + std::to_string(index) +
                    " does not exist (the line has " + std::to_string(positionCount()) + ")");
    return false;
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (CheckIndex(index)) positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return CheckIndex(index) ? positions_[static_cast<std::size_t>(index)] : glm::vec3(0);
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
    // Copies the points, so the caller's span need not outlive the call.
    positions_.assign(positions.begin(), positions.end());
}

}  // namespace engine
