#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

class Companion;

// A tier ability's step: raises the companion one level, once it has reached the ability's
// minimum level, so the tiers unlock in order.
class LevelUpCompanion final : public Effect
{
public:
    LevelUpCompanion();
    explicit LevelUpCompanion(int level);
    ~LevelUpCompanion() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;

    // The fighting companion, else the first companion of this tile's dungeon belt.
    Companion* TargetCompanion() const;

    // The minimum companion level.
    int Level = 0;
};

} // namespace game
