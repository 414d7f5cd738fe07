#pragma once

namespace game
{

class Unit;

// Knows which unit fights now: the dungeon's hero, or an active minion or companion. The unit
// is owned by the dungeon state; this only points at it.
class ActiveHeroManager
{
public:
    // On every read, when the dungeon has a belt and no belt slot holds a minion, the active
    // unit becomes the dungeon's hero.
    static ActiveHeroManager& Instance();

    Unit* ActiveUnit = nullptr;
};

} // namespace game
