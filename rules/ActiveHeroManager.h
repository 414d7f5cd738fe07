#pragma once

namespace game
{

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
    class ChosenUnit
    {
    public:
        operator Unit*() const;
        ChosenUnit& operator=(Unit* unit)
        {
            _unit = unit;
            return *this;
        }
        // The stored choice, without the fall-back to the hero.
        Unit* Chosen() const { return _unit; }

    private:
        Unit* _unit = nullptr;
    };

    // On every lookup, when the dungeon has a belt and no belt slot holds a minion, the choice
    // goes back to the dungeon's hero: with nobody to stand in for the hero, the hero fights.
    static ActiveHeroManager& Instance();

    // Stores the unit; a unit (not none) is announced to the effects as the new fighter.
    void UpdateActiveUnit(Unit* unit);

    ChosenUnit ActiveUnit;
};

} // namespace game
