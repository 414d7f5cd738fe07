/*
 * Checks how "#" tokens in the game's texts are expanded into sprites, links and coloured words.
 * Colorize returns the expansion of one text, while ColorizeStrings rewrites the whole catalogue
 * in place. Card links additionally need a resolver that turns a tile id into a name, and SetUp
 * installs one backed by a small map. Captured logs show which lookups are reported as errors.
 */
#include "text/Colorizer.h"

#include "tests/text/TextTestSupport.h"
#include "text/Colors.h"
#include "text/KeywordUtil.h"
#include "text/strings/Achievements.h"
#include "text/strings/Errors.h"
#include "text/strings/Keywords.h"
#include "text/strings/Misc.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace game
{
namespace
{

using Colorizer = StringResource::Colorizer;
using texttest::LogCapture;

// Card links resolve through a small stand-in for the content catalogue.
class ColorizerTest : public texttest::CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // The resolver captures the fixture to read its map and count its calls. An empty optional
        // means that the id is unknown.
        Colorizer::SetTileNameResolver(
            [this](const std::string& id) -> std::optional<std::string>
            {
                // Counted before the search, so a failed lookup counts as well.
                ++lookups;
                const auto found = names.find(id);
                if (found == names.end())
                {
                    return std::nullopt;
                }
                return found->second;
            });
    }

    // Two of the ids differ from their names by a blank, which shows whether the id or the name
    // ends up in a given place.
    std::map<std::string, std::string> names{
        {"Tombstone", "Tombstone"}, {"QuickShot", "Quick Shot"}, {"AimedShot", "Aimed Shot"}};
    int lookups = 0;
};

TEST_F(ColorizerTest, ExpandsTokensOfRealTexts)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::string expected;
    };
    // Several rows depend on how tokens are matched. A token needs no word end, so "#coins" gives
    // the coin sprite followed by a plain "s". That is why longer tokens must be tried first:
    // expanding "#poisonverb" inside "#poisonverbpresent" would leave "present" behind as text.
    // Case counts too: "#Curse" and "#curses" differ in their markup, and "#corrupt" is left
    // alone.
    const Case cases[] = {
        {"attack icon inside a message", StringResource::Errors::HAMSTRING_NOT_QUICK,
         "This enemy's action doesn't have any non <sprite=0> abilities"},
        {"trait icon keeps the two blanks before it", StringResource::Errors::CANT_EQUIP_NEED_VADI,
         "You can only equip this item if you have  <sprite=19> Chosen"},
        {"placeholder, icon and link together", "Pay {0} #coin to #arm this trap",
         "Pay {0} <sprite=8> to <u><link=\"arm\">arm</link></u> this trap"},
        {"plain words carry no markup", "#gold and #armor", "gold and armor"},
        {"attack word is coloured, not linked", "#attack", "<color=#ffa701>attack</color>"},
        {"longer token goes first", "#poisonverbpresent and #poisonverb",
         "<sprite=1> <u color=#97c748><link=\"poison\"><color=#97c748>poisoning</color></link>"
         "</u> and <sprite=1> <u color=#97c748><link=\"poison\"><color=#97c748>poisons</color>"
         "</link></u>"},
        {"capital Curse quotes its underline colour", "#Curse",
         "<u color='FF5151'><link=\"curse\"><color=#FF5151>Curse</color></link></u>"},
        {"lower-case curse writes it after a hash", "#curses",
         "<u color=#FF5151><link=\"curse\"><color=#FF5151>curses</color></link></u>"},
        {"piercing has no blank after its sprite", "#piercing",
         "<sprite=12><u><link=\"piercing\">piercing</link></u>"},
        {"double underline", "#Instant", "<u><link=\"instant\"><u>Instant</u></link></u>"},
        {"blitz uses the quick link", "#blitz",
         "<sprite=3> <u color=#f1e421><link=\"quick\"><color=#f1e421>blitz</color></link></u>"},
        {"wound", "#wounded", "<u><link=\"wound\"><color=#ff0000>Wounded</color></link></u>"},
        {"token at the start of a longer word", "#coins", "<sprite=8>s"},
        {"tag-team", "#tag-team", "<u><link=\"tagteam\">Tag Team</link></u>"},
        {"tap reads as the language's click", StringResource::Misc::TapToContinue,
         "Click to continue"},
        {"lower-case tap too", "then #tap it", "then click it"},
        {"achievement title", StringResource::Achievements::WinAscension, "#Flex"},
        {"lower-case corrupt is no token", "#corrupt", "#corrupt"},
        {"rich-text tags pass through", "<color=yellow>DEVICE</color>: {0}",
         "<color=yellow>DEVICE</color>: {0}"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Colorizer::Colorize(c.text, true), c.expected);
    }
}

