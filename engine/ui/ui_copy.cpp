/*
 * Copies a UI object tree in two passes. CopyTree first creates the objects and components depth
 * first and records each original and its copy in the map; CopyUi then points the copied
 * selectables at the copied graphics. The second pass has to wait for the whole tree, since a
 * control's graphic may sit on a child that is created after the control. Listeners of buttons and
 * toggles are not carried over, so the caller adds its own.
 */
#include "engine/ui/ui_copy.h"

#include "engine/core/gameobject.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Covers what texts, images and raw images share; the enabled flag is set in CopyTree.
void CopyGraphic(const Graphic& from, Graphic& to) {
    to.color = from.color;
    to.raycastTarget = from.raycastTarget;
    to.SetMaterial(from.sharedMaterial());
}

// Copies the UI components this module knows; others are left out of the copy.
Component* CopyComponent(const Component& c, GameObject& to) {
    // These casts also match derived classes, whose copies become the plain type named here.
    if (const auto* text = dynamic_cast<const Text*>(&c)) {
        auto* t = to.AddComponent<Text>();
        CopyGraphic(*text, *t);
        t->SetFont(text->font());
        t->SetFontSize(text->fontSize());
        t->SetFontStyle(text->fontStyle());
        t->SetAlignment(text->alignment());
        t->SetSupportRichText(text->supportRichText());
        t->SetResizeTextForBestFit(text->resizeTextForBestFit());
        t->SetResizeTextMinSize(text->resizeTextMinSize());
        t->SetResizeTextMaxSize(text->resizeTextMaxSize());
        // Set after the rich-text flag, so the string is parsed once and in the right mode.
        t->SetText(text->text());
        return t;
    }
    if (const auto* image = dynamic_cast<const Image*>(&c)) {
        auto* i = to.AddComponent<Image>();
        CopyGraphic(*image, *i);
        i->sprite = image->sprite;
        i->SetFillAmount(image->fillAmount());
        return i;
    }
    if (const auto* raw = dynamic_cast<const RawImage*>(&c)) {
        auto* r = to.AddComponent<RawImage>();
        CopyGraphic(*raw, *r);
        r->texture = raw->texture;
        r->uvRect = raw->uvRect;
        return r;
    }
    if (const auto* button = dynamic_cast<const Button*>(&c)) {
        auto* b = to.AddComponent<Button>();
        b->SetInteractable(button->interactable());
        return b;
    }
    if (const auto* toggle = dynamic_cast<const Toggle*>(&c)) {
        auto* t = to.AddComponent<Toggle>();
        t->SetInteractable(toggle->interactable());
        // Copying a state is not a change, so no event is raised. The new toggle has no check
        // graphic yet; CopyUi assigns it later.
        t->SetIsOnWithoutNotify(toggle->isOn());
        return t;
    }
    if (const auto* element = dynamic_cast<const LayoutElement*>(&c)) {
        auto* e = to.AddComponent<LayoutElement>();
        e->SetIgnoreLayout(element->ignoreLayout());
        e->SetMinWidth(element->minWidth());
        e->SetMinHeight(element->minHeight());
        e->SetPreferredWidth(element->preferredWidth());
        e->SetPreferredHeight(element->preferredHeight());
        e->SetFlexibleWidth(element->flexibleWidth());
        e->SetFlexibleHeight(element->flexibleHeight());
        e->SetLayoutPriority(element->layoutPriority());
        return e;
    }
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&c)) {
        auto* g = to.AddComponent<CanvasGroup>();
        g->SetAlpha(group->alpha());
        g->interactable = group->interactable;
        g->blocksRaycasts = group->blocksRaycasts;
        g->ignoreParentGroups = group->ignoreParentGroups;
        return g;
    }
    // Tells CopyTree to leave this component out of both the copy and the map.
    return nullptr;
}

GameObject* CopyTree(const GameObject& from, Transform* parent, bool active, UiCopyMap& copies) {
    GameObject* to = GameObject::Create(from.name(), parent, active);
    to->set_layer(from.layer());
    if (const auto* rect = dynamic_cast<const RectTransform*>(from.transform())) {
        auto* r = to->AddComponent<RectTransform>();
        r->SetAnchorMin(rect->anchorMin());
        r->SetAnchorMax(rect->anchorMax());
        r->SetPivot(rect->pivot());
        r->SetSizeDelta(rect->sizeDelta());
        r->SetAnchoredPosition(rect->anchoredPosition());
        r->SetLocalRotation(rect->localRotation());
        r->SetLocalScale(rect->localScale());
    }
    // Starts at 1 because the first component is taken to be the transform, which is handled
    // above.
    for (std::size_t i = 1; i < from.components().size(); ++i) {
        const Component& c = *from.components()[i];
        if (Component* copy = CopyComponent(c, *to)) {
            if (const auto* b = dynamic_cast<const Behaviour*>(&c))
                static_cast<Behaviour*>(copy)->set_enabled(b->enabled());
            copies[&c] = copy;
        }
    }
    // Children keep their own active flags; the inactive root is what holds the whole copy back.
    for (const Transform* child : from.transform()->children())
        CopyTree(*child->gameObject(), to->transform(), child->gameObject()->activeSelf(), copies);
    return to;
}

}  // namespace

// The selectables of the copy target the copied graphics.
GameObject* CopyUi(const GameObject& from, Transform* parent, UiCopyMap& copies) {
    GameObject* root = CopyTree(from, parent, false, copies);
    // The map belongs to the caller, so entries left from an earlier copy are visited again.
    // Originals still in it must be alive, as they are read here.
    for (const auto& [original, copy] : copies) {
        const auto* source = dynamic_cast<const Selectable*>(original);
        auto* target = dynamic_cast<Selectable*>(copy);
        if (!source || !target) continue;
        // A graphic outside the copied tree has no entry, so the copy shares it with the original;
        // a null target stays null.
        target->SetTargetGraphic(Mapped(copies, source->targetGraphic()));
        if (const auto* toggle = dynamic_cast<const Toggle*>(original))
            static_cast<Toggle*>(target)->SetGraphic(Mapped(copies, toggle->graphic()));
    }
    return root;
}

}  // namespace engine
