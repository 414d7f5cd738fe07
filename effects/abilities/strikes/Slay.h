#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// A piercing blow that raises the hero's base attack by one when it leaves the monster at exactly
// 0 hit points.
class Slay final : public Effect, public IRequiresTarget
{
public:
    Slay();
    ~Slay() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    std::string PrimaryAttributeString() const override;
    std::string Description() const override;

    static constexpr int DAMAGE = 3;
};

} // namespace game
