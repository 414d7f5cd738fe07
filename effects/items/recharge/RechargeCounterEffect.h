#pragma once

#include "effects/items/recharge/RechargeCounter.h"
#include "model/Effect.h"

#include <string>

namespace engine
{
class ObjectMapper;
}

namespace game
{

// What the recharge counter effects answer alike: the tile is usable while its counter is, the
// card's badge shows what is left to count, and a recharge goes through the counter. Each
// subclass picks the event it counts, what using or uncharging its tile does, the text shown
// while it waits, and the names its three values are saved under.
class RechargeCounterEffect : public Effect
{
public:
    ~RechargeCounterEffect() override;

    void Describe(engine::ObjectMapper& mapper);
    bool CanThisTileActivate(game::Tile* tile) const override;
    int GetRechargeCounter() const override;
    void Recharge() override;
    std::string GetCantActivateReason() const override;

    bool IsUsable() const { return _counter.isUsable; }

protected:
    // The keys of the three saved values. Each counter effect has its own, and runs saved
    // under them must go on loading, so they never change.
    struct SavedNames
    {
        const char* isUsable;
        const char* target;
        const char* count;
    };

    RechargeCounterEffect(SavedNames names, RechargeCounter counter);

    // The refusal while the tile waits.
    virtual std::string ReasonText() const = 0;
    // One more event while unusable, the card re-drawn when it counted.
    void CountOneAndRedraw(bool mustBeExact);
    // The refusal in the two forms most counters use: one for a single event left, one that
    // takes the number left.
    std::string RemainingText(const std::string& single, const std::string& several) const;

    RechargeCounter _counter;

private:
    SavedNames _names;
};

} // namespace game