TEST_F(ColorizerTest, KeywordWordsComeFromTheCurrentLanguage)
{
    // A translation picks the word per token; the expander reads it when it runs.
    StringResource::Misc::Poison = "veneno";
    // Only the words are changed here. The link ids stay "mark" and "push" in the expected text,
    // so keyword lookups do not depend on the language.
    StringResource::Misc::MarkPlural = "marcas";
    StringResource::Misc::PushIt = "empújalo";
    EXPECT_EQ(Colorizer::Colorize("#poison", true),
              "<sprite=1> <u color=#97c748><link=\"poison\"><color=#97c748>veneno</color></link>"
              "</u>");
    EXPECT_EQ(Colorizer::Colorize("#markplural #pushit", true),
              "<u><link=\"mark\">marcas</link></u> <u><link=\"push\">empújalo</link></u>");
}

TEST_F(ColorizerTest, CardLinksBecomeTileNames)
{
    // The link carries the id, "card:QuickShot", and the reader sees the resolved name, "Quick
    // Shot". The square brackets stand outside the link.
    EXPECT_EQ(Colorizer::Colorize(StringResource::Keywords::ShotDescription, true),
              "Any of Yorwen's abilities with 'Shot' in the title, such as "
              "[<u><link=\"card:QuickShot\">Quick Shot</link></u>] or "
              "[<u><link=\"card:AimedShot\">Aimed Shot</link></u>]");
}

TEST_F(ColorizerTest, SameCardLinkTwiceIsReplacedEverywhere)
{
    // A text may name the same card more than once, and no "#card(" may be left after the first
    // replacement.
    EXPECT_EQ(Colorizer::Colorize("#card(Tombstone) and #card(Tombstone)", true),
              "[<u><link=\"card:Tombstone\">Tombstone</link></u>] and "
              "[<u><link=\"card:Tombstone\">Tombstone</link></u>]");
}

TEST_F(ColorizerTest, CardLinksThatAreNotToBeReplacedStayAsWritten)
{
    struct Case
    {
        const char* name;
        std::string text;
        bool linkifyCards;
    };
    // The first row turns links off by the flag; the others leave them on but are not complete
    // links to a fixed id. The placeholder "{0}" is filled in later, so there is no tile to look
    // up yet.
    const Case cases[] = {
        {"card links off", "Copy #card(Tombstone)", false},
        {"id is a placeholder", "Summon #card({0})", true},
        {"no hash before the link", "card(Tombstone)", true},
        {"no closing parenthesis", "#card(Tombstone", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new capture for each round keeps the error count separate for every case.
        LogCapture log;
        // The input serves as the expected value, so even a partial replacement would fail.
        EXPECT_EQ(Colorizer::Colorize(c.text, c.linkifyCards), c.text);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(ColorizerTest, UnknownCardLinkKeepsTheBareIdAndIsLogged)
{
    // The capture has to exist before the call whose errors it should see.
    LogCapture log;
    // With no name to show, the id takes its place in the visible text, and the link is still
    // built.
    EXPECT_EQ(Colorizer::Colorize("Add a #card(NoSuchTile) to the deck", true),
              "Add a [<u><link=\"card:NoSuchTile\">NoSuchTile</link></u>] to the deck");
    // The id must be part of the message, so that a misspelt link can be found from the log.
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "NoSuchTile"));
}

TEST_F(ColorizerTest, CardLinksWithoutAResolverAreUnknownNotFatal)
{
    // Tombstone is in the fixture's map, but without a resolver it cannot be found. The id is
    // shown instead, which here happens to look the same as the name.
    Colorizer::SetTileNameResolver(nullptr);
    LogCapture log;
    EXPECT_EQ(Colorizer::Colorize("#card(Tombstone)", true),
              "[<u><link=\"card:Tombstone\">Tombstone</link></u>]");
    // One link gives one error, so a missing resolver is reported the same way as an unknown id.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(ColorizerTest, PaletteValuesAreSixHexDigits)
{
    // Inserted markup is scanned again by later steps; six hexadecimal digits can never hold a
    // token, which is what makes the order of the steps safe.
    const std::string_view values[] = {
        Colors::HexColorText::GreenButton, Colors::HexColorText::AttackIcon,
        Colors::HexColorText::Block,       Colors::HexColorText::Poison,
        Colors::HexColorText::Burn,        Colors::HexColorText::Exhaust,
        Colors::HexColorText::Frozen,      Colors::HexColorText::Curse,
        Colors::HexColorText::Wound,       Colors::HexColorText::Corruption,
    };
    for (std::string_view value : values)
    {
        SCOPED_TRACE(std::string(value));
        // The length is checked apart from the digits, because a shorter value made of valid
        // digits would pass the loop below.
        EXPECT_EQ(value.size(), 6u);
        for (char c : value)
        {
            // The cast is required: isxdigit is undefined for negative values, and a plain char
            // may be negative.
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c))) << c;
        }
    }
}

