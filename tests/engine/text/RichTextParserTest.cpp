/*
 * Checks how markup becomes a flat list of styled elements and a list of links. Most cases go
 * through Describe, which writes the parsed elements out as a string with a style mark wherever
 * the style changes, so a case is just markup and expected text. One table holds well-formed
 * markup and the other malformed tags, which must come out as written. The remaining tests look at
 * what that string cannot show, such as link ids and link texts, and at parsing again into the
 * same object.
 */
#include "engine/text/RichTextParser.h"

#include "engine/text/Utf8.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::Color;
using engine::ParsedText;
using engine::RichTextParser;
using engine::TextElement;
using engine::TextElementKind;

std::string Hex(Color color)
{
    // Channels are fractions, and rounding instead of cutting off brings back the byte they were
    // made from: 43 / 255 * 255 may land just under 43 and must still print as 2B.
    auto channel = [](float value) { return static_cast<int>(std::lround(value * 255.0f)); };
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", channel(color.r), channel(color.g),
                  channel(color.b));
    std::string hex = buffer;
    // Alpha is written only when the colour is not fully opaque, so #00FF00 stays at six digits
    // and an alpha of 128 / 255 adds "80".
    if (color.a != 1.0f)
    {
        std::snprintf(buffer, sizeof buffer, "%02X", channel(color.a));
        hex += buffer;
    }
    return hex;
}

// The parts come in a fixed order, colour, underline, link and italic, whatever order the tags
// were opened in. Expected strings have to follow it: "<u><link>" and "<link><u>" both read as "u
// link=0".
std::string StyleOf(const TextElement& element)
{
    std::string style;
    auto add = [&style](const std::string& part) { style += (style.empty() ? "" : " ") + part; };
    if (element.hasColor)
    {
        add("color=" + Hex(element.color));
    }
    if (element.isUnderlined)
    {
        // An underline without a colour of its own is written as a bare "u", which keeps it apart
        // from one that was given a colour.
        add(element.hasUnderlineColor ? "u=" + Hex(element.underlineColor) : "u");
    }
    // Zero is the first link, and a negative index means the element belongs to none.
    if (element.link >= 0)
    {
        add("link=" + std::to_string(element.link));
    }
    if (element.isItalic)
    {
        add("i");
    }
    return style;
}

// The parsed text written out: characters as themselves, line breaks as "\n", sprites as
// "<sprite N>", and "{style}" wherever the style changes ("{}" back to none).
std::string Describe(const ParsedText& parsed)
{
    std::string out;
    std::string style;
    for (const TextElement& element : parsed.elements)
    {
        // A line break is written before any style is compared, so it never causes a style mark. A
        // change of style around it shows at the next character or sprite.
        if (element.kind == TextElementKind::LineBreak)
        {
            out += "\n";
            continue;
        }
        const std::string now = StyleOf(element);
        // Only a change is written, so text that ends while still styled has no closing "{}", as
        // in "{color=#FF0000}still red".
        if (now != style)
        {
            out += "{" + now + "}";
            style = now;
        }
        if (element.kind == TextElementKind::Sprite)
        {
            out += "<sprite " + std::to_string(element.sprite) + ">";
        }
        else
        {
            engine::Utf8::Encode(element.codePoint, out);
        }
    }
    return out;
}

struct MarkupCase
{
    // The name also becomes the last part of the test's name, so GoogleTest needs it to be unique
    // within its table and free of spaces and punctuation.
    const char* name;
    std::string markup;
    std::string expected;
};

// Both tables below run through this one fixture, so well-formed and malformed markup are held to
// the same comparison.
class RichTextParserMarkupTest : public testing::TestWithParam<MarkupCase>
{
};

// Closing a tag returns to the style that was in force around it. With red around "a", green
// around "b" and then "c", the closing tag after "b" gives "c" red again, and the next one leaves
// "d" without a style. A closing tag with nothing open is shown as text.
TEST_P(RichTextParserMarkupTest, ReadsTheMarkupIntoStyledElements)
{
    EXPECT_EQ(Describe(RichTextParser::Parse(GetParam().markup)), GetParam().expected);
}

