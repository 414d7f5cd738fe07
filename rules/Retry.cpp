#include "rules/Retry.h"

#include "core/CoroutineHandler.h"
#include "core/Timeline.h"
#include "engine/Random.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "rules/Cleanup.h"
#include "rules/DailyChallengeUtil.h"
#include "rules/LocationUtil.h"
#include "rules/StartCustomRun.h"
#include "rules/Zozedirudu.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/CreateNewRunTask.h"

#include <memory>

namespace game
{

void Retry::Do(int seed)
{
    CoroutineHandler::Instance().StartRoutine(StartDo(seed));
}

engine::Routine Retry::StartDo(int seed)
{
    HeroClass heroClass = HeroClass::warrior;
    int prestigeLevel = 0;
    std::unique_ptr<DailyChallenge> modifier;
    if (GameState* meta = CurrentRun::Meta())
    {
        if (meta->Hero != nullptr)
        {
            heroClass = meta->Hero->HeroClass;
        }
        prestigeLevel = meta->PrestigeLevel;
        modifier = std::move(meta->CustomModifiers);
    }
    if (modifier != nullptr)
    {
        // What the old run's set-up added to its modifier (boss mode's extra rules, a second
        // hero) is made again by the new run's set-up; kept, it would pile up with each retry.
        modifier->AdditionalMods.clear();
        modifier->SecondClass.reset();
    }
    Cleanup::Reset(true);
    auto generator = std::make_shared<engine::Random>(engine::Random::Unseeded());
    if (seed == DailyChallengeUtil::TodaysSeed())
    {
        DailyChallengeUtil::BeginTodaysChallenge(seed, 0);
        co_return;
    }
    if (modifier != nullptr)
    {
        StartCustomRun::Go(std::move(modifier), heroClass, seed);
        co_return;
    }
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(std::make_shared<CreateNewRunTask>());
    timeline.QueueAction(
        [generator, prestigeLevel]
        {
            GameState* meta = CurrentRun::Meta();
            if (meta == nullptr)
            {
                return;
            }
            meta->GameMode = std::make_unique<GameModeZozedirudu>();
            meta->PrestigeLevel = prestigeLevel;
            meta->CurrentJourney = Zozedirudu::GenerateZozedirudu(*generator);
        });
    timeline.QueueAction(std::make_shared<BeginDungeonRunTask>(heroClass, nullptr));
    co_await LocationUtil::ShowMap();
}

} // namespace game
