#include "ui/map/MapScreens.h"

#include "engine/Routine.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "presenters/CampaignMapScreen.h"
#include "presenters/JourneyMapScreen.h"
#include "ui/map/CampaignMapView.h"
#include "ui/map/MiniMapView.h"
#include "ui/map/NavigableMap.h"
#include "ui/map/ShowGlobalMapTask.h"

#include <memory>
#include <utility>

namespace game
{
namespace
{

// The drawn map; without a scene to draw it in the player sets out at once, as headless.
class DrawnJourneyMap final : public JourneyMapScreen
{
public:
    void Show(Journey& journey, int currentDungeonIndex,
              const std::function<void()>& continueAction) override
    {
        const SubDungeon* current =
            currentDungeonIndex >= 0 &&
                    currentDungeonIndex < static_cast<int>(journey.Dungeons.size())
                ? journey.Dungeons[static_cast<std::size_t>(currentDungeonIndex)].get()
                : nullptr;
        NavigableMap* map = NavigableMap::Create(journey, currentDungeonIndex, current);
        if (map == nullptr)
        {
            continueAction();
            return;
        }
        map->OnContinueAction = continueAction;
        map->Show().StartAnimateJourney(currentDungeonIndex, currentDungeonIndex + 1);
    }
    void Dismiss() override
    {
        if (NavigableMap* map = NavigableMap::Current())
        {
            map->Dismiss();
        }
    }
};

// The drawn campaign map and the journey's mini-map between its dungeons; without a scene to
// draw in, or a journey to draw, the steps end at once, as headless.
class DrawnCampaignMap final : public CampaignMapScreen
{
public:
    engine::Routine ShowNextDestination(int fromNode) override
    {
        const GameState* meta = CurrentRun::Meta();
        if (meta == nullptr || meta->CurrentJourney == nullptr)
        {
            co_return;
        }
        // The campaign map comes down first, and the glass rises over it.
        co_await ShowGlobalMapTask::StartExecute(true, nullptr);
        meta = CurrentRun::Meta();
        if (meta == nullptr || meta->CurrentJourney == nullptr)
        {
            co_return;
        }
        const engine::Handle<MiniMapView> map(MiniMapView::Show(*meta->CurrentJourney, fromNode));
        while (map.Get() != nullptr && !map.Get()->IsArrived())
        {
            co_await engine::WaitSeconds(WAIT_STEP_SECONDS);
        }
    }
    engine::Routine HideNextDestination() override
    {
        if (MiniMapView::Current() != nullptr)
        {
            co_await engine::WaitSeconds(LINGER_SECONDS);
            // The map may have gone with the run while the player looked.
            const engine::Handle<MiniMapView> map(MiniMapView::Current());
            if (MiniMapView* live = map.Get())
            {
                live->Lower();
            }
            while (map.Get() != nullptr && !map.Get()->IsGone())
            {
                co_await engine::WaitSeconds(WAIT_STEP_SECONDS);
            }
            if (MiniMapView* live = map.Get())
            {
                live->Dismiss();
            }
        }
        co_await ShowGlobalMapTask::StartExecute(false, nullptr);
    }

    void ShowCampaign(HeroClass heroClass, int openLocation, std::function<void(int)> setOut,
                      std::function<void()> back) override
    {
        if (CampaignMapView::Show(heroClass, setOut, std::move(back)) == nullptr)
        {
            setOut(openLocation);
        }
    }

private:
    static constexpr double WAIT_STEP_SECONDS = 0.05;
    static constexpr double LINGER_SECONDS = 1.5;
};

} // namespace

void MapScreens::Install()
{
    CampaignMapScreen::Slot::Install(std::make_unique<DrawnCampaignMap>());
    JourneyMapScreen::Slot::Install(std::make_unique<DrawnJourneyMap>());
}

void MapScreens::Uninstall()
{
    JourneyMapScreen::Slot::Install(nullptr);
    CampaignMapScreen::Slot::Install(nullptr);
}

} // namespace game
