#pragma once

#include <memory>

namespace game
{

class Tile;
class Unit;

// Knows which unit fights now: the dungeon's hero, or the fighting copy of a minion chosen from
// the belt. The unit is owned by the dungeon state or the minion; this only points at it. One
// process-wide instance; its callers reset it, it never resets itself beyond the lookup rule.
class ActiveHeroManager
{
public:
    // The unit that fights: reading it gives the chosen unit or, when none is chosen, the
    // current dungeon's hero (none outside a dungeon). Assigning chooses a unit without any
    // announcement; UpdateActiveUnit is the announced way.
    // A minion's fighting copy can be dropped while it is still the choice (it falls, or a
    // swap or a removal lets go of the last owner); the choice then reads as no choice rather
    // than as the freed copy.
    class ChosenUnit
    {
    public:
        operator Unit*() const;
        ChosenUnit& operator=(Unit* unit);
        // The stored choice, without the fall-back to the hero; none once a chosen tile is gone.
        Unit* Chosen() const;

    private:
        Unit* _unit = nullptr;
        // Set when the chosen unit is a tile held by shared ownership.
        std::weak_ptr<Tile> _tile;
        bool _isTile = false;
    };

    // On every lookup, when the dungeon has a belt and no belt slot holds a minion, the choice
    // goes back to the dungeon's hero: with nobody to stand in for the hero, the hero fights.
    static ActiveHeroManager& Instance();

    // Stores the unit; a unit (not none) is announced to the effects as the new fighter.
    void UpdateActiveUnit(Unit* unit);

    ChosenUnit ActiveUnit;
};

} // namespace game
