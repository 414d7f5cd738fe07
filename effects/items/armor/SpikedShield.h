#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Gives the hero thorns while it is selected.
class SpikedShield final : public Effect
{
public:
    SpikedShield();
    ~SpikedShield() override;

    int GetThornsAmount() const override;
    std::string Description() const override;

    int THORNS_DAMAGE = 2;
};

} // namespace game
