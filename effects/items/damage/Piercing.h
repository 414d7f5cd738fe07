#pragma once

#include "model/Effect.h"

namespace game
{

// Makes its tile's blow ignore the monster's armour.
class Piercing final : public Effect
{
public:
    Piercing();
    ~Piercing() override;

    bool IgnoresArmor() const override;
};

} // namespace game
