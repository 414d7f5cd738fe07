#pragma once

#include "effects/base/Effect.h"

#include <functional>

namespace game
{

class Belt;

// Recharges every counter of every tile in a belt: the given one, else the belt of its tile's
// locator. The companion in that belt shows the recharge effect first.
class RechargeAllAbilities final : public Effect
{
public:
    RechargeAllAbilities();
    ~RechargeAllAbilities() override;

    void Apply() override;

    // The belt to recharge, asked at every use; none means the belt of the tile's locator. It is
    // part of how content builds the effect, not of its saved state.
    std::function<Belt*()> BeltProvider;

private:
    static constexpr const char* RECHARGE_FX = "recharge-vfx";
};

} // namespace game
