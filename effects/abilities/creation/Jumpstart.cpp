#include "effects/abilities/creation/Jumpstart.h"

#include "core/ActionTask.h"
#include "core/CoroutineHandler.h"
#include "core/DelayedAction.h"
#include "core/Timeline.h"
#include "core/WaitForCoroutineTask.h"
#include "core/WaitTask.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "rules/DungeonUtil.h"
#include "rules/TileUtil.h"
#include "tasks/AddTileToBeltTask.h"

#include <memory>

namespace game
{

Jumpstart::Jumpstart() = default;

Jumpstart::~Jumpstart() = default;

void Jumpstart::Apply()
{
    const Belt* belt = abilities::BeltOf(GetTile());
    const Hero* hero = abilities::HeroOf(GetTile());
    GameState* meta = CurrentRun::Meta();
    if (belt == nullptr || hero == nullptr || meta == nullptr)
    {
        return;
    }
    int empty = 0;
    for (const auto& slot : belt->Tiles)
    {
        empty += slot == nullptr ? 1 : 0;
    }
    if (empty == 0)
    {
        return;
    }
    const auto cheapAbility = [](game::Tile* tile)
    {
        const Ability* ability = tile != nullptr ? tile->AsAbility() : nullptr;
        return ability != nullptr && ability->GetGoldCost() <= MAX_COST && !tile->SkipInventory;
    };
    for (const auto& card :
         Catalogue::Get().RandomCardsForHero(hero->HeroClass, empty, cheapAbility, 0, &meta->Rng))
    {
        DelayedAction(
            [card]
            {
                if (DungeonUtil::IsCurrentDungeonCompleted())
                {
                    return;
                }
                const std::shared_ptr<game::Tile> copy = TileUtil::AddViewToTile(card->Copy());
                if (copy == nullptr)
                {
                    return;
                }
                copy->IsSpawned = true;
                Timeline& timeline = Timeline::Instance();
                timeline.QueueAction(std::make_shared<WaitForCoroutineTask>(
                    CoroutineHandler::Instance(),
                    AddTileToBeltTask::StartExecute(copy, true, false)));
                timeline.QueueAction(std::make_shared<WaitTask>(SPARKLE_DELAY));
                timeline.QueueAction(std::make_shared<ActionTask>(
                    [copy] { abilities::ShowFx(copy.get(), EffectsAssets::MAGICAL_EFFECT); }));
            },
            ARRIVAL_DELAY)
            .Start(true);
    }
}

} // namespace game
