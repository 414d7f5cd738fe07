#include "tests/dungeons/CampaignStart.h"

#include "content/Campaigns.h"
#include "content/HeroFactory.h"
#include "core/Timeline.h"
#include "engine/Random.h"
#include "model/Campaign.h"
#include "model/CurrentRun.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "rules/LocationUtil.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/CreateNewRunTask.h"
#include "ui/map/CampaignJourneys.h"

#include <memory>

namespace game::testing
{

bool QueueCampaignRun(std::int32_t seed, HeroClass heroClass, int location)
{
    CreateNewRunTask::Execute();
    GameState& meta = *CurrentRun::Meta();
    meta.Seed = seed;
    meta.Rng = engine::Random(seed);
    meta.Hero = HeroFactory::CreateHero(heroClass);
    meta.GameMode = std::make_unique<GameModeCampaign>();
    meta.CurrentCampaign = Campaigns::CampaignForHero(heroClass);
    if (!CampaignJourneys::SetOut(meta, location))
    {
        return false;
    }
    Timeline::Instance().QueueAction(std::make_shared<BeginDungeonRunTask>(heroClass, nullptr));
    LocationUtil::StartShowMap();
    return true;
}

} // namespace game::testing
