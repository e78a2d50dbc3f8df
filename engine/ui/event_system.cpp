/*
 * Input events the queue has applied reach OnInput, which turns them into handler calls on
 * components. Press starts a record for the pointer id; Move and Release look that record up and
 * do nothing without one. These three raycast before they call handlers, so handlers see the
 * current hit. The record carries hovered objects, pressed object and drag target from one event
 * to the next. Release only marks it as released, and DropReleasedPointers erases it later. Text
 * skips the raycast and goes to the selected object.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <numeric>

#include "engine/core/guard.h"
#include "engine/input/input.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Sibling indices from the scene roots down: later paths are drawn later.
std::vector<int> HierarchyPath(const GameObject& object, const std::vector<GameObject*>& roots) {
    // Collected from the object upwards, then reversed so that the root comes first. Sibling index
    // 2 under sibling index 0 under the second root gives {1, 0, 2}. Vectors compare element by
    // element and a prefix is smaller, so a parent {1, 0} ranks below its child.
    std::vector<int> path;
    const Transform* t = object.transform();
    for (; t->parent(); t = t->parent()) path.push_back(t->GetSiblingIndex());
    // A root that is not in the list gets the index roots.size(), which ranks after all listed
    // ones.
    const auto root = std::find(roots.begin(), roots.end(), t->gameObject());
    path.push_back(static_cast<int>(root - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

// For each step up from `a` the whole chain above `b` is searched, so the first match is the
// deepest shared object. An object counts as its own ancestor. Null when either argument is null
// or the two have different roots.
GameObject* CommonAncestor(GameObject* a, GameObject* b) {
    for (Transform* x = a ? a->transform() : nullptr; x; x = x->parent())
        for (Transform* y = b ? b->transform() : nullptr; y; y = y->parent())
            if (x == y) return x->gameObject();
    return nullptr;
}

}  // namespace

// The callback holds a raw `this`, so it can be called only while this object lives at the same
// address.
EventSystem::EventSystem() {
    InputQueue::applied().Subscribe([this](const InputEvent& event) { OnInput(event); });
}

EventSystem& EventSystem::current() {
    return UiSystem::Get().events;
}

// Null and repeated registrations are ignored; a raycaster listed twice would report its hits
// twice.
void EventSystem::AddRaycaster(IRaycaster* raycaster) {
    if (raycaster && std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end())
        raycasters_.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(IRaycaster* raycaster) {
    std::erase(raycasters_, raycaster);
}

void EventSystem::RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) const {
    results.clear();
    const std::vector<IRaycaster*> raycasters = raycasters_;  // a raycaster may unregister meanwhile
    for (IRaycaster* raycaster : raycasters) {
        // Checks the live list by address only, without touching the raycaster, since an earlier
        // one may have caused its removal. One added meanwhile is not in the copy and waits for
        // the next raycast.
        if (std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end()) continue;
        // Marks where this raycaster's hits begin, so that its sort info is stamped on those
        // alone.
        const std::size_t first = results.size();
        Guarded("raycaster", [&] { raycaster->Raycast(pointer, results); });
        const RaycasterSort sort = raycaster->sortInfo();
        for (std::size_t i = first; i < results.size(); ++i) {
            results[i].ui = sort.ui;
            results[i].overlay = sort.overlay;
            results[i].sortingOrder = sort.sortingOrder;
            results[i].cameraDepth = sort.cameraDepth;
        }
    }
    // Has to come before the paths are built, because HierarchyPath needs the object of each UI
    // hit.
    std::erase_if(results, [](const RaycastResult& r) { return !r.isValid(); });
    if (results.size() < 2) return;

    const std::vector<GameObject*> roots = AllRootObjects();
    std::vector<std::vector<int>> paths(results.size());
    for (std::size_t i = 0; i < results.size(); ++i)
        if (results[i].ui) paths[i] = HierarchyPath(*results[i].gameObject.get(), roots);
    // Indices are sorted instead of the hits, because `paths` runs parallel to `results` and would
    // lose its pairing if the hits moved. The sort is stable, so equal hits keep the order in
    // which raycasters registered.
    std::vector<std::size_t> order(results.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t ia, std::size_t ib) {
        const RaycastResult& a = results[ia];
        const RaycastResult& b = results[ib];
        if (a.ui != b.ui) return a.ui;
        if (a.ui) {
            if (a.overlay != b.overlay) return a.overlay;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
            // The greater path wins: {0, 2} comes before {0, 1}, and a child {0, 2, 0} before its
            // parent {0, 2}.
            return paths[ia] > paths[ib];
        }
        if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
        return a.distance < b.distance;
    });
    std::vector<RaycastResult> sorted;
    sorted.reserve(results.size());
    for (std::size_t i : order) sorted.push_back(results[i]);
    results = std::move(sorted);
}

// A map does not move its entries, so the pointer holds until DropReleasedPointers erases the
// record. A new press with the same id overwrites the record in place.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

PointerEventData* EventSystem::Find(int pointerId) {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* previous = selected_.get();
    if (previous == object) return;
    // Stored before the handlers run, so they already read the new selection, and selecting the
    // same object again from a handler returns at once.
    selected_ = object;
    if (previous)
        ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::DropReleasedPointers() {
    std::erase_if(pointers_, [](const auto& entry) { return entry.second.released_; });
}

void EventSystem::OnInput(const InputEvent& event) {
    switch (event.kind) {
        case InputEventKind::Press:
            Press(event.pointerId, event.position);
            break;
        case InputEventKind::Move:
            Move(event.pointerId, event.position);
            break;
        case InputEventKind::Release:
            Release(event.pointerId, event.position, false);
            break;
        case InputEventKind::Cancel:
            Release(event.pointerId, event.position, true);
            break;
        case InputEventKind::Text:
            TypeText(event.text);
            break;
    }
}

// The first hit after sorting becomes the current one; with no hits the field is reset, so the
// last target does not linger. `scratch_` only saves allocations and is emptied again after use.
void EventSystem::UpdateRaycast(PointerEventData& data) {
    UiSystem::Get().RefreshCanvases();
    RaycastAll(data, scratch_);
    data.pointerCurrentRaycast = scratch_.empty() ? RaycastResult{} : scratch_.front();
    scratch_.clear();
}

void EventSystem::UpdateHover(PointerEventData& data, GameObject* target) {
    auto exit = [&data](GameObject* object) {
        ExecuteEvents::Execute<IPointerExitHandler>(
            object, [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
    };
    // With no target, or no previous object to compare with, everything still hovered exits. A
    // target is then entered with its whole chain of ancestors.
    if (!target || !data.pointerEnter()) {
        // Moved into a local first, so the loop does not depend on the member while exit handlers
        // run.
        const std::vector<Ref<GameObject>> hovered = std::move(data.hovered_);
        data.hovered_.clear();
        for (const Ref<GameObject>& object : hovered)
            if (object) exit(object.get());
        data.pointerEnter_ = nullptr;
        if (!target) return;
    }
    GameObject* previous = data.pointerEnter();
    if (previous == target) return;
    // Objects above both keep being hovered: only the branches that change hear about it.
    GameObject* common = CommonAncestor(previous, target);
    // With A and B both under P, moving from A to B exits A and enters B, while P gets neither
    // call.
    for (Transform* t = previous ? previous->transform() : nullptr; t && t->gameObject() != common;
         t = t->parent()) {
        GameObject* object = t->gameObject();
        std::erase_if(data.hovered_, [object](const Ref<GameObject>& h) { return !h || h.get() == object; });
        exit(object);
    }
    data.pointerEnter_ = target;
    // The chain is gathered before any handler is called, because a handler may reparent objects
    // during the walk. Enter calls go from the target outwards.
    std::vector<GameObject*> entering;
    for (Transform* t = target->transform(); t && t->gameObject() != common; t = t->parent())
        entering.push_back(t->gameObject());
    for (GameObject* object : entering) {
        data.hovered_.emplace_back(object);
        ExecuteEvents::Execute<IPointerEnterHandler>(
            object, [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::Press(int pointerId, glm::vec2 position) {
    PointerEventData& data = pointers_[pointerId];
    // The id may still have a record from an earlier touch; resetting it keeps that touch's state
    // out of this one.
    data = PointerEventData{};
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = position;
    UpdateRaycast(data);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();

    // Selection changes before pointer down is sent. A press with no selectable at or above the
    // hit gives null here and so clears the selection.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    if (selectable != selected_.get()) SetSelectedGameObject(selectable);
    UpdateHover(data, hit);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Lets an object with only a click handler be clicked: Release compares the pressed object
    // with the click handler under the finger.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.SetPointerPress(pressed);
    data.rawPointerPress_ = hit;
    data.eligibleForClick = true;
    // The drag target is fixed at the press; UpdateDrag decides later whether a drag begins.
    data.pointerDrag_ = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::Move(int pointerId, glm::vec2 position) {
    PointerEventData* data = Find(pointerId);
    if (!data || data->released_) return;
    // Must precede the position update. From (100, 50) to (104, 47) the delta is (4, -3), measured
    // from the previous event and not from the press.
    data->delta = position - data->position;
    data->position = position;
    UpdateRaycast(*data);
    UpdateHover(*data, data->pointerCurrentRaycast.gameObject.get());
    UpdateDrag(*data);
}

void EventSystem::UpdateDrag(PointerEventData& data) {
    GameObject* target = data.pointerDrag();
    if (!target) return;
    if (!data.dragging) {
        const glm::vec2 moved = data.position - data.pressPosition;
        const auto threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 <
        // 100 and waits, while (6, 8) gives 100 and begins the drag.
        if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(target,
                                                  [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the begin handlers, which therefore still see `dragging` as false; from here
        // on the threshold is not tested again.
        data.dragging = true;
    }
    // A drag that another object takes over ends the press: no click at the release.
    if (GameObject* pressed = data.pointerPress(); pressed && pressed != data.pointerDrag()) {
        // For a button inside a draggable list, the button gets its pointer up here and the list
        // takes over. Clearing the pressed object below makes this happen once per press.
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.rawPointerPress_ = nullptr;
    }
    // Reads the target again, since the handlers called above may have destroyed it.
    if (GameObject* drag = data.pointerDrag())
        ExecuteEvents::Execute<IDragHandler>(drag, [&data](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(int pointerId, glm::vec2 position, bool cancelled) {
    PointerEventData* found = Find(pointerId);
    // A second release of the same pointer is ignored until a new press resets the record.
    if (!found || found->released_) return;
    PointerEventData& data = *found;
    data.delta = position - data.position;
    data.position = position;
    UpdateRaycast(data);
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();

    if (GameObject* pressed = data.pointerPress()) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        // The pressed object is read again because pointer up handlers have just run. Should both
        // sides be null, Execute finds no handlers and nothing happens.
        if (!cancelled && data.eligibleForClick && data.pointerPress() == clickTarget)
            ExecuteEvents::Execute<IPointerClickHandler>(
                clickTarget, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.rawPointerPress_ = nullptr;
    // A press that never passed the threshold has no begin drag, so it gets no end drag either.
    // `dragging` is still true while the handlers run.
    if (GameObject* drag = data.pointerDrag(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag_ = nullptr;
    UpdateHover(data, nullptr);  // a lifted finger hovers nothing
    // Marked last; the record stays readable through GetPointerData until it is dropped.
    data.released_ = true;
}

void EventSystem::TypeText(std::string_view text) {
    if (GameObject* selected = selected_.get())
        ExecuteEvents::Execute<ITextInputHandler>(selected,
                                                  [text](ITextInputHandler& h) { h.OnTextInput(text); });
}

}  // namespace engine
