#pragma once

#include "model/Effect.h"

namespace game
{

// The hit points that taking its own tile grants (positive) or costs (negative); the acquire
// rule sums such answers and settles them. Every other tile is answered 0. A cost also shows
// fire on the tile and on the hero, when the tile is on show.
class HealthBonusOnAcquire final : public Effect
{
public:
    HealthBonusOnAcquire();
    explicit HealthBonusOnAcquire(int amount);
    ~HealthBonusOnAcquire() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnThisTileAcquired() override;

private:
    int _healthBonus = 0;
};

} // namespace game
