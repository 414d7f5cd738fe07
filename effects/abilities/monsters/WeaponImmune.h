#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Weapons can never be used against the monster that carries this rule.
class WeaponImmune final : public Effect
{
public:
    WeaponImmune();
    ~WeaponImmune() override;

    bool CanSiblingTileActivate(game::Tile* tile) const override;
    std::string Description() const override;
    std::string GetCantActivateReason() const override;
};

} // namespace game
