/*
 * Checks how text is measured, wrapped, fitted to its box and searched for links, and how colour,
 * bad sizes and font lookups behave. The expected numbers rest on the built-in font's simple
 * metrics, so widths and heights can be worked out by counting characters and lines.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class TextTest : public testing::UiFixture {
  protected:
    // The box is centred on the canvas, at screen (500, 400).
    Text* MakeText(const std::string& content, int size, glm::vec2 box) {
        RectTransform* rect =
            MakeRect("Text", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, box);
        auto* text = rect->gameObject()->AddComponent<Text>();
        text->SetFontSize(size);
        text->SetText(content);
        return text;
    }
};

// Each character advances size / 2; a line is 1.15 x its largest size.
TEST_F(TextTest, PreferredSizesMeasureTheVisibleTextAndWrapAtTheWidth) {
    Text* text = MakeText("<b>one</b> two three", 20, {80, 10});
    // 13 visible characters, spaces included, at 10 each.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 13 * 10);
    // 80 wide holds 8 characters: "one two" | "three".
    EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * 23);
    text->SetSupportRichText(false);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 20 * 10) << "tags count as text without rich text";

    // Each line takes its height from its own largest size: 20 x 1.15 = 23, then 40 x 1.15 = 46.
    // Both hold a single character, so even a zero-wide box adds no further lines.
    Text* sized = MakeText("a\n<size=40>b</size>", 20, {0, 0});
    EXPECT_FLOAT_EQ(sized->preferredHeight(), 23 + 46);
    // 35 holds three characters of 10, giving abc, def, ghi and j.
    Text* longWord = MakeText("abcdefghij", 20, {35, 10});
    EXPECT_FLOAT_EQ(longWord->preferredHeight(), 4 * 23) << "a word longer than the line breaks";
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFitsWithinTheLimits) {
    Text* text = MakeText("abcd", 14, {100, 100});
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(0);
    text->SetResizeTextMaxSize(300);
    // Size 51 would be 102 wide. The height is no limit, as 50 x 1.15 = 57.5 fits in 100.
    EXPECT_EQ(text->resolvedFontSize(), 50) << "4 characters x 25 = 100 wide";
    text->SetResizeTextMaxSize(30);
    EXPECT_EQ(text->resolvedFontSize(), 30);
    // The minimum passes the old maximum of 30 until the next call; the size is read after both
    // are set. At 90 the text is 180 wide and does not fit.
    text->SetResizeTextMinSize(90);
    text->SetResizeTextMaxSize(120);
    EXPECT_EQ(text->resolvedFontSize(), 90) << "nothing fits: the smallest limit";
    text->SetResizeTextForBestFit(false);
    // Best fit leaves the font size set at the start untouched.
    EXPECT_EQ(text->resolvedFontSize(), 14);
}

TEST_F(TextTest, FindsTheLinkUnderAPoint) {
    // 200 x 23 box centred on screen (400..600, 388.5..411.5), upper-left aligned, size 20.
    Text* text = MakeText("go <link=\"shop\">buy</link> now", 20, {200, 23});
    // The visible text is "go buy now", so the link holds characters 3 to 5 and covers x 430 to
    // 460; this point is in the middle of its first letter.
    EXPECT_EQ(text->FindLinkAt({400 + 3 * 10 + 5, 400}, nullptr), std::optional<std::string>("shop"));
    EXPECT_EQ(text->FindLinkAt({400 + 5, 400}, nullptr), std::nullopt);
    EXPECT_EQ(text->FindLinkAt({590, 400}, nullptr), std::nullopt) << "past the end of the line";
    text->SetAlignment(TextAnchor::MiddleRight);  // the line (100 wide) now starts at 500
    // With the line starting at 500 the link covers 530 to 560, so the hit areas must follow the
    // alignment.
    EXPECT_EQ(text->FindLinkAt({500 + 35, 400}, nullptr), std::optional<std::string>("shop"));
}

TEST_F(TextTest, IsAColourTargetAndRejectsNegativeSizes) {
    Text* text = MakeText("x", 10, {10, 10});
    auto* target = text->gameObject()->GetComponent<IColorTarget>();
    ASSERT_NE(target, nullptr);
    target->SetTweenColor({1, 0, 0, 0.5f});
    EXPECT_EQ(text->color, (Color{1, 0, 0, 0.5f}));
    // A negative size is logged and becomes 0; the earlier 10 is not kept.
    text->SetFontSize(-4);
    EXPECT_EQ(text->fontSize(), 0);
    EXPECT_TRUE(log().Contains(LogType::Error, "font size -4"));
}

TEST_F(TextTest, BuiltinFontIsSharedWithinARuntime) {
    auto arial = Font::GetBuiltin("Arial");
    ASSERT_NE(arial, nullptr);
    // Compares pointers: both lookups must return the same font object. An unknown name gives null
    // and an error.
    EXPECT_EQ(Font::GetBuiltin("Arial"), arial);
    EXPECT_EQ(Font::GetBuiltin("Comic"), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "no built-in font named 'Comic'"));
}

}  // namespace
}  // namespace engine
