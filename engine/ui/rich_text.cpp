/*
 * Parses tagged text into styled runs in one pass from left to right. The parser collects plain
 * characters in a pending buffer and keeps the open tags on a stack. Whenever a tag changes that
 * stack, Flush first turns the buffer into a run styled by the tags open so far. Stripping uses
 * the same parser and joins the runs, so both agree on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/application.h"

namespace engine {

namespace {

enum class TagKind { Bold, Italic, Size, Link };

struct OpenTag {
    TagKind kind;
    float size = 0;
    int link = -1;
};

struct Tag {
    TagKind kind;
    bool closing = false;
    float size = 0;
    std::string link;
};

std::string Unquote(std::string_view value) {
    // The length check keeps a lone quote from matching itself as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return std::string(value.substr(1, value.size() - 2));
    return std::string(value);
}

// Matching is exact: upper case or extra spaces make the body plain text.
std::optional<Tag> ReadTag(std::string_view body) {
    if (body == "b") return Tag{TagKind::Bold};
    if (body == "i") return Tag{TagKind::Italic};
    if (body == "/b") return Tag{TagKind::Bold, true};
    if (body == "/i") return Tag{TagKind::Italic, true};
    if (body == "/size") return Tag{TagKind::Size, true};
    if (body == "/link") return Tag{TagKind::Link, true};
    if (body.starts_with("size=")) {
        const auto size = invariant::ParseFloat(body.substr(5));
        // Written as a negated comparison so that NaN is rejected too.
        if (!size || !(*size > 0) || !std::isfinite(*size)) return std::nullopt;
        return Tag{TagKind::Size, false, *size};
    }
    if (body.starts_with("link=")) return Tag{TagKind::Link, false, 0, Unquote(body.substr(5))};
    return std::nullopt;
}

class Parser {
  public:
    RichText Run(std::string_view source) {
        std::size_t i = 0;
        while (i < source.size()) {
            const std::size_t close = source[i] == '<' ? source.find('>', i + 1) : std::string_view::npos;
            if (close != std::string_view::npos && Apply(source.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
            // Only one character is consumed, so a real tag after a stray bracket is still found:
            // in "a < b <b>x" the first '<' stays text and "<b>" is applied later.
            pending_ += source[i++];
        }
        Flush();
        return std::move(out_);
    }

  private:
    // Applies a tag; false when it is not one we understand (it then stays as text).
    bool Apply(std::string_view body) {
        const std::optional<Tag> tag = ReadTag(body);
        if (!tag) return false;
        if (tag->closing) {
            auto open = std::find_if(stack_.rbegin(), stack_.rend(),
                                     [&](const OpenTag& o) { return o.kind == tag->kind; });
            if (open == stack_.rend()) return false;
            // The buffered text belongs to the style before this tag, so it is flushed before the
            // stack changes.
            Flush();
            // Converts the reverse iterator to a forward one on the same element. Only that tag
            // goes: after "<b><i>x</b>", the italic stays open.
            stack_.erase(std::next(open).base());
            return true;
        }
        Flush();
        OpenTag opened{tag->kind, tag->size, -1};
        if (tag->kind == TagKind::Link) {
            out_.links.push_back(tag->link);
            opened.link = static_cast<int>(out_.links.size()) - 1;
        }
        stack_.push_back(opened);
        return true;
    }

    RichTextRun Style() const {
        RichTextRun style;
        // Goes from outermost to innermost, so the inner size or link wins and the outer one
        // returns once it is closed.
        for (const OpenTag& o : stack_) {
            if (o.kind == TagKind::Bold) style.bold = true;
            if (o.kind == TagKind::Italic) style.italic = true;
            if (o.kind == TagKind::Size) style.size = o.size;
            if (o.kind == TagKind::Link) style.link = o.link;
        }
        return style;
    }

    void Flush() {
        if (pending_.empty()) return;
        RichTextRun run = Style();
        // Joins text whose style did not really change: "a<b></b>b" becomes the single run "ab".
        if (!out_.runs.empty()) {
            RichTextRun& last = out_.runs.back();
            if (last.bold == run.bold && last.italic == run.italic && last.size == run.size &&
                last.link == run.link) {
                last.text += pending_;
                pending_.clear();
                return;
            }
        }
        run.text = std::move(pending_);
        // A moved-from string has unspecified contents, so it is emptied explicitly.
        pending_.clear();
        out_.runs.push_back(std::move(run));
    }

    RichText out_;
    std::vector<OpenTag> stack_;
    std::string pending_;
};

}  // namespace

std::string RichText::plain() const {
    std::string text;
    for (const RichTextRun& run : runs) text += run.text;
    return text;
}

RichText ParseRichText(std::string_view source) {
    return Parser().Run(source);
}

std::string StripRichText(std::string_view source) {
    return ParseRichText(source).plain();
}

}  // namespace engine
