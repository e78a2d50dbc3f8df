/*
 * Checks that rich text markup is split into runs of equally styled text plus a list of link
 * targets, and that stripping leaves the bare text. A table pairs each source with its expected
 * runs and links, and most of its cases cover malformed or unknown tags, which stay in the text as
 * written.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The defaults describe unstyled text: size 0 when no size tag applies and link -1 when there is
// no link. Otherwise link is an index into the parsed links.
RichTextRun Run(std::string text, bool bold = false, bool italic = false, float size = 0, int link = -1) {
    return {std::move(text), bold, italic, size, link};
}

struct ParseCase {
    const char* source;
    std::vector<RichTextRun> runs;
    // Targets in order of appearance, without the quotes; the runs refer to them by position.
    std::vector<std::string> links;
};

class RichTextTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextTable, ParsesTheSupportedTagsAndLeavesTheRestAsText) {
    const ParseCase& c = GetParam();
    const RichText parsed = ParseRichText(c.source);
    EXPECT_EQ(parsed.runs, c.runs) << c.source;
    EXPECT_EQ(parsed.links, c.links) << c.source;
}

// An unclosed tag holds to the end of the text, while a closer with nothing open is text. A
// rejected opener, such as size -3, turns its closer into text too, and everything stays one run.
// In the crossed case the bold closer ends bold alone, so " end" is still italic.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTable,
    ::testing::Values(
        ParseCase{"plain", {Run("plain")}, {}},
        ParseCase{"<b>Error</b>\n<size=32>at Foo()</size>",
                  {Run("Error", true), Run("\n"), Run("at Foo()", false, false, 32)},
                  {}},
        ParseCase{"Label <i><b>[FIELD]</b></i>", {Run("Label "), Run("[FIELD]", true, true)}, {}},
        ParseCase{
            "<b>bold <i>both</i></b> none", {Run("bold ", true), Run("both", true, true), Run(" none")}, {}},
        ParseCase{"<b>never closed", {Run("never closed", true)}, {}},
        ParseCase{"stray </b> closer", {Run("stray </b> closer")}, {}},
        ParseCase{"<color=red>unknown</color>", {Run("<color=red>unknown</color>")}, {}},
        ParseCase{"<size=abc>bad</size> <size=-3>neg</size>",
                  {Run("<size=abc>bad</size> <size=-3>neg</size>")},
                  {}},
        ParseCase{"a < b > c", {Run("a < b > c")}, {}}, ParseCase{"<<b>x", {Run("<"), Run("x", true)}, {}},
        ParseCase{
            "see <link=\"https://a.example\">terms</link> and <link=faq>help</link>",
            {Run("see "), Run("terms", false, false, 0, 0), Run(" and "), Run("help", false, false, 0, 1)},
            {"https://a.example", "faq"}},
        ParseCase{"<b>crossed <i>tags</b> end</i>",
                  {Run("crossed ", true), Run("tags", true, true), Run(" end", false, true)},
                  {}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(RichText, StripKeepsOnlyTheText) {
    EXPECT_EQ(StripRichText("<b>Hello</b> <size=20>world</size><i>!</i>"), "Hello world!");
}

}  // namespace
}  // namespace engine
