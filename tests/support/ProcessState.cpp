#include "tests/support/ProcessState.h"

#include "content/ContentCatalogue.h"
#include "content/Dungeons.h"
#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltManager.h"
#include "rules/ProcessorPipeline.h"

namespace game::testing
{

void ResetProcessState()
{
    CurrentRun::ClearDungeonState();
    CurrentRun::ReleaseEndedDungeons();
    CurrentRun::Instance().CurrentTutorial = nullptr;
    Timeline::Instance().ClearQueue();
    BeltManager::Instance().SetCurrentBelt(nullptr);
    ActiveHeroManager::Instance().ActiveUnit = nullptr;
    ProcessorPipeline::ClearInstance();
    TileFactory::SetBuilderLookup({});
    TileFactory::SetPerkBuilderLookup({});
    HeroFactory::SetBuilderLookup({});
    Dungeons::SetBuilderLookup({});
    ContentCatalogue::Install();
    GameState::SetVoiceLineInstaller({});
}

} // namespace game::testing
