#pragma once

#include "engine/Math.h"
#include "engine/render/Rect.h"
#include "engine/text/Font.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine
{

struct ParsedText;

enum class HorizontalAlignment : std::uint8_t
{
    Left,
    Center,
    Right,
};

enum class VerticalAlignment : std::uint8_t
{
    Top,
    Middle,
    Bottom,
};

struct TextLayoutSettings
{
    // The height of the font's em, in the label's units.
    float fontSize = 36.0f;
    // The rectangle the text is set in; lines wrap at its width.
    float width = 0.0f;
    float height = 0.0f;
    bool wraps = true;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    // A factor on the font's own distance between baselines.
    float lineSpacing = 1.0f;
};

// Which font draws a character and how far it moves the pen, as a fraction of the font size.
// The font is none when nothing is to be drawn from a font (tests measure with made-up fonts).
struct GlyphChoice
{
    const Font* font = nullptr;
    float advance = 0.0f;
};

// What layout asks of the fonts: the line measures of the label's font, the font that draws
// each character (a fallback when the label's font lacks it) and the kerning of a pair.
class GlyphSource
{
public:
    virtual ~GlyphSource() = default;
    virtual FontLineMetrics LineMetrics() const = 0;
    virtual GlyphChoice Choose(char32_t codePoint) const = 0;
    virtual float Kerning(const Font* font, char32_t left, char32_t right) const = 0;
};

// Positions are in the label's units relative to the top-left corner of its rectangle, x to
// the right and y up (so everything below the top edge is negative). A pen position is on the
// baseline, where the glyph's origin goes.
struct PlacedGlyph
{
    std::uint32_t element = 0;
    const Font* font = nullptr;
    char32_t codePoint = 0;
    Vec2 pen;
};

struct PlacedSprite
{
    std::uint32_t element = 0;
    int sprite = -1;
    Rect box;
};

struct TextLine
{
    // The elements of the line, trailing blanks included.
    std::uint32_t firstElement = 0;
    std::uint32_t endElement = 0;
    float baseline = 0.0f;
    float left = 0.0f;
    // Without the blanks at its end.
    float width = 0.0f;
};

// A stretch of underline under one line; element gives the colours (its own underline colour,
// else the colour of its text).
struct UnderlineSegment
{
    std::uint32_t element = 0;
    float left = 0.0f;
    float right = 0.0f;
    float baseline = 0.0f;
};

// Where one link lies on one line: from the first to the last glyph of the link on that line,
// and from the line's descent to its ascent. A link broken over lines has one area per line.
struct LinkArea
{
    int link = -1;
    Rect area;
};

// Sets parsed text in a rectangle: words wrap at blanks, and between ideographs, which take no
// blanks (closing punctuation hangs at the end of a full line rather than starting the next,
// small kana never start a line and opening brackets never end one); a word wider than the
// line breaks where it must; lines are aligned and stacked; inline sprites sit on the line like
// a character one em wide. Building again reuses the storage, so laying out text of a size seen
// before does not allocate.
class TextLayout
{
public:
    // How much of the em an inline sprite's square takes.
    static constexpr float SPRITE_SIZE = 1.0f;
    // How far italic glyphs lean: the top moves right by this much of the height.
    static constexpr float ITALIC_SLANT = 0.2f;

    void Build(const ParsedText& text, const GlyphSource& source,
               const TextLayoutSettings& settings);

    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }
    std::span<const PlacedSprite> Sprites() const { return _sprites; }
    std::span<const TextLine> Lines() const { return _lines; }
    std::span<const UnderlineSegment> Underlines() const { return _underlines; }
    std::span<const LinkArea> LinkAreas() const { return _linkAreas; }
    // The text's extent: its widest line, and its height from the first line's ascent to the
    // last line's descent.
    Vec2 Size() const { return _size; }
    const TextLayoutSettings& Settings() const { return _settings; }
    FontLineMetrics LineMetrics() const { return _metrics; }

    // The link whose area holds the point (in the same coordinates as the positions), or -1.
    int LinkAt(Vec2 point) const;

private:
    struct Measure
    {
        const Font* font = nullptr;
        float advance = 0.0f;
        // Added to the advance when the next element on the line is drawn with the same font.
        float kerning = 0.0f;
    };

    void MeasureElements(const ParsedText& text, const GlyphSource& source);
    void BreakLines(const ParsedText& text);
    void PlaceLines(const ParsedText& text);
    void AddDecorations(const ParsedText& text, const TextLine& line, std::span<const float> pens);

    TextLayoutSettings _settings;
    FontLineMetrics _metrics;
    std::vector<Measure> _measures;
    std::vector<float> _pens;
    std::vector<PlacedGlyph> _glyphs;
    std::vector<PlacedSprite> _sprites;
    std::vector<TextLine> _lines;
    std::vector<UnderlineSegment> _underlines;
    std::vector<LinkArea> _linkAreas;
    Vec2 _size;
};

} // namespace engine
