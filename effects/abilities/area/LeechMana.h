#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Cheapens the abilities next to the chosen monster, then hits it with shadow.
class LeechMana final : public Effect, public IRequiresTarget
{
public:
    LeechMana();
    ~LeechMana() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    std::string Description() const override;
    std::string PrimaryAttributeString() const override;

    static constexpr int DAMAGE = 2;
    static constexpr int COST_REDUCTION = 2;
};

} // namespace game
