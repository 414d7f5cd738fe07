#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// A club that hits harder while the hero is unhurt; it counts only from the belt.
class CrusaderClub final : public Effect
{
public:
    CrusaderClub();
    ~CrusaderClub() override;

    int DamageAmount() const override;
    std::string Description() const override;

    int BONUS_DAMAGE_AMOUNT = 2;
};

} // namespace game
