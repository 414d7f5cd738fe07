#pragma once

#include "effects/items/damage/DirectDamage.h"

#include <string>

namespace game
{

// Direct damage whose card brightens when the hero is healed.
class Smite final : public DirectDamage
{
public:
    Smite();
    explicit Smite(int damage);
    ~Smite() override;

    void OnHealed() override;
    // The damage, and the bonus a full-health hero gets with the tile's companion.
    std::string Description() const override;

    static constexpr int FULL_HEALTH_BONUS = 2;
};

} // namespace game
