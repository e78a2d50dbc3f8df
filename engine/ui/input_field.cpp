/*
 * Edits the text of a field and mirrors it to a text component and a placeholder. Programmatic and
 * typed changes both end in Assign, which updates the display and raises the change event. Typing
 * counts only while focused; focus comes from selection or a click and ends on a line break,
 * deselection or disabling.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// Removes the last UTF-8 character.
void PopCharacter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Continuation bytes look like 10xxxxxx, so the loop stops after the lead byte: for C3 A9
        // it removes A9, then C3.
        if ((byte & 0xC0) != 0x80) break;
    }
}
}  // namespace

bool InputField::IsValidCharacter(CharacterValidation validation, std::string_view text, char c) {
    if (IsLineBreak(c)) return false;
    switch (validation) {
        case CharacterValidation::None:
            return true;
        case CharacterValidation::Integer:
            return IsDigit(c) || (c == '-' && text.empty());
        case CharacterValidation::Decimal:
            if (IsDigit(c) || (c == '-' && text.empty())) return true;
            // One separator of either kind: after "1.5" both '.' and ',' are refused.
            return (c == '.' || c == ',') && text.find_first_of(".,") == std::string_view::npos;
    }
    return false;
}

std::string InputField::SingleLine(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!IsLineBreak(c)) out += c;
    return out;
}

void InputField::Assign(std::string text, bool notify) {
    // Unchanged text raises no event, so a listener that writes the same text back does not loop.
    if (text == text_) return;
    text_ = std::move(text);
    ShowText();
    if (notify) onValueChanged.Raise(text_);
}

void InputField::SetText(std::string_view text) {
    // Strips line breaks only; the validation mode applies to typed characters.
    Assign(SingleLine(text), true);
}
void InputField::SetTextWithoutNotify(std::string_view text) {
    Assign(SingleLine(text), false);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    ShowText();
}

void InputField::ShowText() {
    if (Text* shown = textComponent_.get()) shown->SetText(text_);
    if (Graphic* hint = placeholder_.get()) hint->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsActive() && IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so that a submit followed by a deselect raises onEndEdit once.
    focused_ = false;
    onEndEdit.Raise(text_);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData&) {
    // After a submit the field can still be selected, and selecting it again sends no OnSelect;
    // this click restores the focus.
    if (!focused_) ActivateInputField();
}

void InputField::OnTextInput(std::string_view typed) {
    if (!focused_ || !IsInteractable()) return;
    std::string edited = text_;
    bool submit = false;
    for (char c : typed) {
        if (IsLineBreak(c)) {
            submit = true;
            // Anything after the line break is dropped: "ab\ncd" adds "ab" and submits.
            break;
        }
        if (c == '\b') {
            PopCharacter(edited);
        } else if (IsValidCharacter(validation_, edited, c)) {
            edited += c;
        }
    }
    // Assigned once per batch, so listeners get a single change event, before onEndEdit.
    Assign(std::move(edited), true);
    if (submit) DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
