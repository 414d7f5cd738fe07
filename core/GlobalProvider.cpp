#include "core/GlobalProvider.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "core/UiStackManager.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltManager.h"
#include "rules/ProcessorPipeline.h"
#include "presenters/TileToolTip.h"
#include "presenters/TopBar.h"
#include "core/ViewLocator.h"

namespace game
{

// Every factory is asked on each request. The order is the locator's fixed registration order;
// the services that do not exist yet take their places in it when they arrive: BeltView between
// TopBar and CoroutineHandler.
GlobalProvider::GlobalProvider()
{
    _provider.RegisterType<DungeonState>([] { return CurrentRun::Dungeon(); });
    _provider.RegisterType<ViewLocator>([] { return ViewLocator::Instance(); });
    _provider.RegisterType<TileToolTip>([] { return TileToolTip::Instance(); });
    _provider.RegisterType<Timeline>([] { return &Timeline::Instance(); });
    // The play operations keep no state, so one shared object serves every request (the locator
    // hands out raw pointers and nobody would free a new one).
    _provider.RegisterType<Sounds>([] {
        static Sounds sounds;
        return &sounds;
    });
    _provider.RegisterType<GameState>([] { return CurrentRun::Meta(); });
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
