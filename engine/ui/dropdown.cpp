/*
 * Keeps a list of options with a chosen index, mirrors the choice in a caption and opens a pop-up
 * list to change it. Show readies the template if needed, lays a blocker under it and copies the
 * hidden item once per option. A click on a copy runs Choose, which sets the value and then calls
 * Hide; a click on the blocker only calls Hide. Value changes go through ChangeValue, which
 * decides whether listeners hear of them, except that ClearOptions resets the index directly.
 */
#include "engine/ui/dropdown.h"

#include <map>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_copy.h"

namespace engine {

namespace {

template <class T>
T* RequireComponent(GameObject& object) {
    if (T* found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
}

}  // namespace

// Clearing prepared_ makes the next Show check and ready the new template.
void Dropdown::SetTemplate(RectTransform* list) {
    template_ = list;
    prepared_ = false;
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    captionImage_ = image;
    RefreshShownValue();
}

// The item toggle is found by way of this text, so the template must be prepared again.
// SetItemImage needs no such reset, as BuildItem reads the image afresh for each copy.
void Dropdown::SetItemText(Text* text) {
    itemText_ = text;
    prepared_ = false;
}

void Dropdown::SetItemImage(Image* image) {
    itemImage_ = image;
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Pulls the index into a shorter list without raising the event: 4 becomes 2 for three
    // options. This comes before the refresh, which indexes the options by value_. The refresh is
    // still needed because ChangeValue returns early for an unchanged index, whose text may be
    // new.
    ChangeValue(value_, false);
    RefreshShownValue();
}

// The refresh matters when the list was empty, as the caption then has its first option to show. A
// list already open gets no new items until it is next shown.
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options_.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

// Resets the index by hand because ChangeValue does nothing without options. Listeners are not
// told.
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    ChangeValue(value, true);
}
void Dropdown::SetValueWithoutNotify(int value) {
    ChangeValue(value, false);
}

// With five options, 9 becomes 4. The comparison follows the clamp, so asking for 9 again raises
// nothing. The caption is updated before the event, so listeners see the new state.
void Dropdown::ChangeValue(int value, bool notify) {
    if (options_.empty()) return;
    value = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (value == value_) return;
    value_ = value;
    RefreshShownValue();
    if (notify) onValueChanged.Raise(value_);
}

// Without options the caption text is emptied. The image is disabled when it has no sprite, so
// that no blank graphic is drawn.
void Dropdown::RefreshShownValue() {
    const OptionData* shown = options_.empty() ? nullptr : &options_[static_cast<std::size_t>(value_)];
    if (Text* caption = captionText_.get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = captionImage_.get()) {
        image->sprite = shown ? shown->image : nullptr;
        image->set_enabled(image->sprite != nullptr);
    }
}

bool Dropdown::PrepareTemplate() {
    RectTransform* list = template_.get();
    auto fail = [this](const std::string& why) {
        Debug::LogError("Dropdown '" + gameObject()->name() + "': " + why + "; the list cannot open");
        return false;
    };
    if (!list) return fail("no template");
    Toggle* item = nullptr;
    if (Text* text = itemText_.get()) {
        item = text->GetComponentInParent<Toggle>();
        if (!text->transform()->IsChildOf(list)) return fail("the item text is not inside the template");
    } else {
        item = list->GetComponentInChildren<Toggle>(true);
    }
    // The toggle must sit below the template's root, since the item is hidden as a prototype while
    // the root is shown as the list.
    if (!item || item->transform() == list || !item->transform()->IsChildOf(list))
        return fail("the template has no item toggle");
    item_ = item;
    GameObject& object = *list->gameObject();
    auto* canvas = RequireComponent<Canvas>(object);
    canvas->overrideSorting = true;
    canvas->sortingOrder = kTemplateSortingOrder;
    RequireComponent<GraphicRaycaster>(object);
    RequireComponent<CanvasGroup>(object);
    // The item stays hidden even while the list is open; only its copies are switched on.
    item->gameObject()->SetActive(false);
    object.SetActive(false);
    // Set only on success, so a template that failed is checked again, and logged again, at the
    // next Show.
    prepared_ = true;
    return true;
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || expanded_) return;
    if (!prepared_ && !PrepareTemplate()) return;
    GameObject& list = *template_->gameObject();
    // Preparation runs once, so the override is set again at each opening. Without it the list
    // would sort at its parent canvas's order and could end up under the blocker.
    list.GetComponent<Canvas>()->overrideSorting = true;
    BuildBlocker();
    list.SetActive(true);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) BuildItem(i);
    expanded_ = true;
}

