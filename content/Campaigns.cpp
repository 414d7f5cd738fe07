#include "content/Campaigns.h"

#include "content/Dungeons.h"
#include "content/PathRenderer.h"
#include "core/assets/loaders/HeroAssets.h"
#include "model/Campaign.h"
#include "model/Journey.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

constexpr const char* FIRST_SECOND_LINE = "this is a test line 2";
constexpr const char* LATER_SECOND_LINE = "this is a test line 2DDD";

std::unique_ptr<Campaign> NewCampaign(const char* id, HeroClass heroClass, const char* name,
                                      const char* description)
{
    auto campaign = std::make_unique<Campaign>();
    campaign->Id = id;
    campaign->HeroClass = heroClass;
    campaign->Name = name;
    campaign->Description = description;
    return campaign;
}

// The first dialog, then the placeholder dialogs of the legs from the given one to the sixth.
void AddDialogs(Campaign& campaign, std::string firstLine, int firstPlaceholderLeg)
{
    campaign.Dialogs.push_back(
        Campaign::TravelDialog{}.Add(std::move(firstLine)).Add(FIRST_SECOND_LINE));
    for (int leg = firstPlaceholderLeg; leg <= 6; ++leg)
    {
        campaign.Dialogs.push_back(Campaign::TravelDialog{}
                                       .Add("Dungeon" + std::to_string(leg) + " text")
                                       .Add(LATER_SECOND_LINE));
    }
}

} // namespace

std::unique_ptr<Campaign> Campaigns::CampaignForHero(HeroClass heroClass)
{
    switch (heroClass)
    {
    case HeroClass::rogue:
        return RogueCampaign();
    case HeroClass::priest:
        return PriestCampaign();
    case HeroClass::mage:
        return MageCampaign();
    default:
        return WarriorCampaign();
    }
}

std::unique_ptr<PathRenderer> Campaigns::CampaignPathForHero(HeroClass heroClass)
{
    // Each path winds across the parchment from its start on the left through six locations,
    // with a bend or two between them; L marks a location.
    using Point = PathRenderer::Point;
    constexpr bool L = true;
    switch (heroClass)
    {
    case HeroClass::priest:
        // Down into the depths: the road sinks as it goes.
        return std::make_unique<PathRenderer>(HeroAssets::PRIEST_PATH,
                                              std::vector<Point>{{{-780.0f, 380.0f, 0.0f}, L},
                                                                 {{-640.0f, 300.0f, 0.0f}, false},
                                                                 {{-520.0f, 330.0f, 0.0f}, L},
                                                                 {{-400.0f, 200.0f, 0.0f}, false},
                                                                 {{-250.0f, 150.0f, 0.0f}, L},
                                                                 {{-120.0f, 40.0f, 0.0f}, false},
                                                                 {{20.0f, 60.0f, 0.0f}, L},
                                                                 {{160.0f, -60.0f, 0.0f}, false},
                                                                 {{260.0f, -170.0f, 0.0f}, L},
                                                                 {{400.0f, -220.0f, 0.0f}, false},
                                                                 {{520.0f, -330.0f, 0.0f}, L},
                                                                 {{640.0f, -360.0f, 0.0f}, false},
                                                                 {{760.0f, -440.0f, 0.0f}, L}});
    case HeroClass::rogue:
        // A zigzag of back roads.
        return std::make_unique<PathRenderer>(HeroAssets::ROGUE_PATH,
                                              std::vector<Point>{{{-780.0f, -300.0f, 0.0f}, L},
                                                                 {{-660.0f, -100.0f, 0.0f}, false},
                                                                 {{-540.0f, 220.0f, 0.0f}, L},
                                                                 {{-400.0f, 120.0f, 0.0f}, false},
                                                                 {{-280.0f, -250.0f, 0.0f}, L},
                                                                 {{-140.0f, -120.0f, 0.0f}, false},
                                                                 {{0.0f, 260.0f, 0.0f}, L},
                                                                 {{140.0f, 140.0f, 0.0f}, false},
                                                                 {{270.0f, -230.0f, 0.0f}, L},
                                                                 {{400.0f, -100.0f, 0.0f}, false},
                                                                 {{520.0f, 240.0f, 0.0f}, L},
                                                                 {{650.0f, 120.0f, 0.0f}, false},
                                                                 {{780.0f, -200.0f, 0.0f}, L}});
    default:
        // The long road east, rising and falling.
        return std::make_unique<PathRenderer>(HeroAssets::WARRIOR_PATH,
                                              std::vector<Point>{{{-780.0f, -60.0f, 0.0f}, L},
                                                                 {{-680.0f, 120.0f, 0.0f}, false},
                                                                 {{-520.0f, 200.0f, 0.0f}, L},
                                                                 {{-380.0f, 160.0f, 0.0f}, false},
                                                                 {{-300.0f, -40.0f, 0.0f}, false},
                                                                 {{-250.0f, -230.0f, 0.0f}, L},
                                                                 {{-100.0f, -300.0f, 0.0f}, false},
                                                                 {{30.0f, -120.0f, 0.0f}, L},
                                                                 {{120.0f, 100.0f, 0.0f}, false},
                                                                 {{280.0f, 250.0f, 0.0f}, L},
                                                                 {{430.0f, 200.0f, 0.0f}, false},
                                                                 {{520.0f, 0.0f, 0.0f}, L},
                                                                 {{640.0f, -150.0f, 0.0f}, false},
                                                                 {{780.0f, -100.0f, 0.0f}, L}});
    }
}

