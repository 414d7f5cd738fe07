#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Gives the hero stealth and recharges everything in the belt that can be recharged.
class Vanish final : public Effect
{
public:
    Vanish();
    ~Vanish() override;

    void Apply() override;
    std::string Description() const override;
};

} // namespace game
