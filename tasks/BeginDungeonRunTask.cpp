#include "tasks/BeginDungeonRunTask.h"

#include "core/GlobalProvider.h"
#include "core/MiscUtil.h"
#include "engine/Log.h"
#include "model/CurrentRun.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "presenters/NarratorStage.h"
#include "profile/HeroClassNames.h"
#include "tasks/CreateHeroTask.h"

#include <string>
#include <utility>

namespace game
{

BeginDungeonRunTask::BeginDungeonRunTask(HeroClass chosenHeroClass,
                                         std::shared_ptr<Deck<Tile>> customHeroDeck)
    : _chosenHeroClass(chosenHeroClass), _customHeroDeck(std::move(customHeroDeck))
{
}

void BeginDungeonRunTask::Play()
{
    if (GameState* meta = CurrentRun::Meta())
    {
        CreateHeroTask::Execute(*meta, _chosenHeroClass, _customHeroDeck);
        engine::Log::Info("starting run with hero class " + HeroClassName(_chosenHeroClass));
        meta->InitializePerksForHero(_chosenHeroClass);
        if (!MiscUtil::IsLandscape())
        {
            NarratorStage::Get().PullCameraBackForRunStart();
        }
        Effect::NotifyBeginRun(&GlobalProvider::Provider());
    }
    NotifyCompletion();
}

} // namespace game
