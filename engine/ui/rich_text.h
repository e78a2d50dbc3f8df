#pragma once
// The rich-text subset that UI texts understand: <b>, <i>, <size=N> and <link="id"> (or
// <link=id>), each closed by </b>, </i>, </size>, </link>. Tags nest; a closer ends the innermost
// open tag of its kind; a tag left open runs to the end. Anything else between angle brackets (an
// unknown tag, a size that is not a positive number, a closer with nothing open) is plain text.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RichTextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    float size = 0;  // 0: the text's own size
    int link = -1;   // index into RichText::links, or -1
    friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

struct RichText {
    std::vector<RichTextRun> runs;   // consecutive runs never share the same style
    std::vector<std::string> links;  // link ids, in order of appearance
    std::string plain() const;
};

RichText ParseRichText(std::string_view source);
// The text without its tags.
std::string StripRichText(std::string_view source);

}  // namespace engine
