#include "effects/abilities/monsters/Rascal.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/DelayedAction.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"
#include "presenters/BoardPresenter.h"
#include "presenters/MonsterTraitViews.h"
#include "rules/DungeonUtil.h"
#include "rules/TileUtil.h"

namespace game
{

Rascal::Rascal()
{
    OnMonsterDeathAction = [this](Monster* monster)
    {
        if (monster == nullptr || monster != GetTile())
        {
            return;
        }
        auto dead = std::static_pointer_cast<Monster>(monster->shared_from_this());
        DelayedAction(
            [dead]
            {
                if (!DungeonUtil::IsCurrentDungeonCompleted())
                {
                    CoroutineHandler::Instance().StartRoutine(LeaveLockbox(dead));
                }
            },
            DELAY_SECONDS)
            .Queue(monster->Guid + "/lockbox", true);
    };
}

Rascal::~Rascal() = default;

engine::Routine Rascal::LeaveLockbox(std::shared_ptr<Monster> monster)
{
    std::shared_ptr<Tile> lockbox = Catalogue::Get().TileById(LEFT_BEHIND_ID, monster->Provider);
    if (lockbox == nullptr)
    {
        co_return;
    }
    TileUtil::AddViewToTile(lockbox);
    engine::Routine grow = MonsterTraitViews::Get().GrowCardAt(*lockbox, *monster);
    co_await std::move(grow);
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        co_return;
    }
    ActionViews::Get().PlaySound(Sounds::CREATE_ABILITY_MAGICALLY);
    BoardPresenter::Get().FlyTileIntoDeck(*lockbox, 1.0f, [] {});
    dungeon->DungeonDeck.AddCard(lockbox);
    dungeon->DungeonDeck.Shuffle(true);
}

} // namespace game
