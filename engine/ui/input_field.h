#pragma once
// A one-line text entry. It takes focus when selected (pressed) and loses it when something else
// is, keeping every character typed meanwhile that its validation allows; leaving it (deselect, or
// Enter) raises onEndEdit.
//
// Validation filters typing: Integer takes digits and a leading '-'; Decimal adds one decimal
// separator, '.' or ',' (whichever comes first); None takes anything but line breaks. Text set from
// code is kept as given (without line breaks): filtering it would silently turn a value such as
// "1e-05" into "105". Typed "\b" deletes the last character; typed "\n" ends the edit.
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class Text;

enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2 };

class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
  public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    CharacterValidation characterValidation() const { return validation_; }
    void SetCharacterValidation(CharacterValidation validation) { validation_ = validation; }
    // The text that shows the value, and the graphic shown while it is empty.
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Whether `c` may follow `text` under the validation.
    static bool IsValidCharacter(CharacterValidation validation, std::string_view text, char c);

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(const PointerEventData& eventData) override;
    void OnTextInput(std::string_view typed) override;
    void OnDisable() override;

  private:
    static std::string SingleLine(std::string_view text);
    void Assign(std::string text, bool notify);
    void ShowText();

    std::string text_;
    CharacterValidation validation_ = CharacterValidation::None;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace engine