// Parented to the root canvas and stretched by its anchors, so it covers the whole canvas and not
// just the dropdown's area. It sorts one below the list, 29999 for the default 30000, so items get
// clicks first and the rest fall to the blocker. With no enabled canvas above, the list opens
// without one.
void Dropdown::BuildBlocker() {
    Canvas* canvas = Canvas::Of(*gameObject());
    if (!canvas) return;
    GameObject* blocker = GameObject::Create("Blocker", canvas->rootCanvas()->transform(), false);
    auto* rect = blocker->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* sorting = blocker->AddComponent<Canvas>();
    sorting->overrideSorting = true;
    sorting->sortingOrder = template_->gameObject()->GetComponent<Canvas>()->sortingOrder - 1;
    blocker->AddComponent<GraphicRaycaster>();
    // Invisible, but the button needs a graphic to receive pointer events.
    blocker->AddComponent<Image>()->color = Color::clear();
    blocker->AddComponent<Button>()->onClick.Subscribe([this] { Hide(); }, this);
    blocker->SetActive(true);
    blocker_ = blocker;
}

// Must run while the options still hold this index. The copy goes beside the prototype, under the
// same parent, and is switched on only after it is filled in.
Toggle* Dropdown::BuildItem(int index) {
    Toggle* prototype = item_.get();
    if (!prototype) return nullptr;
    UiCopyMap copies;
    GameObject* copy = CopyUi(*prototype->gameObject(), prototype->transform()->parent(), copies);
    const OptionData& option = options_[static_cast<std::size_t>(index)];
    copy->set_name("Item " + std::to_string(index) + ": " + option.text);
    auto* rect = dynamic_cast<RectTransform*>(copy->transform());
    const auto* model = dynamic_cast<const RectTransform*>(prototype->transform());
    // Items stack downwards from the prototype: with height 20 and the prototype at y -10, item 3
    // lands at -70.
    if (rect && model)
        rect->SetAnchoredPosition(model->anchoredPosition() -
                                  glm::vec2(0, model->rect().height * static_cast<float>(index)));
    // The comparison with the original makes sure that only the copy's text is written, never the
    // prototype's.
    if (Text* label = Mapped(copies, itemText_.get()); label && label != itemText_.get())
        label->SetText(option.text);
    if (Image* image = Mapped(copies, itemImage_.get()); image && image != itemImage_.get())
        image->sprite = option.image;
    auto* toggle = Mapped(copies, prototype);
    // Marked silently and before subscribing, so showing the current choice cannot run Choose and
    // close the list while it is being built.
    toggle->SetIsOnWithoutNotify(index == value_);
    toggle->onValueChanged.Subscribe([this, index](bool) { Choose(index); }, this);
    copy->SetActive(true);
    shownItems_.emplace_back(copy);
    return toggle;
}

std::vector<Toggle*> Dropdown::itemToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<GameObject>& item : shownItems_)
        if (item)
            if (auto* toggle = item->GetComponent<Toggle>()) out.push_back(toggle);
    return out;
}

void Dropdown::Choose(int index) {
    // A click on the chosen item turns its toggle off; it stays the choice.
    const std::vector<Toggle*> items = itemToggles();
    // Done without notifying, because the toggle's handler ignores on or off and would enter
    // Choose again.
    if (index < static_cast<int>(items.size()))
        items[static_cast<std::size_t>(index)]->SetIsOnWithoutNotify(true);
    // Listeners run while the list is still open. Picking the current option raises nothing, but
    // the list closes all the same.
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    if (!expanded_) return;
    // Cleared before the teardown, so a Hide called from within it returns at once.
    expanded_ = false;
    for (const Ref<GameObject>& item : shownItems_) {
        if (!item) continue;
        // Deactivated first, so the item is out of sight and takes no clicks even if its
        // destruction happens later.
        item->SetActive(false);
        Object::Destroy(item.get());
    }
    shownItems_.clear();
    if (GameObject* blocker = blocker_.get()) {
        blocker->SetActive(false);
        Object::Destroy(blocker);
    }
    blocker_.reset();
    // The template is only hidden, ready for the next Show.
    if (RectTransform* list = template_.get()) list->gameObject()->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    // A click while the list is open changes nothing, as Show returns early.
    Show();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, so disabling the dropdown would not remove it and
    // it would go on swallowing clicks.
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine
