#pragma once

#include "effects/items/attack/AddAttack.h"

#include <string>

namespace game
{

// Six damage, none while the monster chosen on the board has a maximum below five hit points.
class GregorysHammer final : public AddAttack
{
public:
    GregorysHammer();
    ~GregorysHammer() override;

    static constexpr int ATTACK_AMOUNT = 6;
    static constexpr int MIN_TARGET_MAX_HP = 5;

    int DamageAmount() const override;
};

} // namespace game
