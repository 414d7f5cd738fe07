#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Heals the hero after a blow at a monster that was already hurt before the blow.
class BloodyDagger final : public Effect
{
public:
    BloodyDagger();
    ~BloodyDagger() override;

    static constexpr int HEAL_AMOUNT = 3;

    void Describe(engine::ObjectMapper& mapper);
    void OnHeroBeganAttack(Provider* provider) override;
    void OnHeroFinishedAttack() override;
    std::string Description() const override;

private:
    bool _isEnemyDamaged = false;
};

} // namespace game
