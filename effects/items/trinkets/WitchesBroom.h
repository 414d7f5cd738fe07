#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Conjures two copies of an ability on the board into the dungeon deck, each shuffled in; the
// ability itself stays where it is.
class WitchesBroom final : public Effect, public IRequiresTarget
{
public:
    WitchesBroom();
    ~WitchesBroom() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;

    static constexpr int COPIES = 2;
};

} // namespace game
