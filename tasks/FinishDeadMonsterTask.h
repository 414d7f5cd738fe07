#pragma once

#include "core/Task.h"

#include <memory>
#include <string>

namespace game
{

class Board;
class Monster;

// The rest of a monster's death, queued on the monster's own channel so that it runs beside
// "main": the victory sound, the deselection that ends the battle, the gold, the removal (or the
// tile an effect puts in its place), the death hooks and the refill of its cell.
class FinishDeadMonsterTask : public Task
{
public:
    FinishDeadMonsterTask(std::shared_ptr<Monster> monster, Board* board);

    void Play() override;

    // Everything it queues goes on channel.
    static void Execute(const std::shared_ptr<Monster>& monster, Board* board,
                        const std::string& channel);

    Monster* GetMonster() const { return _monster.get(); }

private:
    std::shared_ptr<Monster> _monster;
    Board* _board;
};

} // namespace game
