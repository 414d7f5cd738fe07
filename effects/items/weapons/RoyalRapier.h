#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// A kill with the rapier selected raises the hero's base attack by one.
class RoyalRapier final : public Effect
{
public:
    RoyalRapier();
    ~RoyalRapier() override;

    void OnAfterAttackPhase() override;
};

} // namespace game
