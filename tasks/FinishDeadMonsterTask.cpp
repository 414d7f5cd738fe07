#include "tasks/FinishDeadMonsterTask.h"

#include "model/Board.h"
#include "model/Monster.h"

#include <utility>

namespace game
{

FinishDeadMonsterTask::FinishDeadMonsterTask(std::shared_ptr<Monster> monster, Board* board)
    : _monster(std::move(monster)), _board(board)
{
}

void FinishDeadMonsterTask::Play()
{
    // TODO: the death animation, the gold reward, the replacement tile and gravity follow with
    // the battle rules.
    if (_board != nullptr && _monster != nullptr)
    {
        _board->RemoveTile(_monster.get());
    }
    NotifyCompletion();
}

} // namespace game
