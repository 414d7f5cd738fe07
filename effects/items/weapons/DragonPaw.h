#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Heals the hero after a blow at a burning monster.
class DragonPaw final : public Effect
{
public:
    DragonPaw();
    ~DragonPaw() override;

    static constexpr int HEAL_AMOUNT = 2;

    void OnHeroFinishedAttack() override;
    std::string Description() const override;
};

} // namespace game
