#include "core/GlobalProvider.h"

#include "core/CoroutineHandler.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltManager.h"
#include "rules/ProcessorPipeline.h"
#include "ui/dungeon/TileToolTip.h"
#include "ui/dungeon/TopBar.h"
#include "ui/dungeon/ViewLocator.h"

namespace game
{

// Every factory is asked on each request. The order is the locator's fixed registration order;
// the services that do not exist yet take their places in it when they arrive:
//   DungeonState first (the current run's dungeon, null between dungeons), Sounds and
//   GameState after Timeline, BeltView between TopBar and CoroutineHandler.
GlobalProvider::GlobalProvider()
{
    // TODO: DungeonState (CurrentRun's dungeon) registers here, first, with the run state.
    _provider.RegisterType<ViewLocator>([] { return ViewLocator::Instance(); });
    _provider.RegisterType<TileToolTip>([] { return TileToolTip::Instance(); });
    _provider.RegisterType<Timeline>([] { return &Timeline::Instance(); });
    // TODO: Sounds (a new object per request) and GameState (CurrentRun's run-wide state)
    // register here, in that order, with the audio layer and the run state.
    _provider.RegisterType<UiStackManager>([] { return &UiStackManager::GetInstance(); });
    _provider.RegisterType<ActiveHeroManager>([] { return &ActiveHeroManager::Instance(); });
    _provider.RegisterType<ProcessorPipeline>([] { return &ProcessorPipeline::Instance(); });
    _provider.RegisterType<TopBar>([] { return TopBar::Instance(); });
    // TODO: BeltView (the view directory's belt view; an error without a directory) registers
    // here with the dungeon views.
    _provider.RegisterType<CoroutineHandler>([] { return &CoroutineHandler::Instance(); });
    _provider.RegisterType<BeltManager>([] { return &BeltManager::Instance(); });
}

} // namespace game
