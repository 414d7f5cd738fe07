#include "effects/items/status/PoisonEffect.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/buffs/Poison.h"
#include "tasks/ApplyBuffTask.h"

#include <memory>

namespace game
{

PoisonEffect::PoisonEffect() = default;

PoisonEffect::~PoisonEffect() = default;

void PoisonEffect::Apply()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
    Monster* monster = board != nullptr && board->SelectedTile != nullptr
                           ? board->SelectedTile->AsMonster()
                           : nullptr;
    if (monster != nullptr)
    {
        ApplyBuffTask::Execute(monster, std::make_shared<Poison>());
    }
}

} // namespace game
