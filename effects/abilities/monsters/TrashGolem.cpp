#include "effects/abilities/monsters/TrashGolem.h"

#include "core/DelayedAction.h"
#include "engine/Math.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "presenters/BoardPresenter.h"
#include "rules/DungeonUtil.h"
#include "rules/TileUtil.h"

#include <memory>
#include <string>

namespace game
{
namespace
{

void SpawnCardForHero(engine::Vec3 position)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (DungeonUtil::IsCurrentDungeonCompleted() || dungeon == nullptr || dungeon->Hero == nullptr)
    {
        return;
    }
    if (std::shared_ptr<Tile> card = Catalogue::Get().RandomCardForHero(dungeon->Hero->HeroClass))
    {
        TileUtil::DoSpawnCardWithFxSequence(card, position, false, false);
    }
}

} // namespace

TrashGolem::TrashGolem()
{
    OnMonsterDeathAction = [this](Monster* monster)
    {
        if (monster == nullptr || monster != GetTile())
        {
            return;
        }
        // Where the golem stood, read now: its view is gone by the time the cards come.
        const engine::Vec3 position =
            BoardPresenter::Get().TileViewPosition(*monster).value_or(engine::Vec3{});
        // One after the other on a channel of their own: the run's saves wait for the cards, and
        // a run left before they come takes them along instead of handing them to the next.
        const std::string channel = monster->Guid + "/cards";
        for (int i = 0; i < CARDS_LEFT_BEHIND; ++i)
        {
            DelayedAction([position] { SpawnCardForHero(position); },
                          i == 0 ? FIRST_DELAY_SECONDS : DELAY_STEP_SECONDS)
                .Queue(channel, true);
        }
    };
}

TrashGolem::~TrashGolem() = default;

} // namespace game
