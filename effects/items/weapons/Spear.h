#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// A piercing weapon of fixed damage.
class Spear final : public Effect
{
public:
    Spear();
    ~Spear() override;

    int DamageAmount() const override;
    bool IgnoresArmor() const override { return true; }
    std::string PrimaryAttributeString() const override;

    int DAMAGE = 4;
};

} // namespace game
