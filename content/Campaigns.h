#pragma once

#include "profile/HeroClass.h"

#include <memory>

namespace game
{

class Campaign;
class PathRenderer;

// Builds the four campaigns and picks a hero's campaign and the art of its path on the campaign
// map. Every call makes a new record, owned by the caller.
class Campaigns
{
public:
    // The rogue, priest and mage have their own; every other class walks the warrior's.
    static std::unique_ptr<Campaign> CampaignForHero(HeroClass heroClass);
    // A new path object of the class's campaign map, named by its asset in the "heroes" pack:
    // the priest and the rogue have their own, everyone else the warrior's. Its curve is
    // computed.
    static std::unique_ptr<PathRenderer> CampaignPathForHero(HeroClass heroClass);

    static std::unique_ptr<Campaign> WarriorCampaign();
    static std::unique_ptr<Campaign> RogueCampaign();
    static std::unique_ptr<Campaign> MageCampaign();
    static std::unique_ptr<Campaign> PriestCampaign();
};

} // namespace game
