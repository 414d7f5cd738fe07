#include "content/Campaigns.h"

#include "content/Campaign.h"
#include "content/Dungeons.h"
#include "core/assets/loaders/HeroAssets.h"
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

const char* Campaigns::CampaignPathForHero(HeroClass heroClass)
{
    switch (heroClass)
    {
    case HeroClass::priest:
        return HeroAssets::PRIEST_PATH;
    case HeroClass::rogue:
        return HeroAssets::ROGUE_PATH;
    default:
        return HeroAssets::WARRIOR_PATH;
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
        "Revaderiv, sick of his ever growing beard, sought yout a magical spell that could cut "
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
               "Summoning a god was not going to be an easy task, and Ridu know this. She "
               "traveled to the crypt to recruit allies to help",
               2);
    return campaign;
}

} // namespace game
