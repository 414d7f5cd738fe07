#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Extra damage against a frozen monster.
class Icepick final : public Effect
{
public:
    Icepick();
    ~Icepick() override;

    int DamageAmount() const override;
    std::string Description() const override;

    int _bonusDamage = 4;
};

} // namespace game