TEST_F(ColorizerTest, ExpandedCatalogueHoldsOnlyKnownLinksAndNoLeftoverTokens)
{
    // Every tile id a card link names resolves here, so what is checked is the markup itself:
    // a token misspelt in a text would survive as a "#" word (only "#Flex" and "#corrupt" are
    // meant to), and a link id that the keyword tips do not know would show
    // "Error" in the panel.
    Colorizer::SetTileNameResolver([](const std::string& id) { return "Name of " + id; });
    LogCapture log;
    // This overwrites the catalogue's own strings, so the loops below read texts that are already
    // expanded.
    Colorizer::ColorizeStrings(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // Compares the start of the rest only, in the same way as tokens are matched, so "corrupted"
    // would be accepted as well.
    const auto isIntendedHashWord = [](std::string_view rest)
    {
        for (std::string_view word : {"Flex", "corrupt"})
        {
            // When the rest is shorter than the word, substr returns what is there and the
            // comparison simply fails.
            if (rest.substr(0, word.size()) == word)
            {
                return true;
            }
        }
        return false;
    };
    // Going through the registered classes covers a newly added text without any change to this
    // test.
    for (const TextClass& textClass : StringResource::Classes())
    {
        for (const TextEntry& entry : textClass.texts)
        {
            SCOPED_TRACE(std::string(textClass.name) + "." + std::string(entry.key));
            // Colour values follow "#" inside tags; drop the tags before looking for words.
            const std::string words = texttest::WithoutTags(*entry.value);
            // Every "#" is looked at, not just the first; the search goes on one character after
            // the last hit.
            for (std::size_t at = words.find('#'); at != std::string::npos;
                 at = words.find('#', at + 1))
            {
                // A "#" at the very end gives an empty view, not an error, since a start position
                // equal to the length is allowed. The view points into words, which outlives the
                // loop.
                const std::string_view rest = std::string_view(words).substr(at + 1);
                // A "#" followed by a digit, a blank or nothing is ordinary text; only a letter
                // after it suggests a token that was not expanded.
                const bool isWord =
                    !rest.empty() && std::isalpha(static_cast<unsigned char>(rest[0]));
                EXPECT_FALSE(isWord && !isIntendedHashWord(rest)) << *entry.value;
            }
            // The ids are read from the full text, because the links are inside the tags that were
            // removed from words.
            for (const std::string& id : texttest::LinkIdsOf(*entry.value))
            {
                // Searching backwards from position 0 can match only at the start, so this tests
                // for the "card:" prefix. Card links lead to tiles and have no keyword entry.
                if (id.rfind("card:", 0) != 0)
                {
                    EXPECT_NE(KeywordUtil::GetKeywordInfo(id).title, "Error") << id;
                }
            }
        }
    }
}

TEST_F(ColorizerTest, ExpandsTheCatalogueOnceInPlace)
{
    // With false, keywords are expanded but card links are not, so this pass can run without any
    // tile names.
    Colorizer::ColorizeStrings(false);
    EXPECT_EQ(StringResource::Errors::HAMSTRING_NOT_QUICK,
              "This enemy's action doesn't have any non <sprite=0> abilities");
    // This title looks like a token but is meant to be read as written, so it must come through
    // unchanged.
    EXPECT_EQ(StringResource::Achievements::WinAscension, "#Flex");
    // Card links were left for a later pass, and no tile was looked up.
    EXPECT_NE(StringResource::Keywords::ShotDescription.find("#card(QuickShot)"),
              std::string::npos);
    // Not even a discarded lookup is allowed, which the counter in the resolver would reveal.
    EXPECT_EQ(lookups, 0);
    // A text without tokens keeps its wording and its placeholder.
    EXPECT_EQ(StringResource::FIGHT, "FIGHT {0}hp");
}

} // namespace
} // namespace game
