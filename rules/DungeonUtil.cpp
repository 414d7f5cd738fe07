#include "rules/DungeonUtil.h"

#include "core/ActionTask.h"
#include "core/Provider.h"
#include "core/Timeline.h"
#include "effects/abilities/GlobalStatListener.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"

#include <vector>

namespace game
{
namespace
{

constexpr const char* PUT_BACK_INTO_DECK = "RemoveFromBoardAndPutBackIntoDeckWithAnimation";

bool IsLivingMonster(const Tile* tile)
{
    const Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
    return monster != nullptr && monster->CurrentHp() > 0;
}

} // namespace

bool DungeonUtil::IsCurrentDungeonCompleted()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return true;
    }
    for (const auto& task :
         Timeline::Instance().QueuedTasksOfType<ActionTask>(Timeline::MAIN_CHANNEL))
    {
        if (task->Name() == PUT_BACK_INTO_DECK)
        {
            return false;
        }
    }
    // TODO: a run modifier's own end-of-dungeon rule answers first, and the tiles of queued
    // spawns count as remaining, once the run modifiers and the spawn tasks exist.
    for (const auto& card : dungeon->DungeonDeck.CardsReadOnly())
    {
        if (IsLivingMonster(card.get()))
        {
            return false;
        }
    }
    if (dungeon->Board != nullptr)
    {
        for (const auto& cell : dungeon->Board->Tiles)
        {
            if (IsLivingMonster(cell.get()))
            {
                return false;
            }
        }
    }
    for (const auto& queued : dungeon->QueuedTilesToAdd)
    {
        if (IsLivingMonster(queued.get()))
        {
            return false;
        }
    }
    return true;
}

game::GlobalStatListener* DungeonUtil::GlobalStatListener(const Provider* context)
{
    DungeonState* dungeon = context != nullptr ? context->Dungeon() : nullptr;
    if (dungeon == nullptr)
    {
        return nullptr;
    }
    // The one place that looks for this listener by its class.
    for (const auto& effect : dungeon->GlobalEffects)
    {
        if (auto* listener = dynamic_cast<game::GlobalStatListener*>(effect.get()))
        {
            return listener;
        }
    }
    return nullptr;
}

} // namespace game
