/*
 * Queues scripted touches and typed text, and works out where on the screen an object can be
 * touched. The last position of each finger is kept here, because a release or cancel is queued
 * with a position that its caller does not give. Screen queries refresh the canvases first and
 * then go through the rectangle, the main camera or the event system's raycast.
 */
#include "engine/ui/test_input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Where each injected finger was last put, so that a release needs no position.
struct TestFingers {
    std::map<int, glm::vec2> positions;
};

glm::vec2& LastPosition(int pointerId) {
    // A finger that was never placed gets a new entry at (0, 0), so releasing it without a press
    // queues that corner.
    return StaticState<TestFingers>().positions[pointerId];
}

}  // namespace

void TestInput::Press(int pointerId, glm::vec2 position) {
    UiSystem::Get();  // the event system must be listening when the press is applied
    LastPosition(pointerId) = position;
    InputQueue::Press(pointerId, position);
}

void TestInput::Move(int pointerId, glm::vec2 position) {
    LastPosition(pointerId) = position;
    InputQueue::Move(pointerId, position);
}

void TestInput::Release(int pointerId) {
    InputQueue::Release(pointerId, LastPosition(pointerId));
}
void TestInput::Cancel(int pointerId) {
    InputQueue::Cancel(pointerId, LastPosition(pointerId));
}

void TestInput::TapAt(glm::vec2 position, int pointerId) {
    Press(pointerId, position);
    Release(pointerId);
}

void TestInput::Drag(glm::vec2 from, glm::vec2 to, int steps, int pointerId) {
    // At least one step keeps the division below from dividing by zero.
    steps = std::max(1, steps);
    Press(pointerId, from);
    // Starts at 1 because Press already covers `from`. From (0, 0) to (100, 0) in 4 steps, the
    // moves go to x = 25, 50, 75 and 100; the last is `to`, where Release then lifts.
    for (int i = 1; i <= steps; ++i)
        Move(pointerId, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Release(pointerId);
}

bool TestInput::Tap(std::string_view path, int pointerId) {
    const std::optional<glm::vec2> point = ScreenPointOf(path);
    // ScreenPointOf has already logged the reason. The point is fixed now, although the press is
    // applied in a later frame.
    if (!point) return false;
    TapAt(*point, pointerId);
    return true;
}

void TestInput::Type(std::string_view text) {
    UiSystem::Get();
    InputQueue::Type(std::string(text));
}

namespace {

// Where an object shows on the screen; none, with the reason in `why`, when it cannot be placed.
std::optional<glm::vec2> PlaceOnScreen(const GameObject& object, std::string& why) {
    // Outside this call canvases are placed in LateUpdate, so a caller earlier in the frame would
    // otherwise read old placements.
    UiSystem::Get().RefreshCanvases();
    if (const auto* rect = dynamic_cast<const RectTransform*>(object.transform()))
        return RectTransformUtility::CenterOnScreen(*rect);
    const Camera* camera = Camera::main();
    if (!camera) {
        why = "is not UI and there is no main camera to place it";
        return std::nullopt;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(object.transform()->position());
    // Written as !(z > 0) rather than z <= 0 so that a NaN depth is rejected too.
    if (!(screen.z > 0) || !std::isfinite(screen.x) || !std::isfinite(screen.y)) {
        why = "is not in front of the main camera";
        return std::nullopt;
    }
    return glm::vec2(screen);
}

}  // namespace

std::string TestInput::PathOf(const GameObject* object) {
    std::string path;
    // Climbs from the object to its root, putting each parent's name in front of the path built so
    // far.
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}

std::optional<glm::vec2> TestInput::ScreenPointOf(std::string_view path) {
    GameObject* object = GameObject::Find(path);
    if (!object) {
        Debug::LogError("TestInput: no active object at '" + std::string(path) + "'");
        return std::nullopt;
    }
    std::string why;
    const std::optional<glm::vec2> point = PlaceOnScreen(*object, why);
    if (!point) Debug::LogError("TestInput: '" + std::string(path) + "' " + why);
    return point;
}

bool TestInput::TouchReaches(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    std::string why;
    const std::optional<glm::vec2> point = PlaceOnScreen(object, why);
    const GameObject* met = point ? ObjectAt(*point) : nullptr;
    // Climbs from the object that was met, so hitting a label inside a button counts as reaching
    // the button. With no point or no hit, `met` is null and the loop does not run.
    for (const Transform* t = met ? met->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &object) return true;
    return false;
}

GameObject* TestInput::ObjectAt(glm::vec2 position) {
    UiSystem& ui = UiSystem::Get();
    ui.RefreshCanvases();
    PointerEventData pointer;
    pointer.position = position;
    std::vector<RaycastResult> results;
    ui.events.RaycastAll(pointer, results);
    // Relies on RaycastAll putting the frontmost result first.
    return results.empty() ? nullptr : results.front().gameObject.get();
}

std::size_t TestInput::pending() {
    return InputQueue::pending();
}

}  // namespace engine
