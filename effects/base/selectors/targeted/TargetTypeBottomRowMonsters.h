#pragma once

#include "effects/base/TargetedEffect.h"

namespace game
{

// Lists the monsters of the bottom row that can be targeted, or all of them with IgnoreStealth,
// left to right.
class TargetedEffect::TargetTypeBottomRowMonsters final : public Effect
{
public:
    TargetTypeBottomRowMonsters();
    explicit TargetTypeBottomRowMonsters(bool ignoreStealth);
    ~TargetTypeBottomRowMonsters() override;

    void Describe(engine::ObjectMapper& mapper);
    TileList ValidTargets() const override;

    bool IgnoreStealth = false;
};

} // namespace game
