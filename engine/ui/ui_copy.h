#pragma once
// Copies of live UI objects (a dropdown's items, a popup's buttons): the object and its children with
// the UI components this module knows (rectangles, texts, images, raw images, buttons, toggles, layout
// elements, canvas groups); other components are left out. References between the copied selectables
// and graphics point into the copy. The copy starts inactive.
#include <map>

namespace engine {

class Component;
class GameObject;
class Transform;

using UiCopyMap = std::map<const Component*, Component*>;

// The copy of `original` in `copies`, or `original` itself when it was not copied.
template <class T>
T* Mapped(const UiCopyMap& copies, T* original) {
    const auto it = copies.find(original);
    return it == copies.end() ? original : dynamic_cast<T*>(it->second);
}

GameObject* CopyUi(const GameObject& from, Transform* parent, UiCopyMap& copies);

}  // namespace engine
