#include "text/StringResource.h"

#include "tests/text/TextTestSupport.h"
#include "text/strings/Errors.h"
#include "text/strings/Misc.h"
#include "text/strings/Scoring.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace game
{
namespace
{

using texttest::CatalogueTest;
using texttest::LogCapture;

TEST(StringResourceTest, WalksEveryClassInOrderWithItsTextCount)
{
    struct Row
    {
        std::string_view name;
        std::size_t count;
    };
    // The content classes (Yorwen, Dungeons, Perks, Items, Abilities, Monsters, Heroes, Buffs,
    // MonsterAttacks) are listed with the rest: a class that lost or gained a text fails here.
    const Row expected[] = {
        {"Achievements", 70}, {"Settings", 74},  {"Battle", 4},      {"Misc", 159},
        {"Streamer", 15},     {"Challenge", 55}, {"Prestige", 15},   {"Scoring", 17},
        {"Velkin", 1},        {"Yorwen", 226},   {"Victory", 7},     {"Errors", 92},
        {"Shop", 8},          {"Rewards", 4},    {"Dungeons", 65},   {"Perks", 126},
        {"VictoryScreen", 4}, {"Items", 485},    {"Abilities", 408}, {"Monsters", 145},
        {"Heroes", 6},        {"Keywords", 74},  {"Buffs", 36},      {"MonsterAttacks", 102},
        {"Tutorial", 73},
    };
    const auto classes = StringResource::Classes();
    ASSERT_EQ(classes.size(), std::size(expected));
    for (std::size_t i = 0; i < classes.size(); ++i)
    {
        SCOPED_TRACE(std::string(expected[i].name));
        EXPECT_EQ(classes[i].name, expected[i].name);
        EXPECT_EQ(classes[i].texts.size(), expected[i].count);
    }
}

TEST(StringResourceTest, KeysAreUniqueWithinEachClassAndPointAtDistinctTexts)
{
    std::set<const std::string*> allTexts;
    for (const TextClass& textClass : StringResource::Classes())
    {
        SCOPED_TRACE(std::string(textClass.name));
        std::set<std::string_view> keys;
        for (const TextEntry& entry : textClass.texts)
        {
            EXPECT_TRUE(keys.insert(entry.key).second) << "duplicate key " << entry.key;
            EXPECT_TRUE(allTexts.insert(entry.value).second) << "shared text " << entry.key;
        }
    }
}

TEST(StringResourceTest, WalkReachesTheFieldsCodeReads)
{
    // The walk must hand out the very fields that code reads by name, in declaration order, or
    // a translation would land in the loader's copy and never be seen.
    const TextClass& errors = texttest::ClassNamed("Errors");
    ASSERT_FALSE(errors.texts.empty());
    EXPECT_EQ(errors.texts.front().key, "TAKE_DAMAGE_TO_RECHARGE");
    EXPECT_EQ(errors.texts.back().key, "NOTHING_TO_CHOOSE");
    bool found = false;
    for (const TextEntry& entry : errors.texts)
    {
        if (entry.key == "NOT_ENOUGH_COINS")
        {
            EXPECT_EQ(entry.value, &StringResource::Errors::NOT_ENOUGH_COINS);
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST(StringResourceTest, HolderTextsAreFixedEnglish)
{
    struct Case
    {
        const std::string& text;
        std::string_view english;
    };
    const Case cases[] = {
        {StringResource::FIGHT, "FIGHT {0}hp"},
        {StringResource::DISCARD, "DISCARD +@"},
        {StringResource::TAKE, "TAKE"},
        {StringResource::CANCEL, "CANCEL"},
        {StringResource::CARD_SINGULAR, "card"},
        {StringResource::CARD_PLURAL, "cards"},
        {StringResource::LEVEL_X, "LEVEL {0}"},
        {StringResource::REPLACE_TILE_MESSAGE, "Choose a tile you want to replace"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.english));
        EXPECT_EQ(c.text, c.english);
        // Not part of any walked class, so no language file and no expansion reaches it.
        for (const TextClass& textClass : StringResource::Classes())
        {
            for (const TextEntry& entry : textClass.texts)
            {
                EXPECT_NE(entry.value, &c.text);
            }
        }
    }
}

class StringResourceFormatTest : public CatalogueTest
{
};

TEST_F(StringResourceFormatTest, FillsPlaceholdersByIndex)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"two placeholders", StringResource::Scoring::MonstersDefeated,
         "12 monsters defeated (x4)"},
        {"text without placeholders", "Leftover gems", "Leftover gems"},
        {"index used twice", "{1}-{0}-{1}", "4-12-4"},
        {"index left out", "only {1}", "only 4"},
        {"escaped braces", "{{0}} is {0}", "{0} is 12"},
        {"placeholder at the very end", "x{0}", "x12"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StringResource::Format(c.text, 12, 4), c.expected);
    }
}

TEST_F(StringResourceFormatTest, FormatsEachKindOfArgument)
{
    EXPECT_EQ(StringResource::Format("{0}|{1}|{2}|{3}|{4}|{5}", std::string("name"), "literal", -3,
                                     2.5, true, 7u),
              "name|literal|-3|2.5|True|7");
}

TEST_F(StringResourceFormatTest, MalformedTranslationIsShownUnformattedAndLogged)
{
    struct Case
    {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"index beyond the arguments", "Defeat {2} enemies to recharge this tile"},
        {"unclosed placeholder", "Defeat {0 enemies"},
        {"stray closing brace", "Defeat 0} enemies"},
        {"not an index", "Defeat {count} enemies"},
        {"empty placeholder", "Defeat {} enemies"},
        {"negative index", "Defeat {-1} enemies"},
        {"index too large to read", "Defeat {99999999999999999999999} enemies"},
        {"format part", "Defeat {0:D2} enemies"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(StringResource::Format(c.text, 3), c.text);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
}

TEST_F(StringResourceFormatTest, TranslatedTextWithBadIndexKeepsItsWords)
{
    // A translator wrote {1} where the reader fills only {0}.
    StringResource::Errors::DEFEAT_ENEMIES_TO_RECHARGE_TILE =
        "Besiege {1} Feinde, um dieses Feld aufzuladen";
    LogCapture log;
    EXPECT_EQ(StringResource::Format(StringResource::Errors::DEFEAT_ENEMIES_TO_RECHARGE_TILE, 3),
              "Besiege {1} Feinde, um dieses Feld aufzuladen");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Besiege {1} Feinde"));
}

} // namespace
} // namespace game
