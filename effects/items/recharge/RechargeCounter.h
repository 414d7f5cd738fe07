#pragma once

#include <string>

namespace engine
{
class ObjectMapper;
}

namespace game
{

class Belt;
class Effect;

// The state and the steps every recharge counter effect shares. A counter makes its tile
// unusable when the tile is used, counts some event while it is unusable, and recharges the
// tile when the count reaches its target; while unusable its effect refuses the tile's
// selection and the card shows what is left to count. RechargeCounterEffect holds one of these
// for each counter effect and saves the three values under that effect's own names.
class RechargeCounter
{
public:
    RechargeCounter() = default;
    explicit RechargeCounter(int target) : target(target) {}

    void Describe(engine::ObjectMapper& mapper, const char* usableName, const char* targetName,
                  const char* countName);
    // What is left to count, as the card shows it: nothing while usable.
    int Badge() const { return isUsable ? 0 : Remaining(); }
    int Remaining() const { return target - count; }
    // Usable again: the sound, the count back to 0 (unless this counter keeps it), every belt
    // tile hears of it, and the card re-draws. A counter that is already usable still plays and
    // announces it.
    void Recharge(Effect& owner);
    // Unusable and re-drawn, still selected.
    void MakeUnusable(Effect& owner);
    // Unusable, re-drawn and put away in the belt.
    void MakeUnusableWithDeselection(Effect& owner, Belt* belt);
    // One more event while unusable; recharges once the count is at least the target, or
    // exactly the target when asked so. Answers whether it counted.
    bool CountOne(Effect& owner, bool mustBeExact);

    bool isUsable = true;
    int target = 0;
    int count = 0;
    bool keepsCountOnRecharge = false;
};

} // namespace game
