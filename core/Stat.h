#pragma once

#include "engine/Event.h"

namespace game
{

// A bounded integer (hit points, attack, durability) with a change event. Set keeps
// 0 <= current <= effective maximum (the base maximum plus BonusMax); when the effective
// maximum is negative, current ends at that negative value. The number of Updated raises per
// operation is fixed: the hero's displays flash once per raise, so an Update flashes three
// times.
class Stat
{
public:
    Stat(int current, int max);
    explicit Stat(int max);
    // Full, then emptied: current 0.
    static Stat EmptyStatWithMax(int max);

    int Current() const { return _current; }
    void SetCurrent(int value) { Set(value); }
    // The effective maximum.
    int Max() const;
    // The base maximum only, with no clamping and no event.
    void SetMax(int value) { _max = value; }

    void Set(int newValue);
    // Moves current by dx within the effective maximum; raises Updated three times.
    void Update(int dx);
    void SetToMax();
    // Sets the bonus and pulls current down to the new effective maximum if it is above.
    void SetBonusMax(int newValue);
    // Changes the bonus and leaves current alone, even above the new effective maximum.
    void UpdateBonusMax(int bonusMax);
    // Sets the base maximum and lowers current to it (the base, not the effective maximum).
    void UpdateMax(int max);
    void NotifyUpdate() { Updated.Raise(_current); }

    bool IsMax() const { return _current == Max(); }
    // Current over the effective maximum; 0 when that maximum is 0.
    float Percentage() const;
    // A new stat whose base maximum is this one's effective maximum, with no bonus and no
    // subscribers.
    Stat Copy() const;

    int BonusMax = 0;
    engine::Event<int> Updated;

private:
    int _current = 0;
    int _max = 0;
};

} // namespace game
