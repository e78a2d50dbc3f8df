#pragma once
// The handler interfaces that components implement to receive pointer and selection events, and
// the dispatch helpers. A handler is reached only while its component is active and enabled; a
// handler that throws is logged and the others still run.
#include <string_view>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/guard.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class IEventSystemHandler {
  public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerDownHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};
// Selection follows presses: the nearest selectable above the pressed object becomes selected.
class ISelectHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnSelect() = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnDeselect() = 0;
};
// Keyboard text, delivered to the selected object.
class ITextInputHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnTextInput(std::string_view text) = 0;
};

struct ExecuteEvents {
    // The enabled handlers of this kind on the object, in component order.
    template <class Handler>
    static std::vector<Handler*> HandlersOn(const GameObject* object) {
        std::vector<Handler*> out;
        if (!object) return out;
        for (const auto& c : object->components())
            if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->isActiveAndEnabled()) out.push_back(h);
        return out;
    }

    template <class Handler>
    static bool CanHandle(const GameObject* object) {
        if (!object) return false;
        for (const auto& c : object->components())
            if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
        return false;
    }

    // The object or its nearest ancestor with an enabled handler of this kind; events bubble there.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
            if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Calls `call(handler)` on each enabled handler of the object; whether there was one. A handler
    // disabled or destroyed by an earlier one is skipped.
    template <class Handler, class Call>
    static bool Execute(GameObject* object, Call&& call) {
        std::vector<Handler*> handlers = HandlersOn<Handler>(object);
        std::vector<Ref<Component>> owners;
        for (Handler* h : handlers) owners.emplace_back(dynamic_cast<Component*>(h));
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            Component* owner = owners[i].get();
            if (!owner || !owner->isActiveAndEnabled()) continue;
            Handler* h = handlers[i];
            Guarded("UI event handler", [&] { call(*h); });
        }
        return !handlers.empty();
    }

    // Execute on the nearest handler at or above the object; the object that handled it, or null.
    template <class Handler, class Call>
    static GameObject* ExecuteHierarchy(GameObject* object, Call&& call) {
        GameObject* target = GetEventHandler<Handler>(object);
        if (target) Execute<Handler>(target, call);
        return target;
    }
};

}  // namespace engine
