#pragma once

namespace game
{

class Belt;
class Hero;
class Minion;
class Tile;
class View;

// The belt rules on top of the belt model: whether a belt tile may be used now, switching
// between the hero's belt and a companion's, and dropping the selection of tiles that wait
// for a confirmation or a target.
class BeltUtil
{
public:
    // Only a tile of that belt, and only when every buff of the hero allows it (all of them
    // are asked, even after one has refused) and then the tile's own rule allows it.
    static bool CanActivateTile(const Hero& hero, Tile& tile, const Belt& belt);
    // Outside a dungeon, no; otherwise whether a selected tile of the dungeon belt is a melee
    // weapon (a ranged one does not count).
    static bool HasEquippedWeapon();
    // The companion's belt becomes the belt in use and is shown in place of the hero's; the
    // dungeon belt's tiles other than minions are deselected first. The companion's belt view,
    // or none without views or for a minion with no belt of its own.
    static View* ShowCompanionBelt(Minion& companion);
    // Back to the dungeon belt, shown, as the belt in use, when a companion is in it: the
    // selected companions of the dungeon belt and the selected tiles of the first companion's
    // own belt are deselected, each with the belt that lists it. Without a companion in the
    // dungeon belt nothing changes.
    static void HideCompanionBelt();
    // Deselects every tile of the dungeon belt that waits for a confirmation or a target, so
    // that none stays armed across an attack or out of battle.
    static void DeselectTilesThatRequireConfirmation();
    // Whether one of the tile's effects waits for a confirmation press or a target.
    static bool WaitsForConfirmation(const Tile& tile);
    // The companion's own belt, or none for a minion without one.
    static Belt* CompanionBeltOf(Minion& minion);
};

} // namespace game
