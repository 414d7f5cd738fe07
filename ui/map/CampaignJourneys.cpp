#include "ui/map/CampaignJourneys.h"

#include "content/Campaigns.h"
#include "engine/Log.h"
#include "model/Campaign.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "rules/LocationUtil.h"
#include "rules/Zozedirudu.h"

#include <string>
#include <utility>

namespace game
{

bool CampaignJourneys::SetOut(GameState& meta, int location)
{
    const HeroClass heroClass = meta.Hero != nullptr ? meta.Hero->HeroClass : HeroClass::warrior;
    // Every call builds the campaign anew, so its journey can be taken over as it is.
    std::unique_ptr<Campaign> campaign = Campaigns::CampaignForHero(heroClass);
    if (campaign != nullptr && campaign->Dungeons.empty())
    {
        meta.CurrentJourney = Zozedirudu::GenerateZozedirudu(meta.Rng);
        meta.CurrentCampaign = std::move(campaign);
        meta.GameMode = std::make_unique<GameModeCampaign>();
        meta.CampaignLocation = 0;
        meta.CurrentDungeonIndex = 0;
        return true;
    }
    if (!LocationUtil::IsCampaignLocationOpen(heroClass, location))
    {
        return false;
    }
    const auto index = static_cast<std::size_t>(location - 1);
    if (campaign == nullptr || index >= campaign->Dungeons.size() ||
        campaign->Dungeons[index] == nullptr)
    {
        engine::Log::Warning("the campaign has no journey at location " + std::to_string(location));
        return false;
    }
    meta.CurrentJourney = std::move(campaign->Dungeons[index]);
    meta.CurrentCampaign = std::move(campaign);
    meta.GameMode = std::make_unique<GameModeCampaign>();
    meta.CampaignLocation = location;
    meta.CurrentDungeonIndex = 0;
    return true;
}

} // namespace game
