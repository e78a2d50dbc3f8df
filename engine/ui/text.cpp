/*
 * Breaks text into lines with approximate metrics, and answers size and link queries from those
 * lines. Shape turns the parsed runs into glyphs and Arrange groups them into lines. No layout is
 * stored: preferred sizes, best fit and link search each arrange the text again, so they follow
 * the current fields. Setters that can alter the size mark the layout for rebuild, and those that
 * alter the string or its parsing call Reparse first.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <string>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

struct Glyph {
    float advance = 0;
    float size = 0;
    // Index into the parsed text's `links`; negative when the glyph belongs to no link.
    int link = -1;
    bool space = false;
    bool newline = false;
};

struct Line {
    // `end` is one past the last glyph, so begin == end is an empty line.
    std::size_t begin = 0, end = 0;  // glyph range
    float width = 0;
    float height = 0;
};

struct Layout {
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    float width = 0;
    float height = 0;
};

// Counts a UTF-8 sequence as one character: continuation bytes add nothing.
bool StartsCharacter(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

std::vector<Glyph> Shape(const RichText& text, float baseSize, float scale) {
    std::vector<Glyph> glyphs;
    for (const RichTextRun& run : text.runs) {
        // A run's own size shrinks or grows with best fit. With font size 20 tried at 10, scale is
        // 0.5 and a run of size 30 is shaped at 15; runs without a size take baseSize, which is
        // already the tried size.
        const float size = run.size > 0 ? run.size * scale : baseSize;
        for (char c : run.text) {
            if (!StartsCharacter(static_cast<unsigned char>(c))) continue;
            Glyph g{c == '\n' ? 0 : size * Text::kAdvancePerSize, size, run.link, c == ' ', c == '\n'};
            glyphs.push_back(g);
        }
    }
    return glyphs;
}

Line MakeLine(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end, float baseSize) {
    Line line{begin, end, 0, 0};
    float tallest = 0;
    for (std::size_t i = begin; i < end; ++i) {
        line.width += glyphs[i].advance;
        tallest = std::max(tallest, glyphs[i].size);
    }
    // An empty line has no glyph to measure, so it takes the base size: at 14 it is 16.1 high.
    line.height = (end > begin ? tallest : baseSize) * Text::kLineHeightPerSize;
    return line;
}

float Width(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end) {
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += glyphs[i].advance;
    return width;
}

// Greedy line breaking: at '\n', and (when wrapWidth > 0) before the word that would overflow.
Layout Arrange(const RichText& text, float baseSize, float scale, float wrapWidth) {
    Layout layout;
    layout.glyphs = Shape(text, baseSize, scale);
    const std::vector<Glyph>& g = layout.glyphs;
    // Absorbs rounding, so text in a box of exactly its own width does not wrap.
    constexpr float kSlack = 0.01f;
    std::size_t begin = 0;
    // SIZE_MAX means that the current line has no space to break at.
    std::size_t lastSpace = SIZE_MAX;
    float width = 0;
    auto close = [&](std::size_t end, std::size_t next) {
        layout.lines.push_back(MakeLine(g, begin, end, baseSize));
        begin = next;
        lastSpace = SIZE_MAX;
    };
    for (std::size_t i = 0; i < g.size(); ++i) {
        if (g[i].newline) {
            close(i, i + 1);
            width = 0;
            continue;
        }
        // Requiring i > begin gives each wrapped line at least one glyph, even in a box narrower
        // than a character.
        if (wrapWidth > 0 && i > begin && width + g[i].advance > wrapWidth + kSlack) {
            if (g[i].space) {  // the overflowing space is the break
                close(i, i + 1);
                width = 0;
                continue;
            }
            // Moves the whole unfinished word down. "aa bbb" at size 10 advances 5 per character;
            // with wrapWidth 20 the second 'b' would reach 25, so the line closes at the space as
            // "aa" and `width` restarts at 5 for the first 'b'.
            if (lastSpace != SIZE_MAX) {
                close(lastSpace, lastSpace + 1);  // the space at the break belongs to no line
                width = Width(g, begin, i);
            }
            // Tested again because the break above may have moved `begin` and `width`. Without a
            // space on the line, the break falls right before this glyph, which starts the next
            // line.
            if (i > begin && width + g[i].advance > wrapWidth + kSlack) {
                close(i, i);  // a word longer than the line
                width = 0;
            }
        }
        if (g[i].space) lastSpace = i;
        width += g[i].advance;
    }
    // Closes the last line even when it is empty, so empty text is one line high and a trailing
    // '\n' adds a line.
    close(g.size(), g.size());
    for (const Line& line : layout.lines) {
        layout.width = std::max(layout.width, line.width);
        layout.height += line.height;
    }
    return layout;
}

}  // namespace

void Text::Reparse() {
    if (richText_) {
        parsed_ = ParseRichText(text_);
    } else {
        parsed_ = RichText{};
        // Plain text becomes one run with its tags left as typed, and `links` stays empty.
        if (!text_.empty()) parsed_.runs.push_back({text_});
    }
}

void Text::Changed() {
    if (auto* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void Text::SetText(std::string text) {
    // Setting the same string again costs neither a parse nor a layout rebuild.
    if (text == text_) return;
    text_ = std::move(text);
    Reparse();
    Changed();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    Changed();
}

void Text::SetFontSize(int size) {
    if (size < 0) {
        Debug::LogError("Text '" + gameObject()->name() + "': font size " + std::to_string(size) +
                        " read as 0");
        size = 0;
    }
    fontSize_ = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    // No rebuild is marked: alignment shifts lines inside the rectangle but does not change the
    // preferred size.
    alignment_ = alignment;
}

void Text::SetSupportRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    Reparse();
    Changed();
}

void Text::SetResizeTextForBestFit(bool on) {
    bestFit_ = on;
    Changed();
}

void Text::SetResizeTextMinSize(int size) {
    bestFitMin_ = std::max(0, size);
    Changed();
}

void Text::SetResizeTextMaxSize(int size) {
    bestFitMax_ = std::max(0, size);
    Changed();
}

namespace {
float Scale(int size, int fontSize) {
    // A font size of 0 has no ratio to scale by, so runs keep their own sizes.
    return fontSize > 0 ? static_cast<float>(size) / static_cast<float>(fontSize) : 1.0f;
}
}  // namespace

int Text::resolvedFontSize() const {
    const RectTransform* rect = rectTransform();
    if (!bestFit_ || !rect) return fontSize_;
    const Rect box = rect->rect();
    auto fits = [&](int size) {
        const Layout layout = Arrange(parsed_, static_cast<float>(size), Scale(size, fontSize_), box.width);
        return layout.height <= box.height + 0.01f && layout.width <= box.width + 0.01f;
    };
    // The limits are set independently and may be in either order.
    int low = std::min(bestFitMin_, bestFitMax_), high = std::max(bestFitMin_, bestFitMax_);
    if (!fits(low)) return low;
    while (low < high) {  // the largest size that fits; fitting only gets harder as the size grows
        // Rounds up so that `low = mid` makes progress: with low 10 and high 11, rounding down
        // would try 10 forever. From 10 to 40 the first size tried is 25.
        const int mid = low + (high - low + 1) / 2;
        if (fits(mid)) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low;
}

float Text::preferredWidth() const {
    // A wrap width of 0 turns wrapping off, leaving '\n' as the line break.
    return Arrange(parsed_, static_cast<float>(fontSize_), 1, 0).width;
}

float Text::preferredHeight() const {
    const RectTransform* rect = rectTransform();
    // Uses the rectangle's present width, so the width has to be settled before the height is
    // asked for.
    const float wrap = rect ? rect->rect().width : 0;
    return Arrange(parsed_, static_cast<float>(fontSize_), 1, wrap).height;
}

float Text::preferredSize(Axis axis) const {
    return axis == Axis::Horizontal ? preferredWidth() : preferredHeight();
}

std::optional<std::string> Text::FindLinkAt(glm::vec2 screenPoint, const Camera* camera) const {
    const RectTransform* rect = rectTransform();
    glm::vec2 local;
    // Text without links returns here, before the cost of a layout.
    if (!rect || parsed_.links.empty() ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local))
        return std::nullopt;
    const Rect box = rect->rect();
    const int size = resolvedFontSize();
    const Layout layout = Arrange(parsed_, static_cast<float>(size), Scale(size, fontSize_), box.width);
    // Y grows upwards, so lines are walked down from the top. With a box 100 high, a layout 40
    // high and a fraction of 0.5, the first line starts 30 below yMax.
    float top = box.yMax() - (box.height - layout.height) * VerticalFractionFromTop(alignment_);
    for (const Line& line : layout.lines) {
        const float bottom = top - line.height;
        if (local.y <= top && local.y >= bottom) {
            // Each line is aligned by its own width, so the start is worked out per line.
            float x = box.xMin() + (box.width - line.width) * HorizontalFraction(alignment_);
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const Glyph& g = layout.glyphs[i];
                if (local.x >= x && local.x <= x + g.advance) {
                    if (g.link < 0) return std::nullopt;
                    return parsed_.links[static_cast<std::size_t>(g.link)];
                }
                x += g.advance;
            }
            return std::nullopt;
        }
        top = bottom;
    }
    return std::nullopt;
}

}  // namespace engine