// The forms the markup expander writes, as they reach a label.
INSTANTIATE_TEST_SUITE_P(
    GameMarkup, RichTextParserMarkupTest,
    testing::Values(
        MarkupCase{"IconAndKeywordLink", "Pay 3 <sprite=8> to <u><link=\"arm\">arm</link></u> it",
                   "Pay 3 <sprite 8> to {u link=0}arm{} it"},
        MarkupCase{"ColouredKeywordWithItsIcon",
                   "<sprite=1> <u color=#2BB52B><link=\"poison\"><color=#2BB52B>poison</color>"
                   "</link></u>s",
                   "<sprite 1> {color=#2BB52B u=#2BB52B link=0}poison{}s"},
        MarkupCase{"QuotedUnderlineColourWithoutHash",
                   "<u color='9D4EDD'><link=\"curse\"><color=#9D4EDD>Curse</color></link></u>",
                   "{color=#9D4EDD u=#9D4EDD link=0}Curse"},
        MarkupCase{"SpriteGluedToItsWord", "<sprite=12><u><link=\"piercing\">piercing</link></u>",
                   "<sprite 12>{u link=0}piercing"},
        MarkupCase{"DoubleUnderlineDrawsOnce", "<u><link=\"instant\"><u>Instant</u></link></u>!",
                   "{u link=0}Instant{}!"},
        MarkupCase{"CardLinkInBrackets", "[<u><link=\"card:Tombstone\">Tombstone</link></u>]",
                   "[{u link=0}Tombstone{}]"},
        MarkupCase{"AttackWord", "<color=#D64541>attack</color> twice",
                   "{color=#D64541}attack{} twice"},
        MarkupCase{"NamedColour", "<color=yellow>Tap</color> to go", "{color=#FFFF00}Tap{} to go"},
        MarkupCase{"Italic", "<i>psst</i>!", "{i}psst{}!"},
        MarkupCase{"NestedColoursRestoreTheOuter",
                   "<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
                   "{color=#FF0000}a{color=#00FF00}b{color=#FF0000}c{}d"},
        MarkupCase{"UnderlineColourFromTheInnermostThatNamesOne", "<u color=#0000FF>a<u>b</u></u>",
                   "{u=#0000FF}ab"},
        MarkupCase{"ShortAndAlphaColours", "<color=#F00>a</color><color=\"#00FF0080\">b</color>",
                   "{color=#FF0000}a{color=#00FF0080}b"},
        MarkupCase{"TagNamesIgnoreCase", "<COLOR=red>a</Color>", "{color=#FF0000}a"},
        MarkupCase{"LineBreaks", "a\nb<br>c\r\nd", "a\nb\nc\nd"},
        MarkupCase{"OpenTagsRunToTheEnd", "<color=red>still red", "{color=#FF0000}still red"},
        MarkupCase{"ControlCharactersAreDropped",
                   "a\x01"
                   "b\tc",
                   "ab\tc"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever is not a well-formed known tag shows as written.
INSTANTIATE_TEST_SUITE_P(
    MalformedMarkup, RichTextParserMarkupTest,
    testing::Values(MarkupCase{"UnknownTag", "<b>bold</b>", "<b>bold</b>"},
                    MarkupCase{"BadColour", "<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
                    MarkupCase{"ColourWithoutValue", "<color>x", "<color>x"},
                    MarkupCase{"UnderlineWithBadColour", "<u color=>x</u>", "<u color=>x</u>"},
                    MarkupCase{"UnderlineWithOtherAttribute", "<u size=3>x", "<u size=3>x"},
                    MarkupCase{"CloserWithNothingOpen", "</u>stray</color>", "</u>stray</color>"},
                    MarkupCase{"ComparisonSigns", "a < b and c > d", "a < b and c > d"},
                    MarkupCase{"TagThatNeverCloses", "<color=red", "<color=red"},
                    MarkupCase{"QuoteThatNeverCloses", "<link=\"id>text", "<link=\"id>text"},
                    MarkupCase{"SpriteWithoutNumber", "<sprite=x><sprite=>", "<sprite=x><sprite=>"},
                    MarkupCase{"EmptyTag", "<>", "<>"},
                    MarkupCase{"LinkWithoutId", "<link>x</link>", "<link>x</link>"},
                    MarkupCase{"TagBrokenByALine", "<color=\nred>", "<color=\nred>"},
                    MarkupCase{"ItalicCloserWithoutOpener", "a</i>", "a</i>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextParserTest, PlainTextShowsTagsAsWritten)
{
    // The second argument turns markup off, so even a well-formed tag stays as characters and adds
    // no style.
    EXPECT_EQ(Describe(RichTextParser::Parse("<color=red>a</color>", false)),
              "<color=red>a</color>");
}

TEST(RichTextParserTest, ListsLinksInOrderWithTheirIdsAndTexts)
{
    // The ids are written in double quotes, in single quotes and with none, and all three forms
    // must read the same. The id "poison" is used twice and gets two entries, since links are
    // listed by occurrence and not merged by id.
    const ParsedText parsed = RichTextParser::Parse(
        "<link=\"poison\">poisoned</link>, <link=block>block</link> and "
        "<link='poison'>poison</link> <link=\"card:Tombstone\">Tombstone</link>");
    // The size is asserted first because the loop indexes the links by the length of the expected
    // list.
    ASSERT_EQ(parsed.links.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"poison", "poisoned"},
        {"block", "block"},
        {"poison", "poison"},
        {"card:Tombstone", "Tombstone"}};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(parsed.links[i].id, expected[i].first);
        EXPECT_EQ(parsed.links[i].text, expected[i].second);
    }
}

TEST(RichTextParserTest, AnInnerLinkTakesOverAndTheOuterResumes)
{
    const ParsedText parsed =
        RichTextParser::Parse("<link=\"outer\">a<link=\"inner\">b</link>c</link>d");
    // Each character belongs to the innermost open link: "a" to link 0, "b" to link 1, and "c" to
    // link 0 again once the inner one closes. The outer link's text is therefore "ac", without the
    // "b".
    EXPECT_EQ(Describe(parsed), "{link=0}a{link=1}b{link=0}c{}d");
    ASSERT_EQ(parsed.links.size(), 2u);
    EXPECT_EQ(parsed.links[0].text, "ac");
    EXPECT_EQ(parsed.links[1].text, "b");
}

TEST(RichTextParserTest, ALinkIdMayHoldTagCharactersInsideQuotes)
{
    // Inside quotes a ">" is part of the id and does not end the tag; the tag ends at the first
    // ">" after the closing quote.
    const ParsedText parsed = RichTextParser::Parse("<link=\"a>b\">x</link>");
    ASSERT_EQ(parsed.links.size(), 1u);
    EXPECT_EQ(parsed.links[0].id, "a>b");
    EXPECT_EQ(Describe(parsed), "{link=0}x");
}

TEST(RichTextParserTest, ReparsingReplacesWhatWasThere)
{
    ParsedText parsed;
    // This form of Parse fills an object the caller keeps, so it has to clear both lists first.
    // The second text is shorter and has no link, so any element or link left from the first would
    // show.
    RichTextParser::Parse("<link=\"a\">long text</link>", true, parsed);
    RichTextParser::Parse("b", true, parsed);
    EXPECT_EQ(Describe(parsed), "b");
    EXPECT_TRUE(parsed.links.empty());
}

} // namespace
