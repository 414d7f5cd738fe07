#include "content/Campaigns.h"

#include "content/Campaign.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "tests/dungeons/StandInCatalogue.h"
#include "tests/support/RunFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

struct CampaignCase
{
    HeroClass heroClass;
    const char* id;
    HeroClass owner;
    const char* name;
    const char* firstLine;
    std::size_t journeys;
    const char* path;
};

class CampaignsTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        InstallStandInCatalogue();
    }
};

TEST_F(CampaignsTest, EveryHeroGetsItsCampaignWithTheRecordsRow)
{
    const std::string mageSummary =
        "Revaderiv, sick of his ever growing beard, sought yout a magical spell that could cut "
        "it.  He started in the Spider Forest";
    const std::vector<CampaignCase> cases = {
        {HeroClass::warrior, "WarriorCampaign", HeroClass::warrior, "A Hero's Journey",
         "And so Vaziv's fateful journey began.  His first destination?  The mysterious and "
         "deadly Spider Forest.  Who knows what he'd find there?",
         0, "warrior-path"},
        {HeroClass::rogue, "RogueCampaign", HeroClass::rogue, "A Quest for Order",
         "Zavivira was ready to leave the Order and make a name for herself in the world.  She "
         "stepped out and set out on her quest",
         0, "rogue-path"},
        {HeroClass::mage, "MageCampaign", HeroClass::mage, "The Everlasting Beard",
         mageSummary.c_str(), 5, "warrior-path"},
        {HeroClass::priest, "PriestCampaign", HeroClass::priest, "The Depths Below",
         "Summoning a god was not going to be an easy task, and Ridu know this. She traveled to "
         "the crypt to recruit allies to help",
         0, "priest-path"},
        {HeroClass::necromancer, "WarriorCampaign", HeroClass::warrior, "A Hero's Journey", nullptr,
         0, "warrior-path"},
        {HeroClass::hunter, "WarriorCampaign", HeroClass::warrior, "A Hero's Journey", nullptr, 0,
         "warrior-path"},
    };
    for (const CampaignCase& c : cases)
    {
        SCOPED_TRACE(c.id);
        const auto campaign = Campaigns::CampaignForHero(c.heroClass);
        EXPECT_EQ(campaign->Id, c.id);
        EXPECT_EQ(campaign->HeroClass, c.owner);
        EXPECT_EQ(campaign->Name, c.name);
        EXPECT_FALSE(campaign->Description.empty());
        ASSERT_EQ(campaign->Dialogs.size(), 6u);
        for (const auto& dialog : campaign->Dialogs)
        {
            EXPECT_EQ(dialog.Lines.size(), 2u);
        }
        if (c.firstLine != nullptr)
        {
            EXPECT_EQ(campaign->Dialogs.front().Lines.front(), c.firstLine);
        }
        EXPECT_EQ(campaign->Dialogs.front().Lines.back(), "this is a test line 2");
        EXPECT_EQ(campaign->Dialogs.back().Lines,
                  (std::vector<std::string>{"Dungeon6 text", "this is a test line 2DDD"}));
        ASSERT_EQ(campaign->Dungeons.size(), c.journeys);
        for (const auto& journey : campaign->Dungeons)
        {
            EXPECT_EQ(journey->Id, "TheDirtySwamp");
            ASSERT_EQ(journey->Dungeons.size(), 3u);
            EXPECT_EQ(journey->Dungeons.front()->Id, "GoblinDen");
        }
        EXPECT_EQ(std::string(Campaigns::CampaignPathForHero(c.heroClass)), c.path);
    }
}

TEST_F(CampaignsTest, TheWarriorsSecondAndThirdLegsHaveTheirOwnLines)
{
    const auto campaign = Campaigns::WarriorCampaign();
    EXPECT_EQ(campaign->Dialogs[1].Lines.back(), "this is a test line 2BBBB");
    EXPECT_EQ(campaign->Dialogs[2].Lines.front().substr(0, 12), "Vaziv sighed");
    EXPECT_EQ(campaign->Dialogs[3].Lines.front(), "Dungeon4 text");
}

} // namespace
} // namespace game::testing
