#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// The hero's fire blow, harder against a burning monster; the burn stays.
class Incinerate final : public Effect, public IRequiresTarget
{
public:
    Incinerate();
    ~Incinerate() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    // False, with nothing done, for a target that is not a monster.
    bool Apply(game::Tile* target) override;
    std::string PrimaryAttributeString() const override;
    std::string Description() const override;

    static constexpr int BASE_DAMAGE = 4;
    static constexpr int EXTRA_DAMAGE = 6;
};

} // namespace game
