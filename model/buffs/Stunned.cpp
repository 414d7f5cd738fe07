#include "model/buffs/Stunned.h"

namespace game
{

Stunned::Stunned()
{
    Id = "Stunned";
    IsStackable = false;
    SetLevel(1);
}

Stunned::Stunned(int level) : Stunned()
{
    SetLevel(level);
}

// TODO: a monster's view shows and hides the stunned look in Attach, AfterAttack and
// AfterLeaveBattle once the monster view exists.
void Stunned::Attach(Unit* unit)
{
    Buff::Attach(unit);
}

void Stunned::AfterAttack()
{
    SetLevel(Level() - 1);
    RemoveIfNecessary();
}

void Stunned::AfterLeaveBattle()
{
    Remove();
}

} // namespace game
