#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "engine/Log.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "presenters/BeltView.h"
#include "presenters/TileToolTip.h"
#include "presenters/TopBar.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltManager.h"
#include "rules/ProcessorPipeline.h"

namespace game
{

// Every factory is asked on each request, in the locator's fixed registration order.
GlobalProvider::GlobalProvider()
{
    _provider.RegisterType<DungeonState>([] { return CurrentRun::Dungeon(); });
    _provider.RegisterType<ViewLocator>([] { return ViewLocator::Instance(); });
    _provider.RegisterType<TileToolTip>([] { return TileToolTip::Instance(); });
    _provider.RegisterType<Timeline>([] { return &Timeline::Instance(); });
    // The play operations keep no state, so one shared object serves every request (the locator
    // hands out raw pointers and nobody would free a new one).
    _provider.RegisterType<Sounds>(
        []
        {
            static Sounds sounds;
            return &sounds;
        });
    _provider.RegisterType<GameState>([] { return CurrentRun::Meta(); });
    _provider.RegisterType<UiStackManager>([] { return &UiStackManager::GetInstance(); });
    _provider.RegisterType<ActiveHeroManager>([] { return &ActiveHeroManager::Instance(); });
    _provider.RegisterType<ProcessorPipeline>([] { return &ProcessorPipeline::Instance(); });
    _provider.RegisterType<TopBar>([] { return TopBar::Instance(); });
    _provider.RegisterType<BeltView>(
        []() -> BeltView*
        {
            // The belt view lives in the game scene; asking before there is one is a fault.
            const ViewLocator* locator = ViewLocator::Instance();
            if (locator == nullptr)
            {
                engine::Log::Error(NO_VIEW_DIRECTORY_MESSAGE);
                return nullptr;
            }
            return locator->GetBeltView();
        });
    _provider.RegisterType<CoroutineHandler>([] { return &CoroutineHandler::Instance(); });
    _provider.RegisterType<BeltManager>([] { return &BeltManager::Instance(); });
}

} // namespace game
