#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <memory>

namespace game
{

class Monster;
class Provider;

// Opens a fight with a monster on the board: the dungeon's battle state, the monster's attack
// pattern restored from the catalogue, the battle screen with the hero card and its buttons, the
// monster's starting buffs (only in its first battle) and the announcement to the monster's
// specials and every effect holder. Selecting the monster puts it at the head of "main".
class BeginMonsterBattle : public Task
{
public:
    BeginMonsterBattle(Monster* monster, Provider* provider);

    void Play() override;

    // Runs the opening on the scene's routine host; the parent, when given, completes at its end.
    static void Execute(Monster* monster, Provider* provider, std::shared_ptr<Task> parent);
    static engine::Routine StartExecute(std::shared_ptr<Monster> monster, Provider* provider,
                                        std::shared_ptr<Task> parent);

private:
    std::shared_ptr<Monster> _monster;
    Provider* _provider;
};

} // namespace game
