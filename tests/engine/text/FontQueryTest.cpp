/*
 * Runs font lookups against the fonts installed on the machine, so the results rest on DejaVu Sans
 * being there. Match returns a font even for a family that is missing, and isRequestedFamily tells
 * the two cases apart. The coverage checks answer for the named family alone, and MatchCovering
 * looks further when that family lacks a character.
 */
#include "engine/text/FontQuery.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using engine::FontCoversText;
using engine::FontQuery;

// DejaVu Sans is part of every set-up; it has Latin, Greek and Cyrillic but no ideographs.
constexpr const char* LATIN = "DejaVu Sans";

TEST(FontQueryTest, TellsAnInstalledFamilyFromASubstitute)
{
    EXPECT_TRUE(FontQuery::IsInstalled(LATIN));
    // Letter case and a style after the colon do not affect whether the family is found.
    EXPECT_TRUE(FontQuery::IsInstalled("dejavu sans:bold"));
    EXPECT_FALSE(FontQuery::IsInstalled("No Such Family Anywhere"));

    // fontconfig still offers something for a missing family, marked as a substitute.
    const auto substitute = FontQuery::Match("No Such Family Anywhere");
    ASSERT_TRUE(substitute.has_value());
    EXPECT_FALSE(substitute->isRequestedFamily);
    EXPECT_FALSE(substitute->path.empty());
}

TEST(FontQueryTest, ABoldPatternFindsTheBoldFace)
{
    const auto regular = FontQuery::Match(LATIN);
    const auto bold = FontQuery::Match(std::string(LATIN) + ":bold");
    ASSERT_TRUE(regular && bold);
    EXPECT_NE(regular->path, bold->path);
}

TEST(FontQueryTest, CoverageCountsEveryDrawnCharacter)
{
    struct Case
    {
        const char* name;
        const char* family;
        std::string text;
        bool covered;
    };
    // Empty text is covered because nothing in it can be missing. The absent family fails on a
    // plain "a", so the font that Match would substitute is not counted.
    const Case cases[] = {
        {"LatinWithCzechAndPolish", LATIN, "Žluťoučký kůň, zażółć gęślą", true},
        {"Cyrillic", LATIN, "Съешь же ещё этих", true},
        {"LineBreaksAndTabsAreNotDrawn", LATIN, "a\nb\tc\r", true},
        {"NothingToDraw", LATIN, "", true},
        {"AnIdeographIsMissing", LATIN, "ab\u6F22c", false},
        {"AFamilyThatIsNotInstalledCoversNothing", "No Such Family Anywhere", "a", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FontCoversText(c.family, c.text), c.covered);
    }
}

TEST(FontQueryTest, NamesTheFirstCharacterAFamilyLacks)
{
    const auto missing = FontQuery::FirstUncovered(LATIN, "ab\u6F22\u5B57");
    ASSERT_TRUE(missing.has_value());
    // Both ideographs are missing, and the answer is the first one as a whole code point, not a
    // byte of its UTF-8 form.
    EXPECT_EQ(*missing, U'\u6F22');
    EXPECT_FALSE(FontQuery::FirstUncovered(LATIN, "abc").has_value());
}

TEST(FontQueryTest, FindsAnotherFontForACharacterTheFamilyLacks)
{
    // Whether a font with ideographs exists depends on the machine, so finding none skips the test
    // instead of failing it.
    const auto found = FontQuery::MatchCovering(U'\u6F22', LATIN, "ja");
    if (!found)
    {
        GTEST_SKIP() << "No installed font has ideographs";
    }
    EXPECT_TRUE(FontCoversText(found->family, "\u6F22"));
    // A character the family has keeps the family.
    const auto own = FontQuery::MatchCovering(U'a', LATIN, "");
    ASSERT_TRUE(own.has_value());
    EXPECT_TRUE(own->isRequestedFamily);
}

} // namespace
