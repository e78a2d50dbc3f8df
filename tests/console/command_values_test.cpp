#include "console/command_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace game {
namespace {

using engine::BoundKind;
using engine::BoundType;
using Editor = CommandValues::Editor;

const BoundType kInt{BoundKind::Int, "int", {}};
const BoundType kUInt{BoundKind::UInt, "uint", {}};
const BoundType kLong{BoundKind::Long, "long", {}};
const BoundType kFloat{BoundKind::Float, "float", {}};
const BoundType kDouble{BoundKind::Double, "double", {}};

// The refusal's message, or "" when the text parses.
std::string Refusal(std::string_view text, const BoundType& type, Editor editor) {
    try {
        CommandValues::Parse(text, type, editor);
        return {};
    } catch (const CommandArgumentError& e) {
        return e.what();
    }
}

// A number takes one sign at most, in every number type and both kinds of editor.
TEST(CommandValuesTest, ANumberTakesOneSignAtMost) {
    for (const BoundType* type : {&kInt, &kLong, &kFloat, &kDouble}) {
        for (Editor editor : {Editor::Field, Editor::Parameter}) {
            SCOPED_TRACE(type->name + (editor == Editor::Field ? " field" : " parameter"));
            for (const char* text : {"-5", "+5", " -5 ", "5"}) {
                SCOPED_TRACE(text);
                const engine::BoundValue value = CommandValues::Parse(text, *type, editor);
                EXPECT_EQ(CommandValues::ToText(value, *type), text[1] == '-' || text[0] == '-' ? "-5" : "5");
            }
            for (const char* text : {"+-5", "-+5", "--5", "++5", "+ 5", "+", "-"}) {
                SCOPED_TRACE(text);
                EXPECT_EQ(Refusal(text, *type, editor)
                              .rfind(std::string("\"") + text + "\" does not parse as " + type->name, 0),
                          0u);
            }
        }
    }
    // A parameter editor drops digit-group commas; what is left still takes one sign only.
    EXPECT_NE(Refusal("+,-5", kFloat, Editor::Parameter), "");
    EXPECT_NE(Refusal("+-5", kUInt, Editor::Parameter), "");
    EXPECT_EQ(std::get<std::uint32_t>(CommandValues::Parse("+5", kUInt, Editor::Parameter)), 5u);
}

// A refused text is quoted whole when it is short; a long one is cut to its first characters, at a
// character's boundary, and its size is given, so the message stays readable whatever was typed.
TEST(CommandValuesTest, ARefusedTextIsEchoedAtAReadableLength) {
    EXPECT_EQ(Refusal("fifty", kInt, Editor::Parameter), "\"fifty\" does not parse as int");
    const std::string edge(CommandValues::kEchoedBytes, 'x');
    EXPECT_EQ(CommandValues::Echo(edge), "\"" + edge + "\"");

    struct Case {
        std::string text;
        std::string shown;  // what the echo keeps of it
    };
    const std::string ae = "\xC3\xA6";  // one two-byte character
    const std::vector<Case> cases = {
        {std::string(1 << 20, 'x'), std::string(CommandValues::kEchoedBytes, 'x')},
        {edge + "y", edge},
        // 63 bytes and the first byte of a character: the character is left out whole.
        {std::string(CommandValues::kEchoedBytes - 1, 'x') + ae + "tail",
         std::string(CommandValues::kEchoedBytes - 1, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        const std::string size = " (" + std::to_string(c.text.size()) + " bytes)";
        EXPECT_EQ(CommandValues::Echo(c.text), "\"" + c.shown + "...\"" + size);
        EXPECT_EQ(Refusal(c.text, kInt, Editor::Field),
                  "\"" + c.shown + "...\"" + size + " does not parse as int");
    }
    const std::string refused = Refusal(std::string(1 << 20, '7'), kLong, Editor::Field);
    EXPECT_LT(refused.size(), 200u);
    EXPECT_NE(refused.find("(1048576 bytes) does not parse as long (out of range)"), std::string::npos)
        << refused;
}

}  // namespace
}  // namespace game
