#include "effects/abilities/reshuffle/Knockout.h"

#include "audio/Sounds.h"
#include "core/DelayedAction.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "rules/TileUtil.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

Knockout::Knockout() = default;

Knockout::~Knockout() = default;

bool Knockout::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr || monster->CurrentHp() <= 0)
    {
        return monster != nullptr;
    }
    const std::shared_ptr<game::Tile> tile = target->shared_from_this();
    auto putBack = std::make_shared<Task>();
    putBack->SetAction(
        [tile](Task& task)
        {
            DungeonState* dungeon = CurrentRun::Dungeon();
            if (dungeon != nullptr && dungeon->Battle != nullptr)
            {
                // With no blow on record, closing the battle screen takes the cancel path.
                dungeon->Battle->HasHeroAttackedAtLeastOnce = false;
                abilities::PlaySound(Sounds::TILE_PUT_DOWN);
                UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
            }
            std::shared_ptr<Task> running = task.shared_from_this();
            DelayedAction(
                [tile, running]
                {
                    TileUtil::RemoveFromBoardAndPutBackIntoDeckWithAnimation(tile);
                    running->NotifyCompletion();
                },
                PUT_BACK_PAUSE)
                .Start(false);
        });
    Timeline::Instance().QueueAction(std::move(putBack));
    return true;
}

std::string Knockout::Description() const
{
    return StringResource::Abilities::KNOCKOUT_DESCRIPTION;
}

bool Knockout::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return abilities::HasMonster(abilities::BoardOf(GetTile()));
}

std::string Knockout::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

} // namespace game
