#include "model/Monster.h"
#include "model/buffs/Stunned.h"
#include "presenters/MonsterTraitViews.h"

namespace game
{
namespace
{

// Only a monster on screen wears the stun mark.
void ShowStunnedLook(Unit* unit, bool isStunned)
{
    auto* monster = dynamic_cast<Monster*>(unit);
    if (monster != nullptr && monster->GetView() != nullptr)
    {
        MonsterTraitViews::Get().ShowStunned(*monster, isStunned);
    }
}

} // namespace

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

void Stunned::Attach(Unit* unit)
{
    Buff::Attach(unit);
    ShowStunnedLook(unit, true);
}

void Stunned::AfterAttack()
{
    SetLevel(Level() - 1);
    // The unit is read first: the removal lets go of it.
    Unit* unit = GetUnit();
    if (RemoveIfNecessary())
    {
        ShowStunnedLook(unit, false);
    }
}

void Stunned::AfterLeaveBattle()
{
    Unit* unit = GetUnit();
    Remove();
    ShowStunnedLook(unit, false);
}

} // namespace game
