#pragma once

#include "core/Task.h"

#include <memory>

namespace game
{

class Monster;

// Where every battle ends (a kill, a flight, a cancel): the battle-end hooks of the monster,
// the perks, the buffs and the belt run, the battle state goes and the battle screen closes.
// The monster's deselection queues it on "main".
class EndMonsterBattleTask : public Task
{
public:
    explicit EndMonsterBattleTask(Monster* monster);

    // Always completes; after a failure it still tears the battle screen down.
    void Play() override;

    static void Execute(Monster* monster);

private:
    std::shared_ptr<Monster> _monster;
};

} // namespace game
