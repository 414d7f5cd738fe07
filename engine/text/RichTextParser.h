#pragma once

#include "engine/Math.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class TextElementKind : std::uint8_t
{
    Character,
    // An inline picture from the icon sheet, by number.
    Sprite,
    LineBreak,
};

// One thing a label lays out, with the style the markup around it gave it.
struct TextElement
{
    TextElementKind kind = TextElementKind::Character;
    char32_t codePoint = 0;
    int sprite = -1;
    // Into the text's links; -1 outside any link.
    int link = -1;
    bool isItalic = false;
    bool isUnderlined = false;
    // Without a colour of its own the element takes the label's colour.
    bool hasColor = false;
    bool hasUnderlineColor = false;
    Color color;
    Color underlineColor;
};

// A link of the text: its id as the markup gives it and the text shown inside it.
struct TextLink
{
    std::string id;
    std::string text;
};

struct ParsedText
{
    std::vector<TextElement> elements;
    std::vector<TextLink> links;

    void Clear()
    {
        elements.clear();
        links.clear();
    }
};

// Reads the markup of rich text: <sprite=N>; <color=#RRGGBB> (also #RGB, #RRGGBBAA, quoted, or
// a name such as yellow) and </color>; <u>, <u color=#RRGGBB> and <u color='RRGGBB'> with
// </u>; <link="id"> (quoted either way or bare) with </link>; <i> and </i>; <br> and line
// breaks. Tags nest; a closer ends the innermost open tag of its kind, and tags still open at
// the end simply run to the end. Anything that is not a well-formed known tag in its place (an
// unknown name, a bad colour, a closer with nothing open, a '<' that never closes) is shown as
// the text it is, so malformed markup reads as plain text rather than vanishing.
class RichTextParser
{
public:
    // With isRich false the text is taken as it is, tags included. Reuses out's storage.
    static void Parse(std::string_view text, bool isRich, ParsedText& out);
    static ParsedText Parse(std::string_view text, bool isRich = true);

    // A colour value of a tag, without quotes; none when it is not one.
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace engine
