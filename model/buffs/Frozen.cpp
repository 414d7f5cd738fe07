#include "model/buffs/Frozen.h"

#include "core/View.h"
#include "model/Unit.h"
#include "text/strings/Buffs.h"

namespace game
{

Frozen::Frozen()
{
    Id = "Frozen";
    IsStackable = false;
    Name = "Frozen";
    Description = StringResource::Buffs::FROZEN_DESCRIPTION;
}

void Frozen::Attach(Unit* unit)
{
    Buff::Attach(unit);
    if (unit != nullptr && unit->View() != nullptr)
    {
        unit->ShowFreeze(true);
    }
}

void Frozen::OnMonsterDidAttack()
{
    SetLevel(Level() - 1);
    RemoveIfNecessary();
}

void Frozen::OnRemoved()
{
    Buff::OnRemoved();
    if (GetUnit() != nullptr && GetUnit()->View() != nullptr)
    {
        GetUnit()->ShowFreeze(false);
    }
}

} // namespace game
