#include "effects/items/belt/EscapeBattle.h"

#include "effects/items/board/BoardActionSupport.h"
#include "model/DungeonState.h"
#include "tasks/FleeBattleTask.h"

namespace game
{

EscapeBattle::EscapeBattle() = default;

EscapeBattle::~EscapeBattle() = default;

void EscapeBattle::Apply()
{
    const DungeonState* dungeon = boardactions::DungeonOf(GetTile());
    if (dungeon != nullptr && dungeon->Battle != nullptr)
    {
        FleeBattleTask::Execute(false, nullptr);
    }
}

} // namespace game
