#include "rules/StartCustomRun.h"

#include "core/ActionTask.h"
#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "engine/Random.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/Effect.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/ShopViewModel.h"
#include "model/SubDungeon.h"
#include "rules/LocationUtil.h"
#include "rules/ResumeGame.h"
#include "rules/Zozedirudu.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/CreateNewRunTask.h"

#include <limits>
#include <utility>

namespace game
{

void StartCustomRun::Go(std::unique_ptr<DailyChallenge> challenge, HeroClass heroClass,
                        std::int32_t seed)
{
    if (challenge == nullptr)
    {
        return;
    }
    if (seed == RANDOM_SEED)
    {
        seed = engine::Random::Unseeded().Next(std::numeric_limits<std::int32_t>::max());
    }
    CreateNewRunTask::Execute();
    GameState* meta = CurrentRun::Meta();
    meta->Rng = engine::Random(seed);
    meta->Seed = seed;
    meta->Hero = Catalogue::Get().CreateHero(heroClass);
    meta->GameMode = std::make_unique<GameModeZozedirudu>();
    meta->CurrentJourney = Zozedirudu::GenerateZozedirudu(meta->Rng);
    meta->CurrentMapNodeIndex = 0;
    meta->DungeonsCompleted = 0;
    meta->CurrentDungeonIndex = 0;
    meta->CustomModifiers = std::move(challenge);
    DailyChallenge& modifier = *meta->CustomModifiers;
    modifier.ModifyJourney(*meta->CurrentJourney);
    for (auto& effect : modifier.GetMods())
    {
        meta->AddGlobalEffect(std::move(effect));
    }
    const auto& dungeons = meta->CurrentJourney->Dungeons;
    const bool startsBetweenDungeons = !dungeons.empty() && dungeons.front()->IsCompleted;

    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(std::make_shared<BeginDungeonRunTask>(heroClass, nullptr));
    // The modifier lives as long as the run; the actions look it up again when they run.
    auto afterInit = std::make_shared<ActionTask>(
        []
        {
            if (GameState* current = CurrentRun::Meta();
                current != nullptr && current->CustomModifiers != nullptr)
            {
                current->CustomModifiers->AfterInit();
            }
        });
    if (startsBetweenDungeons)
    {
        meta->GameMode = std::make_unique<GameModeZozedirudu>();
        meta->InitializePerksForHero(heroClass);
        timeline.QueueAction(afterInit);
        meta->CurrentShopViewModel = ShopViewModel::CreateTileShop(0);
        ResumeGame::ResumePostDungeon();
        Effect::NotifyBeginRun(&GlobalProvider::Provider());
        return;
    }
    timeline.QueueAction(std::make_shared<ActionTask>(&LocationUtil::StartShowMap));
    timeline.QueueAction(afterInit);
}

} // namespace game
