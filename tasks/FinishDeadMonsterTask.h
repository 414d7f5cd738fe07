#pragma once

#include "core/Task.h"

#include <memory>

namespace game
{

class Board;
class Monster;

// The rest of a monster's death: it leaves the board. Queued on the monster's own channel.
class FinishDeadMonsterTask : public Task
{
public:
    FinishDeadMonsterTask(std::shared_ptr<Monster> monster, Board* board);

    void Play() override;

    Monster* GetMonster() const { return _monster.get(); }

private:
    std::shared_ptr<Monster> _monster;
    Board* _board;
};

} // namespace game
