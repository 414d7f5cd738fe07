#include "text/KeywordUtil.h"

#include "tests/text/TextTestSupport.h"
#include "text/TextCase.h"
#include "text/strings/Keywords.h"

#include <gtest/gtest.h>
#include <string>

namespace game
{
namespace
{

using texttest::LogCapture;

class KeywordUtilTest : public texttest::CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        KeywordUtil::SetTileInfoResolver(
            [](const std::string& id) -> std::optional<KeywordInfo>
            {
                if (id == "Tombstone")
                {
                    return KeywordInfo{"Tombstone", "Discard for 2 health"};
                }
                return std::nullopt;
            });
    }
};

TEST_F(KeywordUtilTest, EveryKeywordIdGivesItsPairFromTheKeywordTexts)
{
    // The keyword with index i has its title at position 2i and its explanation at 2i + 1.
    const char* ids[] = {
        "poison",     "block",       "burn",     "freeze",   "exhaust", "quick",        "piercing",
        "stun",       "thorns",      "parry",    "curse",    "stealth", "lifesteal",    "minion",
        "wound",      "instant",     "overheal", "blessing", "become",  "regeneration", "depleted",
        "corruption", "overwhelmed", "solitary", "draft",    "passive", "mutate",       "repent",
        "arm",        "trigger",     "push",     "mark",     "shot",    "tagteam",      "companion",
        "bleed",      "cycle"};
    const TextClass& keywords = texttest::ClassNamed("Keywords");
    ASSERT_EQ(keywords.texts.size(), 2 * std::size(ids));
    for (std::size_t i = 0; i < std::size(ids); ++i)
    {
        SCOPED_TRACE(ids[i]);
        // Translated texts make the pairing visible: each text is its own key.
        *keywords.texts[2 * i].value = "t" + std::string(keywords.texts[2 * i].key);
        *keywords.texts[2 * i + 1].value = "d" + std::string(keywords.texts[2 * i + 1].key);
        const KeywordInfo info = KeywordUtil::GetKeywordInfo(ids[i]);
        EXPECT_EQ(info.title, TextCase::ToUpper(*keywords.texts[2 * i].value));
        EXPECT_EQ(info.description, "d" + std::string(keywords.texts[2 * i + 1].key));
    }
}

TEST_F(KeywordUtilTest, TitlesAreUpperCasedInTheirLanguage)
{
    EXPECT_EQ(KeywordUtil::GetKeywordInfo("quick"),
              (KeywordInfo{"BLITZ", StringResource::Keywords::QUICK_DESCRIPTION}));
    StringResource::Keywords::POISON = "яд";
    EXPECT_EQ(KeywordUtil::GetKeywordInfo("poison").title, "ЯД");
}

TEST_F(KeywordUtilTest, CardLinkGivesTheTilesOwnNameAndDescription)
{
    EXPECT_EQ(KeywordUtil::GetKeywordInfo("card:Tombstone"),
              (KeywordInfo{"Tombstone", "Discard for 2 health"}));
}

TEST_F(KeywordUtilTest, UnresolvableLinksGiveTheErrorPair)
{
    struct Case
    {
        const char* name;
        std::string linkId;
        int errorsLogged;
    };
    const Case cases[] = {
        {"unknown keyword", "dance", 0},
        {"keyword in the wrong case", "Poison", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(KeywordUtil::GetKeywordInfo(c.linkId),
                  (KeywordInfo{"Error", "Unable to find keyword: " + c.linkId}));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errorsLogged);
    }
}

TEST_F(KeywordUtilTest, ACardLinkToNoTileShowsTheBareIdAndNoError)
{
    LogCapture log;
    EXPECT_EQ(KeywordUtil::GetKeywordInfo("card:NoSuchTile"), (KeywordInfo{"NoSuchTile", ""}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "the fault is still logged";
}

} // namespace
} // namespace game
