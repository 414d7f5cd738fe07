#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

class Belt;

// Recharges every counter of every tile in a belt: the given one, else the belt of its tile's
// locator. The companion in that belt shows the recharge effect first.
class RechargeAllAbilities final : public Effect
{
public:
    RechargeAllAbilities();
    explicit RechargeAllAbilities(std::shared_ptr<IProvidesValue<Belt*>> beltProvider);
    ~RechargeAllAbilities() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

private:
    // The belt to recharge, asked at every use and saved with the effect, so a reloaded run
    // still recharges the belt it names; none means the belt of the tile's locator.
    std::shared_ptr<IProvidesValue<Belt*>> _beltProvider;

    static constexpr const char* RECHARGE_FX = "recharge-vfx";
};

} // namespace game
