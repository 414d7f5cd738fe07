#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// A parry with the shield selected heals the hero.
class HolyShield final : public Effect
{
public:
    HolyShield();
    ~HolyShield() override;

    static constexpr int HEAL_AMOUNT = 2;

    void OnAttackBlocked() override;
};

} // namespace game
