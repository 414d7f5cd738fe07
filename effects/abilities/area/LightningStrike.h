#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Splits its damage evenly between the chosen monster and the monsters next to it; what does
// not divide evenly is lost.
class LightningStrike final : public Effect, public IRequiresTarget
{
public:
    LightningStrike();
    ~LightningStrike() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    std::string Description() const override;
    std::string PrimaryAttributeString() const override;

    static constexpr int DAMAGE = 12;
};

} // namespace game
