/*
 * Tests the single-line input field in two parts. A table feeds characters one at a time to the
 * static typing filter, which judges each against the text accepted so far. The fixture then
 * builds a field with a label and logs its change and end-of-edit callbacks, so taps and typed
 * keys can be followed from gaining focus to the end of the edit.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

struct ValidationCase {
    CharacterValidation validation;
    const char* typed;
    const char* kept;
};

class ValidationTable : public ::testing::TestWithParam<ValidationCase> {};

// A refused character is skipped and the rest go on. In "1,2.3" the comma is taken as the
// separator, so the later dot is refused and "1,23" is left. In "1-2" the minus is refused because
// it is not at the start.
TEST_P(ValidationTable, KeepsOnlyWhatTheValidationAllows) {
    const ValidationCase& c = GetParam();
    std::string text;
    // Goes byte by byte, so é, which takes two or more bytes in UTF-8, survives only if each of
    // them is accepted.
    for (const char* p = c.typed; *p; ++p)
        if (InputField::IsValidCharacter(c.validation, text, *p)) text += *p;
    EXPECT_EQ(text, c.kept) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValidationTable,
    ::testing::Values(ValidationCase{CharacterValidation::Integer, "-12a3", "-123"},
                      ValidationCase{CharacterValidation::Integer, "1-2", "12"},
                      ValidationCase{CharacterValidation::Integer, "--5", "-5"},
                      ValidationCase{CharacterValidation::Integer, "1.5", "15"},
                      ValidationCase{CharacterValidation::Decimal, "-1.5", "-1.5"},
                      ValidationCase{CharacterValidation::Decimal, "1,5", "1,5"},
                      ValidationCase{CharacterValidation::Decimal, "1.2.3", "1.23"},
                      ValidationCase{CharacterValidation::Decimal, "1,2.3", "1,23"},
                      ValidationCase{CharacterValidation::Decimal, "1e-05", "105"},
                      ValidationCase{CharacterValidation::None, "any thing-1.5,é", "any thing-1.5,é"},
                      ValidationCase{CharacterValidation::None, "two\nlines", "twolines"}),
    [](const auto& info) { return std::to_string(info.index); });

class InputFieldTest : public testing::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Image* box = MakeImage("Field", {0, 0}, {300, 60});
        field = box->gameObject()->AddComponent<InputField>();
        label = MakeRect("Text", box->transform())->gameObject()->AddComponent<Text>();
        // Keeps the label out of hit tests, so a tap lands on the box that carries the field.
        label->raycastTarget = false;
        field->SetTextComponent(label);
        field->onValueChanged.Subscribe([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.Subscribe([this](const std::string& t) { ends.push_back(t); });
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TextSetFromCodeIsKeptAsGivenOnOneLineAndShown) {
    field->SetCharacterValidation(CharacterValidation::Decimal);
    // Typed under Decimal this would become "105", as the table shows. SetText skips that filter
    // but still removes line breaks.
    field->SetText("1e-05");
    EXPECT_EQ(field->text(), "1e-05") << "a value shown for editing is not mangled by the typing filter";
    EXPECT_EQ(label->text(), "1e-05");
    field->SetText("two\nlines");
    EXPECT_EQ(field->text(), "twolines");
    EXPECT_EQ(changes, (std::vector<std::string>{"1e-05", "twolines"}));
    field->SetTextWithoutNotify("7");
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(InputFieldTest, TypingNeedsFocusAndEndsWithDeselectOrEnter) {
    field->SetCharacterValidation(CharacterValidation::Decimal);
    TestInput::Type("5");
    RunInput();
    EXPECT_EQ(field->text(), "") << "not focused: typing goes nowhere";

    EXPECT_TRUE(TestInput::Tap("Canvas/Field"));
    RunInput();
    ASSERT_TRUE(field->isFocused());
    // The x and the second comma are refused, which leaves "-2,50". The backspace then takes off
    // the 0.
    TestInput::Type("-2x,5,0");
    TestInput::Type("\b");
    RunInput();
    EXPECT_EQ(field->text(), "-2,5");
    // The 1 is added first; the line break then ends the edit and is not stored.
    TestInput::Type("1\n");
    RunInput();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"-2,51"}));

    TestInput::Tap("Canvas/Field");
    // The field covers x 350 to 650 and y 370 to 430, so this tap is off it. The edit ends with a
    // second callback although no text was typed.
    TestInput::TapAt({10, 10});  // elsewhere: deselects
    RunInput();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus) {
    field->SetInteractable(false);
    TestInput::Tap("Canvas/Field");
    RunInput();
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace engine
