#pragma once

#include "model/Effect.h"

namespace game
{

// Lists the targetable monsters with at most a number of hit points, in cell order.
class TargetTypeEnemiesWithEqualOrLessHealth final : public Effect
{
public:
    TargetTypeEnemiesWithEqualOrLessHealth();
    explicit TargetTypeEnemiesWithEqualOrLessHealth(int thisHpOrLess);
    ~TargetTypeEnemiesWithEqualOrLessHealth() override;

    void Describe(engine::ObjectMapper& mapper);
    TileList ValidTargets() const override;

    int ThisHpOrLess = 0;
};

} // namespace game
