#pragma once
// Input for tests and scripted players, through the same queue as real touches: each call queues
// events that the following frames' input phases apply (one change per finger per frame, so a tap
// takes two frames and a drag of n steps n + 2). Positions are screen pixels, origin bottom-left.
#include <cstddef>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

struct TestInput {
    static void Press(int pointerId, glm::vec2 position);
    static void Move(int pointerId, glm::vec2 position);
    // Lifts the finger where it was last placed.
    static void Release(int pointerId);
    static void Cancel(int pointerId);
    static void TapAt(glm::vec2 position, int pointerId = 0);
    // Press at `from`, `steps` moves along the line (at least one), release at `to`.
    static void Drag(glm::vec2 from, glm::vec2 to, int steps, int pointerId = 0);
    // Taps the centre of the active object at this path ("Canvas/Popup/NextButton": a root object's
    // name, then children's names); false, with an error logged, when there is none or it cannot
    // be placed on the screen.
    static bool Tap(std::string_view path, int pointerId = 0);
    static void Type(std::string_view text);

    // The screen point of an object: its rectangle's centre through its canvas, or for a 3D object
    // its position through the main camera.
    static std::optional<glm::vec2> ScreenPointOf(std::string_view path);
    // The path Tap names an object by: its root's name, then its children's names; empty for none.
    static std::string PathOf(const GameObject* object);
    // What a touch at this point would meet first (UI in front, then 3D objects through the
    // raycasters), as a person sees what lies on top there; null when nothing answers there.
    static GameObject* ObjectAt(glm::vec2 position);
    // Whether a touch at the object's screen point would reach it (or a part of it among its
    // children) first, as when nothing else lies over it there; false, with nothing logged, when it
    // is not shown or cannot be placed on the screen.
    static bool TouchReaches(const GameObject& object);
    // Events that the coming input phases have still to apply.
    static std::size_t pending();
};

}  // namespace engine
