#pragma once

#include "model/Effect.h"

namespace game
{

// Grafts attack onto its own tile for good, last in its list, with a flash of the attack-up
// effect on the tile.
class ApplyToIncreaseTileDamage final : public Effect
{
public:
    ApplyToIncreaseTileDamage();
    explicit ApplyToIncreaseTileDamage(int amount);
    ~ApplyToIncreaseTileDamage() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

private:
    int _increaseByAmount = 0;
};

} // namespace game
