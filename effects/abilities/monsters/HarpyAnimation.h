#pragma once

#include "engine/Routine.h"

#include <memory>

namespace game
{

class Monster;

// The swoop of a monster that reached the bottom row: it rises out of the board, shakes,
// lunges at the hero for piercing physical damage and flies home. The whole swoop is one task
// on "main", so the board waits for it.
class HarpyAnimation
{
public:
    static void Attack(Monster& monster, int damageAmount);
    static engine::Routine ShowAttackAnimation(std::shared_ptr<Monster> monster, int damageAmount);
};

} // namespace game
