/*
 * Turns parsed text into positioned glyphs, sprites, underlines and link areas by running three
 * passes over the same element list. The first pass measures each element, the second cuts the
 * list into lines by those measures, and the third turns the lines into coordinates and adds the
 * decorations line by line. The passes hand their results on through members, with measures and
 * pens indexed like the elements, so they must run in that order and on the same text. The helpers
 * at the top decide where a line may break and which characters may stick out past its end.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/RichTextParser.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace engine
{
namespace
{

constexpr char32_t ZERO_WIDTH_SPACE = 0x200B;
constexpr char32_t IDEOGRAPHIC_SPACE = 0x3000;
// How many spaces a tab is worth.
constexpr float TAB_SPACES = 4.0f;
// Lines may overrun their width by rounding, not by a visible amount.
constexpr float FIT_TOLERANCE = 0.001f;

// Closing punctuation and small kana, which a line must not start with.
constexpr std::u32string_view NO_BREAK_BEFORE =
    U")]},.!?:;%\u2019\u201D\u00BB\u3001\u3002\uFF0C\uFF0E\u30FB\uFF1A\uFF1B\uFF1F\uFF01"
    U"\u30FC\uFF09\u300D\u300F\u3011\u3015\u3009\u300B\u3019\u3017\uFF5D\uFF3D\u2026\u2025"
    U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
    U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6"
    U"\u3005\u309D\u309E\u30FD\u30FE\u301C";
// Ideographic closing punctuation, which hangs past the end of a full line rather than being
// pushed to the next one with the character before it.
constexpr std::u32string_view HANGING =
    U"\u3001\u3002\uFF0C\uFF0E\u300D\u300F\uFF09\u3011\u3015\u3009\u300B\u3019\u3017\uFF5D"
    U"\uFF3D\uFF01\uFF1F";
// Opening punctuation, which a line must not end with.
constexpr std::u32string_view NO_BREAK_AFTER =
    U"([{\u2018\u201C\u00AB\uFF08\u300C\u300E\u3010\u3014\u3008\u300A\u3018\u3016\uFF5B\uFF3B";

// The no-break space U+00A0 is not counted, so it is measured and placed like a letter and gives
// no place to break between words.
bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == IDEOGRAPHIC_SPACE || c == ZERO_WIDTH_SPACE;
}

// Scripts written without blanks between words, where a line may break between any two
// characters. Korean is written with blanks and wraps at them.
bool IsIdeographic(char32_t c)
{
    // The gap between 0x9FFF and 0xF900 is what leaves out the Hangul syllables, 0xAC00 to 0xD7A3.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsBlankElement(const TextElement& element)
{
    return element.kind == TextElementKind::Character && IsBlank(element.codePoint);
}

// Blanks and hanging punctuation never push a line over its width.
bool MayOverrun(const TextElement& element)
{
    return element.kind == TextElementKind::Character &&
           (IsBlank(element.codePoint) ||
            HANGING.find(element.codePoint) != std::u32string_view::npos);
}

// Whether a line may start at element i, after element i - 1.
bool CanBreakBefore(const std::vector<TextElement>& elements, std::size_t i)
{
    const TextElement& previous = elements[i - 1];
    const TextElement& current = elements[i];
    // A blank stays on the line of the word before it, so the break comes after a run of blanks
    // and never inside it.
    if (IsBlankElement(current))
    {
        return false;
    }
    if (IsBlankElement(previous))
    {
        return true;
    }
    if (previous.kind != TextElementKind::Character && current.kind != TextElementKind::Character)
    {
        return false;
    }
    // A sprite counts as code point 0, which is in no table and no ideographic range: it may be
    // parted from an ideograph beside it, but not from a Latin letter.
    const char32_t before = previous.kind == TextElementKind::Character ? previous.codePoint : 0;
    const char32_t after = current.kind == TextElementKind::Character ? current.codePoint : 0;
    if (!IsIdeographic(before) && !IsIdeographic(after))
    {
        return false;
    }
    return NO_BREAK_BEFORE.find(after) == std::u32string_view::npos &&
           NO_BREAK_AFTER.find(before) == std::u32string_view::npos;
}

// Whether two underlined elements can share one segment. If either has its own underline colour,
// both must have the same one; otherwise their text colours decide, and two elements without a
// colour match.
bool SameUnderline(const TextElement& a, const TextElement& b)
{
    if (a.hasUnderlineColor || b.hasUnderlineColor)
    {
        return a.hasUnderlineColor == b.hasUnderlineColor && a.underlineColor == b.underlineColor;
    }
    return a.hasColor == b.hasColor && (!a.hasColor || a.color == b.color);
}

} // namespace

void TextLayout::Build(const ParsedText& text, const GlyphSource& source,
                       const TextLayoutSettings& settings)
{
    _settings = settings;
    _metrics = source.LineMetrics();
    _glyphs.clear();
    _sprites.clear();
    _lines.clear();
    _underlines.clear();
    _linkAreas.clear();
    MeasureElements(text, source);
    BreakLines(text);
    PlaceLines(text);
}

// Areas are stored line by line, so where tight line spacing makes two overlap, the upper line's
// link is found.
int TextLayout::LinkAt(Vec2 point) const
{
    for (const LinkArea& area : _linkAreas)
    {
        if (area.area.Contains(point))
        {
            return area.link;
        }
    }
    return -1;
}

void TextLayout::MeasureElements(const ParsedText& text, const GlyphSource& source)
{
    const float size = _settings.fontSize;
    const auto& elements = text.elements;
    _measures.resize(elements.size());
    // Negative means not looked up yet, so text without tabs never asks for the space.
    float spaceAdvance = -1.0f;
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        const TextElement& element = elements[i];
        Measure& measure = _measures[i];
        // resize keeps entries from the last build, so each is reset; line breaks and zero-width
        // spaces then stay at no font and no advance.
        measure = {};
        if (element.kind == TextElementKind::Sprite)
        {
            measure.advance = SPRITE_SIZE * size;
        }
        else if (element.kind == TextElementKind::Character)
        {
            if (element.codePoint == U'\t')
            {
                if (spaceAdvance < 0.0f)
                {
                    spaceAdvance = source.Choose(U' ').advance;
                }
                // A tab is a fixed width, not a stop: with a space of 0.25 em at size 36 it
                // advances 4 * 0.25 * 36 = 36 units.
                measure.advance = TAB_SPACES * spaceAdvance * size;
            }
            else if (element.codePoint != ZERO_WIDTH_SPACE)
            {
                const GlyphChoice choice = source.Choose(element.codePoint);
                measure.font = choice.font;
                measure.advance = choice.advance * size;
            }
        }
    }
    // Kerning needs the right neighbour's font, so it waits until all fonts are chosen. Writing
    // the bound as i + 1 keeps it from wrapping around when there are no elements.
    for (std::size_t i = 0; i + 1 < elements.size(); ++i)
    {
        const TextElement& left = elements[i];
        const TextElement& right = elements[i + 1];
        if (left.kind == TextElementKind::Character && right.kind == TextElementKind::Character &&
            _measures[i].font == _measures[i + 1].font && !IsBlank(left.codePoint) &&
            !IsBlank(right.codePoint))
        {
            _measures[i].kerning =
                source.Kerning(_measures[i].font, left.codePoint, right.codePoint) * size;
        }
    }
}

// Fills each line greedily in one pass. With advances of 20 and a width of 100, "aaa bbb" reaches
// 100 at the first b and would reach 120 at the second, so the line ends after the blank and "bbb"
// moves down whole.
void TextLayout::BreakLines(const ParsedText& text)
{
    const auto& elements = text.elements;
    const bool wraps = _settings.wraps && _settings.width > 0.0f;
    // An infinite limit is never exceeded, so without wrapping only line break elements end a
    // line.
    const float maxWidth =
        wraps ? _settings.width + FIT_TOLERANCE : std::numeric_limits<float>::infinity();
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;
    float lineWidth = 0.0f;
    // Closes the line before end and starts the next at next. The two differ only at a line break
    // element, which belongs to no line. The caller must set lineWidth anew.
    auto endLine = [&](std::size_t end, std::size_t next)
    {
        TextLine line;
        line.firstElement = static_cast<std::uint32_t>(lineStart);
        line.endElement = static_cast<std::uint32_t>(end);
        _lines.push_back(line);
        lineStart = next;
        lastBreak = 0;
    };
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        const TextElement& element = elements[i];
        if (element.kind == TextElementKind::LineBreak)
        {
            endLine(i, i + 1);
            lineWidth = 0.0f;
            continue;
        }
        // Noted before the overflow test, so that the line can also break right before the element
        // that overflows.
        if (i > lineStart && CanBreakBefore(elements, i))
        {
            lastBreak = i;
        }
        const float advance = _measures[i].advance;
        // The first element of a line is always accepted, so a glyph wider than the rectangle gets
        // a line instead of leaving an empty one behind.
        if (i > lineStart && !MayOverrun(element) && lineWidth + advance > maxWidth)
        {
            // Back to the last place the line may break; a word longer than the line breaks
            // where it overflows.
            const std::size_t end = lastBreak > lineStart ? lastBreak : i;
            endLine(end, end);
            lineWidth = 0.0f;
            // Elements between the break and i have already been passed, so their widths are
            // counted again for the new line; when the break is at i there are none.
            for (std::size_t j = lineStart; j < i; ++j)
            {
                lineWidth += _measures[j].advance + _measures[j].kerning;
            }
        }
        lineWidth += advance + _measures[i].kerning;
    }
    // Runs even for empty text or after a final line break, so there is always at least one line,
    // which the height computed in PlaceLines relies on.
    endLine(elements.size(), elements.size());
}

void TextLayout::PlaceLines(const ParsedText& text)
{
    const auto& elements = text.elements;
    const float size = _settings.fontSize;
    const float ascent = _metrics.ascent * size;
    const float descent = _metrics.descent * size;
    const float pitch = _metrics.lineHeight * size * _settings.lineSpacing;
    // At size 10 with ascent 0.9, descent 0.3 and line height 1.2, three lines take 9 + 3 + 2 * 12
    // = 36.
    const float height = ascent + descent + static_cast<float>(_lines.size() - 1) * pitch;
    // The distance from the rectangle's top edge down to the text. It goes negative when the text
    // is taller than the rectangle, which then overflows at both ends for Middle and at the top
    // for Bottom.
    float top = 0.0f;
    if (_settings.vertical == VerticalAlignment::Middle)
    {
        top = (_settings.height - height) * 0.5f;
    }
    else if (_settings.vertical == VerticalAlignment::Bottom)
    {
        top = _settings.height - height;
    }
    _pens.resize(elements.size());
    float widest = 0.0f;
    for (std::size_t k = 0; k < _lines.size(); ++k)
    {
        TextLine& line = _lines[k];
        // Negated because y points up: with an ascent of 9 and a pitch of 12, top-aligned
        // baselines lie at -9, -21 and -33.
        line.baseline = -(top + ascent + static_cast<float>(k) * pitch);
        float pen = 0.0f;
        float width = 0.0f;
        for (std::uint32_t j = line.firstElement; j < line.endElement; ++j)
        {
            // Kept relative to the line's start, since the alignment offset is known only once the
            // whole width is.
            _pens[j] = pen;
            // Blanks move the pen but set no width, so blanks between words count through the next
            // word's pen while those at the end do not.
            if (!IsBlankElement(elements[j]))
            {
                width = pen + _measures[j].advance;
            }
            // The last element's kerning was measured against a neighbour that is not on this
            // line, so it is dropped.
            pen += _measures[j].advance + (j + 1 < line.endElement ? _measures[j].kerning : 0.0f);
        }
        line.width = width;
        widest = std::max(widest, width);
        // Left alignment keeps the line's default offset of 0. A line wider than the rectangle
        // gets a negative offset here.
        if (_settings.horizontal == HorizontalAlignment::Center)
        {
            line.left = (_settings.width - width) * 0.5f;
        }
        else if (_settings.horizontal == HorizontalAlignment::Right)
        {
            line.left = _settings.width - width;
        }
        for (std::uint32_t j = line.firstElement; j < line.endElement; ++j)
        {
            const TextElement& element = elements[j];
            const Vec2 pen{line.left + _pens[j], line.baseline};
            if (element.kind == TextElementKind::Sprite)
            {
                const float side = SPRITE_SIZE * size;
                // Centred on the middle of the letters, between baseline and ascent.
                const float middle = line.baseline + (ascent - descent) * 0.5f;
                // The box starts at its lower edge: with an ascent of 9, a descent of 3 and a side
                // of 10, it reaches from 2 below the baseline to 8 above.
                _sprites.push_back({j, element.sprite, {pen.x, middle - side * 0.5f, side, side}});
            }
            else if (element.kind == TextElementKind::Character && !IsBlank(element.codePoint))
            {
                _glyphs.push_back({j, _measures[j].font, element.codePoint, pen});
            }
        }
        // Needs this line's offset, baseline and pens, so it comes after they are set.
        AddDecorations(text, line, _pens);
    }
    _size = {widest, height};
}

// Adds one line's underlines and link areas. The running state is local, so no segment or area
// carries on from the line before.
void TextLayout::AddDecorations(const ParsedText& text, const TextLine& line,
                                std::span<const float> pens)
{
    const auto& elements = text.elements;
    // Blanks at the end of a line are neither underlined nor part of a link.
    std::uint32_t end = line.endElement;
    while (end > line.firstElement && IsBlankElement(elements[end - 1]))
    {
        --end;
    }
    const float size = _settings.fontSize;
    const float ascent = _metrics.ascent * size;
    const float descent = _metrics.descent * size;
    bool isUnderlining = false;
    int link = -1;
    for (std::uint32_t j = line.firstElement; j < end; ++j)
    {
        const TextElement& element = elements[j];
        const float left = line.left + pens[j];
        const float right = left + _measures[j].advance;
        if (element.isUnderlined)
        {
            // The flag is set only after a segment was added for this line, so back() is that
            // segment. The colours are compared with the segment's first element, which colours
            // all of it.
            if (isUnderlining && SameUnderline(elements[_underlines.back().element], element))
            {
                // Kerning can pull a glyph back, so a stretch only ever grows.
                UnderlineSegment& segment = _underlines.back();
                segment.left = std::min(segment.left, left);
                segment.right = std::max(segment.right, right);
            }
            else
            {
                _underlines.push_back({j, left, right, line.baseline});
                isUnderlining = true;
            }
        }
        else
        {
            isUnderlining = false;
        }
        if (element.link >= 0)
        {
            if (element.link == link)
            {
                Rect& area = _linkAreas.back().area;
                const float areaLeft = std::min(area.x, left);
                const float areaRight = std::max(area.x + area.width, right);
                area.x = areaLeft;
                area.width = areaRight - areaLeft;
            }
            else
            {
                _linkAreas.push_back(
                    {element.link,
                     {left, line.baseline - descent, right - left, ascent + descent}});
            }
        }
        // Also recorded for elements without a link, so a link that resumes after a gap gets a new
        // area instead of covering the gap.
        link = element.link;
    }
}

} // namespace engine
