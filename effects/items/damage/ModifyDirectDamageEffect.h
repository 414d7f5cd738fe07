#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// Adds its value to the direct damage of every source tile (held in the belt or as a perk), or,
// when told so, to its own tile's damage only. The value is read at every use.
class ModifyDirectDamageEffect final : public Effect
{
public:
    ModifyDirectDamageEffect();
    ModifyDirectDamageEffect(int value, bool applyToThisTileOnly);
    ModifyDirectDamageEffect(std::shared_ptr<IProvidesValue<int>> value, bool applyToThisTileOnly);
    ~ModifyDirectDamageEffect() override;

    void Describe(engine::ObjectMapper& mapper);
    int ModifyDirectDamage(game::Tile* tile, int damage, Monster* target) const override;

private:
    std::shared_ptr<IProvidesValue<int>> _value;
    bool _applyToThisTileOnly = false;
};

} // namespace game
