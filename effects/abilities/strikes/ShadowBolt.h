#pragma once

#include "effects/base/TargetedEffect.h"

#include <string>

namespace game
{

// Shadow damage to a monster; a monster that survives it costs the hero health.
class ShadowBolt final : public TargetedEffect
{
public:
    ShadowBolt();
    ~ShadowBolt() override;

    using TargetedEffect::Apply;
    // False, with nothing done, for a target that is not a monster.
    bool Apply(game::Tile* target) override;
    std::string PrimaryAttributeString() const override;
    std::string Description() const override;

    static constexpr int DAMAGE_AMOUNT = 5;
    static constexpr int SELF_DAMAGE_AMOUNT = 2;
};

} // namespace game
