#pragma once

#include <memory>
#include <string>

namespace game
{

class Buff;
class BuffMap;
class Unit;

// The buff bookkeeping every unit delegates to, so that the stacking rule lives in one place.
class UnitDelegate
{
public:
    // A new id is stored, attached and raised by its level bonus. A held stackable buff takes
    // the new one's levels (the new one is attached but not stored); a held buff that does not
    // stack makes the new one drop. Poison, burn and freeze are announced either way.
    static void ApplyBuff(std::shared_ptr<Buff> buff, Unit& unit);
    // Removes whatever is held under buff's id (not necessarily buff itself), then tells the
    // held buff. No buff, or an id not held, changes nothing.
    static void RemoveBuff(Buff* buff, BuffMap& buffs);
    static bool HasBuff(const std::string& id, const BuffMap& buffs);
    // BeforeAttack, then AfterAttack, on the buffs held under the ids held when the walk began.
    static void OnBeforeAttack(Unit& unit);
    static void OnAfterAttack(Unit& unit);
};

} // namespace game
