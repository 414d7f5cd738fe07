#pragma once

#include "model/Effect.h"

#include <array>

namespace game
{

// The companion learns from the blows it takes while it fights: each point of damage is a
// point of experience, against a need that grows with its level.
class LevelUpFromDamage final : public Effect
{
public:
    // The experience each level needs, indexed by level.
    static constexpr std::array<int, 6> XpToLevel{4, 6, 8, 10, 12, 14};

    LevelUpFromDamage();
    ~LevelUpFromDamage() override;

    void OnDamageTaken(int amount) override;
    void OnDungeonStarted() override;
    void OnLevelUp() override;
    void OnThisTileAcquired() override;
    // Only while this companion is the one fighting.
    void AddXp(int amount);

private:
    void SetNeedForLevel(int level);
};

} // namespace game
