#pragma once

#include "model/Effect.h"

namespace game
{

// Changes the gold that discarding its tile gives; the discard rule keeps it from going below 0.
class ModifyGoldFromDiscarding final : public Effect
{
public:
    ModifyGoldFromDiscarding();
    explicit ModifyGoldFromDiscarding(int amount);
    ~ModifyGoldFromDiscarding() override;

    void Describe(engine::ObjectMapper& mapper);
    int AdjustGoldFromDiscarding(int gold) const override;

private:
    int _amount = 0;
};

} // namespace game
