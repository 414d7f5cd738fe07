#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Blows up an ability lying on the board: the monsters next to it take its current price plus a
// bonus, and the ability leaves the board.
class ExplosiveRunes final : public Effect, public IRequiresTarget
{
public:
    ExplosiveRunes();
    ~ExplosiveRunes() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    std::string Description() const override;

    static constexpr int BONUS_DAMAGE = 2;
};

} // namespace game
