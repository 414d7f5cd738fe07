#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Pays gold to kill a monster that is not a boss.
class Bribe final : public Effect, public IRequiresTarget
{
public:
    Bribe();
    ~Bribe() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    std::string Description() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;

    static constexpr int BRIBE_COST = 4;
    static constexpr int DAMAGE = 99;
};

} // namespace game
