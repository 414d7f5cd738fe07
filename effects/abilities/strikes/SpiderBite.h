#pragma once

#include "effects/base/TargetedEffect.h"

#include <string>

namespace game
{

// Poisons the chosen monster.
class SpiderBite final : public TargetedEffect
{
public:
    SpiderBite();
    ~SpiderBite() override;

    using TargetedEffect::Apply;
    bool Apply(game::Tile* target) override;
    std::string PrimaryAttributeString() const override;
    std::string Description() const override;

    // Shown one higher: buff levels count from 0.
    static constexpr int POISON_LEVEL = 2;
};

} // namespace game
