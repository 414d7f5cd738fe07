#include "content/Campaigns.h"

#include "content/PathRenderer.h"
#include "model/Campaign.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "tests/dungeons/StandInCatalogue.h"
#include "tests/support/RunFixture.h"

#include <cmath>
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
        "Revaderiv, sick of his ever growing beard, sought out a magical spell that could cut "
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
         "Summoning a god was not going to be an easy task, and Ridu knew this. She traveled to "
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
        const auto path = Campaigns::CampaignPathForHero(c.heroClass);
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->Name(), c.path);
        // The start and a location for every leg that has a dialog.
        EXPECT_EQ(path->LocationCount(), static_cast<int>(campaign->Dialogs.size()) + 1);
        EXPECT_GE(path->LocationCount(), static_cast<int>(c.journeys) + 1);
    }
}

TEST_F(CampaignsTest, TheWarriorsSecondAndThirdLegsHaveTheirOwnLines)
{
    const auto campaign = Campaigns::WarriorCampaign();
    EXPECT_EQ(campaign->Dialogs[1].Lines.back(), "this is a test line 2BBBB");
    EXPECT_EQ(campaign->Dialogs[2].Lines.front().substr(0, 12), "Vaziv sighed");
    EXPECT_EQ(campaign->Dialogs[3].Lines.front(), "Dungeon4 text");
}

TEST(PathRendererTest, LocationsAreNumberedAlongThePathAndTheWalkBetweenThemIsItsPolyline)
{
    PathRenderer path("test-path", {{{0.0f, 0.0f, 0.0f}, true},
                                    {{3.0f, 4.0f, 0.0f}, false},
                                    {{6.0f, 0.0f, 0.0f}, true},
                                    {{6.0f, -10.0f, 0.0f}, true}});
    ASSERT_EQ(path.GetLocationNodes(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(path.LocationPosition(1).x, 6.0f);
    EXPECT_EQ(path.LocationPosition(7).y, -10.0f) << "past the end: the last location";

    const struct
    {
        int from;
        int to;
        std::size_t points;
        float distance;
    } walks[] = {
        {0, 1, 3, 10.0f}, {1, 0, 3, 10.0f}, {1, 2, 2, 10.0f}, {0, 2, 4, 20.0f}, {2, 2, 1, 0.0f},
    };
    for (const auto& walk : walks)
    {
        SCOPED_TRACE(std::to_string(walk.from) + " to " + std::to_string(walk.to));
        EXPECT_EQ(path.PointsBetweenLocationNodes(walk.from, walk.to).size(), walk.points);
        EXPECT_FLOAT_EQ(path.DistanceBetweenPoints(walk.from, walk.to), walk.distance);
    }

    // The drawn curve passes through every authored point, with samples between them.
    const auto& curve = path.Curve();
    ASSERT_EQ(curve.size(), 3u * PathRenderer::SAMPLES_PER_SEGMENT + 1u);
    for (std::size_t i = 0; i < path.Points().size(); ++i)
    {
        const engine::Vec3 at = curve[i * PathRenderer::SAMPLES_PER_SEGMENT];
        EXPECT_NEAR(at.x, path.Points()[i].Position.x, 1e-4f) << i;
        EXPECT_NEAR(at.y, path.Points()[i].Position.y, 1e-4f) << i;
    }
    EXPECT_GT(std::abs(curve[1].y), 0.0f) << "between points the curve bends";
}

} // namespace
} // namespace game::testing