std::unique_ptr<Campaign> Campaigns::WarriorCampaign()
{
    auto campaign = NewCampaign("WarriorCampaign", HeroClass::warrior, "A Hero's Journey",
                                "Vaziv's tale to defeat the goblins and save the forest");
    campaign->Dialogs.push_back(
        Campaign::TravelDialog{}
            .Add("And so Vaziv's fateful journey began.  His first destination?  The mysterious "
                 "and deadly Spider Forest.  Who knows what he'd find there?")
            .Add(FIRST_SECOND_LINE));
    campaign->Dialogs.push_back(
        Campaign::TravelDialog{}
            .Add("Vaziv learned that the pirates were actually the source of the problems in the "
                 "forst. He took a boat ride to the Pirate Rig, eager for revenge")
            .Add("this is a test line 2BBBB"));
    campaign->Dialogs.push_back(
        Campaign::TravelDialog{}
            .Add("Vaziv sighed.  He'd need resources to continue his journey.  He ventured to the "
                 "lair of the Dirty Cyclops, to collect some gold")
            .Add(LATER_SECOND_LINE));
    for (int leg = 4; leg <= 6; ++leg)
    {
        campaign->Dialogs.push_back(Campaign::TravelDialog{}
                                        .Add("Dungeon" + std::to_string(leg) + " text")
                                        .Add(LATER_SECOND_LINE));
    }
    return campaign;
}

std::unique_ptr<Campaign> Campaigns::RogueCampaign()
{
    auto campaign = NewCampaign("RogueCampaign", HeroClass::rogue, "A Quest for Order",
                                "Zavivira's ready for make a name for herself in the world");
    AddDialogs(*campaign,
               "Zavivira was ready to leave the Order and make a name for herself in the world.  "
               "She stepped out and set out on her quest",
               2);
    return campaign;
}

std::unique_ptr<Campaign> Campaigns::MageCampaign()
{
    auto campaign = NewCampaign(
        "MageCampaign", HeroClass::mage, "The Everlasting Beard",
        "Revaderiv, sick of his ever growing beard, sought out a magical spell that could cut "
        "it.  He started in the Spider Forest");
    for (int i = 0; i < 5; ++i)
    {
        campaign->Dungeons.push_back(Dungeons::TheDirtySwamp());
    }
    AddDialogs(*campaign, campaign->Description, 2);
    return campaign;
}

std::unique_ptr<Campaign> Campaigns::PriestCampaign()
{
    auto campaign = NewCampaign("PriestCampaign", HeroClass::priest, "The Depths Below",
                                "Ridu aims to meet her god");
    AddDialogs(*campaign,
               "Summoning a god was not going to be an easy task, and Ridu knew this. She "
               "traveled to the crypt to recruit allies to help",
               2);
    return campaign;
}

} // namespace game
