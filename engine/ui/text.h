#pragma once
// Text in the UI: a string (with the rich-text subset of rich_text.h when enabled), a font, size,
// style and alignment, optionally shrunk or grown to fit its rectangle ("best fit"). It takes part
// in layout with its preferred size, and finds the link under a screen point.
//
// Metrics are a fixed approximation until a front end measures real glyphs: every character
// advances half its font size; a line is 1.15 times the largest size on it high. Lines break at
// '\n' and wrap at spaces to the rectangle's width (a word longer than a line breaks between
// characters); a rectangle without width does not wrap.
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_types.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic, public ILayoutElement {
  public:
    static constexpr float kAdvancePerSize = 0.5f;
    static constexpr float kLineHeightPerSize = 1.15f;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);  // negative sizes are logged and read as 0
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size);

    // The parsed text: one plain run when rich text is off.
    const RichText& richText() const { return parsed_; }
    std::string plainText() const { return parsed_.plain(); }
    // The size the text shows at: its font size, or with best fit the largest size between the
    // limits at which it fits its rectangle (the smallest limit when none does).
    int resolvedFontSize() const;
    // Unwrapped width of the widest line; height when wrapped to the rectangle's width. Both at the
    // font size.
    float preferredWidth() const;
    float preferredHeight() const;
    // The id of the link drawn under the screen point, if any.
    std::optional<std::string> FindLinkAt(glm::vec2 screenPoint, const Camera* camera) const;

    void CalculateLayoutInput(Axis) override {}
    float minSize(Axis) const override { return 0; }
    float preferredSize(Axis axis) const override;
    float flexibleSize(Axis) const override { return -1; }
    int layoutPriority() const override { return 0; }

  private:
    void Changed();
    void Reparse();

    std::string text_;
    RichText parsed_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
};

}  // namespace engine
