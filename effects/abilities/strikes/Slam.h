#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Hits for the hero's current hit points, stunning first while the hero is at full health.
class Slam final : public Effect, public IRequiresTarget
{
public:
    Slam();
    ~Slam() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    std::string PrimaryAttributeString() const override;
    std::string Description() const override;

    // The dungeon hero's hit points, else the run hero's, else 10.
    int DamageDealt() const;

    static constexpr int DAMAGE_WITHOUT_HERO = 10;
};

} // namespace game
