#include "ui/map/ShowGlobalMapTask.h"

#include "core/CoroutineHandler.h"
#include "engine/Handle.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "ui/map/CampaignMapView.h"

#include <utility>

namespace game
{
namespace
{

constexpr double WAIT_STEP_SECONDS = 0.05;

} // namespace

void ShowGlobalMapTask::Play()
{
    CoroutineHandler::Instance().StartRoutine(StartExecute(_shouldShow, shared_from_this()));
}

engine::Routine ShowGlobalMapTask::StartExecute(bool shouldShow, std::shared_ptr<Task> task)
{
    if (shouldShow)
    {
        const GameState* meta = CurrentRun::Meta();
        const HeroClass heroClass =
            meta != nullptr && meta->Hero != nullptr ? meta->Hero->HeroClass : HeroClass::warrior;
        const engine::Handle<CampaignMapView> map(CampaignMapView::ShowPassing(heroClass));
        while (map.Get() != nullptr && map.Get()->CurrentPhase() == CampaignMapView::Phase::Sliding)
        {
            co_await engine::WaitSeconds(WAIT_STEP_SECONDS);
        }
    }
    else if (CampaignMapView* shown = CampaignMapView::Current())
    {
        const engine::Handle<CampaignMapView> map(shown);
        shown->SlideAway();
        while (map.Get() != nullptr && CampaignMapView::Current() == map.Get())
        {
            co_await engine::WaitSeconds(WAIT_STEP_SECONDS);
        }
    }
    if (task != nullptr)
    {
        task->NotifyCompletion();
    }
}

} // namespace game
