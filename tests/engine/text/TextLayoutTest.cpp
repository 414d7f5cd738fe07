/*
 * Checks line breaking, alignment, kerning, sprites, links and underlines as plain arithmetic,
 * using a fake glyph source with fixed metrics in place of real fonts. Build parses the markup and
 * lays out the result, and the tests then read lines, glyphs and areas from the fixture's layout.
 * Positions are measured from the rectangle's top-left corner with y growing upward, so everything
 * inside the rectangle has a y of zero or less.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/RichTextParser.h"
#include "engine/text/Utf8.h"
#include "tests/engine/text/FakeGlyphSource.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::HorizontalAlignment;
using engine::ParsedText;
using engine::RichTextParser;
using engine::TextLayout;
using engine::TextLayoutSettings;
using engine::VerticalAlignment;

// At size 10 with the fake font: characters are 5 wide, ideographs 10, ascent 8, descent 2 and
// 12.5 between baselines.
constexpr float SIZE = 10.0f;

// Settings not named here keep their defaults, and tests lean on those: the link test wraps at a
// width of 15 without turning wrapping on, and the sprite test expects text at the top left.
TextLayoutSettings Settings(float width, float height = 100.0f)
{
    TextLayoutSettings settings;
    settings.fontSize = SIZE;
    settings.width = width;
    settings.height = height;
    return settings;
}

class TextLayoutTest : public testing::Test
{
protected:
    // Returns the fixture's own layout, which the next call overwrites. Parsed text and layout are
    // replaced together, as LineTexts needs both from the same build.
    const TextLayout& Build(const std::string& markup, const TextLayoutSettings& settings)
    {
        RichTextParser::Parse(markup, true, parsed);
        layout.Build(parsed, source, settings);
        return layout;
    }

    // Each line's characters, without the blanks it ends with.
    std::vector<std::string> LineTexts() const
    {
        std::vector<std::string> lines;
        for (const auto& line : layout.Lines())
        {
            std::string text;
            // A line is a half-open range of indices into the parsed elements. A line break is in
            // no line's range, or "a\n\nb" could not give an empty middle line.
            for (auto i = line.firstElement; i < line.endElement; ++i)
            {
                engine::Utf8::Encode(parsed.elements[i].codePoint, text);
            }
            // For an empty or all-blank line the search returns npos, and npos + 1 wraps round to
            // 0, so the whole text is erased as it should be.
            text.erase(text.find_last_not_of(' ') + 1);
            lines.push_back(text);
        }
        return lines;
    }

    texttest::FakeGlyphSource source;
    ParsedText parsed;
    TextLayout layout;
};

struct WrapCase
{
    const char* name;
    std::string text;
    // Zero stands for no limit, so the text stays on one line even with wrapping on.
    float width;
    bool wraps;
    std::vector<std::string> lines;
    // Ideographic closing punctuation hangs past a full line.
    bool hangs = false;
};

// The fixture already derives from testing::Test, so the parameter comes through the bare
// interface; TestWithParam would bring in a second Test base.
class TextLayoutWrapTest : public TextLayoutTest, public testing::WithParamInterface<WrapCase>
{
};

TEST_P(TextLayoutWrapTest, BreaksLinesWhereTheyMay)
{
    TextLayoutSettings settings = Settings(GetParam().width);
    settings.wraps = GetParam().wraps;
    Build(GetParam().text, settings);
    EXPECT_EQ(LineTexts(), GetParam().lines);
    for (const auto& line : layout.Lines())
    {
        // Line width leaves out trailing blanks. The "ab" of "ab   cd" is 10 wide, while its three
        // blanks would make it 25 in a width of 15.
        if (GetParam().wraps && GetParam().width > 0.0f && !GetParam().hangs)
        {
            // Only a single word too long for any line may overrun.
            EXPECT_TRUE(line.width <= GetParam().width || line.endElement - line.firstElement == 1);
        }
    }
}

// With 5 per letter, "one two" takes 35 of 40 and "three" would need 65, so it moves down. In the
// small kana case 漢字 fills the 20, but っ may not open a line, so 字 goes down with it. In the last
// punctuation case 「 may not end the first line, so it joins 字, and 」 then hangs past the 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutWrapTest,
    testing::Values(
        WrapCase{"AtTheLastBlankThatFits", "one two three", 40, true, {"one two", "three"}},
        WrapCase{"AWordThatFitsExactlyStays", "abcd efgh", 20, true, {"abcd", "efgh"}},
        WrapCase{"BlanksHangAtTheEndOfALine", "ab   cd", 15, true, {"ab", "cd"}},
        WrapCase{"ALongWordBreaksWhereItMust", "abcdefghij", 20, true, {"abcd", "efgh", "ij"}},
        WrapCase{"AWordLongerThanTheLineAfterAShortOne", "a bcdefg", 15, true, {"a", "bcd", "efg"}},
        WrapCase{"NoWrappingWhenTurnedOff", "one two three", 20, false, {"one two three"}},
        WrapCase{"NoWrappingWithoutAWidth", "one two three", 0, true, {"one two three"}},
        WrapCase{"LineBreaksKeepEmptyLines", "a\n\nb", 100, true, {"a", "", "b"}},
        WrapCase{
            "TagsTakeNoRoom", "<color=red>abcd</color> <u>efgh</u>", 20, true, {"abcd", "efgh"}},
        WrapCase{"IdeographsBreakAnywhere", "漢字漢字漢字", 25, true, {"漢字", "漢字", "漢字"}},
        WrapCase{"ClosingPunctuationHangsRatherThanStartALine",
                 "漢字。漢",
                 20,
                 true,
                 {"漢字。", "漢"},
                 true},
        WrapCase{"SmallKanaNeverStartsALine", "漢字っ漢", 20, true, {"漢", "字っ", "漢"}},
        WrapCase{"OpeningPunctuationNeverEndsALine", "漢「字」", 20, true, {"漢", "「字」"}, true},
        WrapCase{"LatinWordsInsideIdeographsStayWhole", "漢abcd", 25, true, {"漢", "abcd"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AlignCase
{
    const char* name;
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    float left;
    float baseline;
};

class TextLayoutAlignTest : public TextLayoutTest, public testing::WithParamInterface<AlignCase>
{
};

TEST_P(TextLayoutAlignTest, PlacesTheLineInTheRectangle)
{
    TextLayoutSettings settings = Settings(40.0f, 100.0f);
    settings.horizontal = GetParam().horizontal;
    settings.vertical = GetParam().vertical;
    // Centred, the left edge is (40 - 10) / 2 = 15, and the line's top lies (100 - 10) / 2 = 45
    // down, so with an ascent of 8 the baseline is -53. At the bottom the top lies 90 down, which
    // gives -98.
    Build("ab", settings);
    ASSERT_EQ(layout.Lines().size(), 1u);
    EXPECT_FLOAT_EQ(layout.Lines()[0].left, GetParam().left);
    EXPECT_FLOAT_EQ(layout.Lines()[0].baseline, GetParam().baseline);
    // Pens are measured from the rectangle, not from the line, so the line's left offset is
    // already in them.
    EXPECT_FLOAT_EQ(layout.Glyphs()[0].pen.x, GetParam().left);
}

// "ab" is 10 wide and its line 10 high (ascent 8) in a 40 x 100 rectangle.
INSTANTIATE_TEST_SUITE_P(Cases, TextLayoutAlignTest,
                         testing::Values(AlignCase{"TopLeft", HorizontalAlignment::Left,
                                                   VerticalAlignment::Top, 0.0f, -8.0f},
                                         AlignCase{"Centred", HorizontalAlignment::Center,
                                                   VerticalAlignment::Middle, 15.0f, -53.0f},
                                         AlignCase{"BottomRight", HorizontalAlignment::Right,
                                                   VerticalAlignment::Bottom, 30.0f, -98.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Six letters are 30 wide and start at 40 - 30 = 10; two are 10 wide and start at 30. Using the
// widest line for both would put the second at 10.
TEST_F(TextLayoutTest, AlignsEachLineByItsOwnWidth)
{
    TextLayoutSettings settings = Settings(40.0f);
    settings.horizontal = HorizontalAlignment::Right;
    Build("abcdef\nab", settings);
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_FLOAT_EQ(layout.Lines()[0].left, 10.0f);
    EXPECT_FLOAT_EQ(layout.Lines()[1].left, 30.0f);
}

// Baselines lie 12.5 x 2 = 25 apart. The total height is 8 above the first baseline, 50 between
// first and last, and 2 below, so 60: the spacing is not added after the last line.
TEST_F(TextLayoutTest, StacksLinesByTheLineHeightTimesTheSpacing)
{
    TextLayoutSettings settings = Settings(100.0f);
    settings.lineSpacing = 2.0f;
    Build("a\nb\nc", settings);
    ASSERT_EQ(layout.Lines().size(), 3u);
    EXPECT_FLOAT_EQ(layout.Lines()[0].baseline, -8.0f);
    EXPECT_FLOAT_EQ(layout.Lines()[1].baseline, -33.0f);
    EXPECT_FLOAT_EQ(layout.Lines()[2].baseline, -58.0f);
    EXPECT_FLOAT_EQ(layout.Size().y, 60.0f);
    EXPECT_FLOAT_EQ(layout.Size().x, 5.0f);
}

// Unkerned pens would be 5 and 10. "AV" pulls the V in by 1 to 4, and the last A follows a full 5
// later at 9, so the pair "VA" has no kerning of its own.
TEST_F(TextLayoutTest, KernsPairsOfTheSameFont)
{
    Build("AVA", Settings(100.0f));
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_FLOAT_EQ(layout.Glyphs()[1].pen.x, 4.0f);
    EXPECT_FLOAT_EQ(layout.Glyphs()[2].pen.x, 9.0f);
}

TEST_F(TextLayoutTest, SpritesTakeAnEmSquareCentredOnTheLetters)
{
    Build("<sprite=3>x", Settings(100.0f));
    ASSERT_EQ(layout.Sprites().size(), 1u);
    const auto& sprite = layout.Sprites()[0];
    EXPECT_EQ(sprite.sprite, 3);
    EXPECT_FLOAT_EQ(sprite.box.x, 0.0f);
    EXPECT_FLOAT_EQ(sprite.box.width, 10.0f);
    EXPECT_FLOAT_EQ(sprite.box.height, 10.0f);
    // Baseline -8; the letters' middle is 3 above it.
    EXPECT_FLOAT_EQ(sprite.box.y, -10.0f);
    ASSERT_EQ(layout.Glyphs().size(), 1u);
    EXPECT_FLOAT_EQ(layout.Glyphs()[0].pen.x, 10.0f);
}

// Both areas carry link 0. Each is 15 wide, three letters, although a blank follows the word.
// Lines start 12.5 apart but are 10 high, which leaves a strip between -10 and -12.5 that belongs
// to no link.
TEST_F(TextLayoutTest, ALinkBrokenOverLinesHasAnAreaOnEachAndNoneOverItsTrailingBlank)
{
    Build("<link=\"k\">abc def</link> gh", Settings(15.0f));
    ASSERT_EQ(LineTexts(), (std::vector<std::string>{"abc", "def", "gh"}));
    ASSERT_EQ(layout.LinkAreas().size(), 2u);
    EXPECT_EQ(layout.LinkAreas()[0].area, (engine::Rect{0.0f, -10.0f, 15.0f, 10.0f}));
    EXPECT_EQ(layout.LinkAreas()[1].area, (engine::Rect{0.0f, -22.5f, 15.0f, 10.0f}));

    struct Probe
    {
        engine::Vec2 point;
        int link;
    };
    // In order, the points hit the first line, the second line, the strip between them, the "h" of
    // the unlinked third line, and the blank after "abc".
    for (const Probe& probe :
         {Probe{{7.0f, -5.0f}, 0}, Probe{{7.0f, -17.0f}, 0}, Probe{{7.0f, -11.0f}, -1},
          Probe{{7.0f, -30.0f}, -1}, Probe{{16.0f, -5.0f}, -1}})
    {
        SCOPED_TRACE(testing::Message() << probe.point.x << ", " << probe.point.y);
        EXPECT_EQ(layout.LinkAt(probe.point), probe.link);
    }
}

// The areas meet at x = 10, so a link's end must not swallow the start of the next one on the same
// line.
TEST_F(TextLayoutTest, NeighbouringLinksKeepTheirOwnAreas)
{
    Build("<link=a>ab</link><link=b>cd</link>", Settings(100.0f));
    EXPECT_EQ(layout.LinkAt({4.0f, -4.0f}), 0);
    EXPECT_EQ(layout.LinkAt({14.0f, -4.0f}), 1);
}

TEST_F(TextLayoutTest, UnderlinesSplitWhereTheirColourChanges)
{
    // The first run is 15 wide because it includes the blank before the colour tag. The unlined "
    // ef " fills 25 to 45. Were the last underline to follow its letters' colours, there would be
    // four runs.
    Build("<u>ab <color=red>cd</color></u> ef <u color=#00FF00>g<color=red>h</color></u>",
          Settings(100.0f));
    const auto underlines = layout.Underlines();
    ASSERT_EQ(underlines.size(), 3u);
    // The first two take their text's colours; the third names its own, which both letters share.
    EXPECT_FLOAT_EQ(underlines[0].left, 0.0f);
    EXPECT_FLOAT_EQ(underlines[0].right, 15.0f);
    EXPECT_FLOAT_EQ(underlines[1].left, 15.0f);
    EXPECT_FLOAT_EQ(underlines[1].right, 25.0f);
    EXPECT_FLOAT_EQ(underlines[2].left, 45.0f);
    EXPECT_FLOAT_EQ(underlines[2].right, 55.0f);
}

// The first text leaves two lines, a link area and a sprite behind, so a list that is not emptied
// on the next build shows up here.
TEST_F(TextLayoutTest, BuildingAgainForgetsTheLastText)
{
    Build("<link=a>ab</link>\n<sprite=1>", Settings(100.0f));
    Build("x", Settings(100.0f));
    EXPECT_EQ(layout.Lines().size(), 1u);
    EXPECT_EQ(layout.Glyphs().size(), 1u);
    EXPECT_TRUE(layout.Sprites().empty());
    EXPECT_TRUE(layout.LinkAreas().empty());
}

} // namespace
