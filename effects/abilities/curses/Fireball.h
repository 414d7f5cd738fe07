#pragma once

#include "effects/base/TargetedAoeDamage.h"

#include <string>

namespace game
{

// Fire at the chosen monster and a weaker splash at the monsters next to it.
class Fireball final : public TargetedAoeDamage
{
public:
    Fireball();
    ~Fireball() override;

    void ApplyToTargetTile(game::Tile* tile) override;
    void ApplyToNonTargetTile(game::Tile* tile) override;
    std::string Description() const override;
    std::string PrimaryAttributeString() const override;

    static constexpr int TARGET_DAMAGE = 2;
    static constexpr int ADJACENT_DAMAGE = 1;
};

} // namespace game
