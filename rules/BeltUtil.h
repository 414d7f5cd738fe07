#pragma once

namespace game
{

// Questions the rules ask of the belt in play.
class BeltUtil
{
public:
    // Outside a dungeon, no; otherwise whether a selected belt tile is a weapon.
    static bool HasEquippedWeapon();
};

} // namespace game
