#pragma once
// A control that shows the chosen one of its options and, when clicked, opens a list of them.
// The list is the authored template (a child object, kept hidden), readied once as a canvas of its
// own that sorts above the rest; opening it fills it with one copy of the template's item toggle
// per option (the item's UI components are copied: images, texts, toggles, layout elements, canvas
// groups) and puts a full-screen blocker under it, so a tap outside closes the list. Choosing an
// item sets the value and closes the list.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace engine {

class Image;
class RectTransform;
class Sprite;
class Text;

struct OptionData {
    std::string text;
    std::shared_ptr<const Sprite> image;
};

class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    static constexpr int kTemplateSortingOrder = 30000;

    Event<int> onValueChanged;

    RectTransform* templateRect() const { return template_.get(); }
    void SetTemplate(RectTransform* list);
    Text* captionText() const { return captionText_.get(); }
    void SetCaptionText(Text* text);
    Image* captionImage() const { return captionImage_.get(); }
    void SetCaptionImage(Image* image);
    // The text and image inside the template's item that show an option.
    Text* itemText() const { return itemText_.get(); }
    void SetItemText(Text* text);
    Image* itemImage() const { return itemImage_.get(); }
    void SetItemImage(Image* image);

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    // Clamped to the options; ignored while there are none.
    int value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    // Checks the template and readies it (a sorting canvas, a raycaster and a canvas group, hidden);
    // runs at the first Show unless called before. False, with an error logged, for a template that
    // cannot be used.
    bool PrepareTemplate();
    void Show();
    void Hide();
    bool isExpanded() const { return expanded_; }
    // The item toggles of the open list, in option order.
    std::vector<Toggle*> itemToggles() const;

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnDisable() override;

  private:
    void Choose(int index);
    void ChangeValue(int value, bool notify);
    void BuildBlocker();
    Toggle* BuildItem(int index);

    Ref<RectTransform> template_;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<Text> itemText_;
    Ref<Image> itemImage_;
    Ref<Toggle> item_;  // the template's item, copied for each option
    std::vector<OptionData> options_;
    int value_ = 0;
    bool prepared_ = false;
    bool expanded_ = false;
    std::vector<Ref<GameObject>> shownItems_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
