#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Burns and freezes a monster; an ordinary monster already burning and frozen is destroyed
// instead. A boss is only ever burned and frozen again.
class SpellbenderBracers final : public Effect, public IRequiresTarget
{
public:
    SpellbenderBracers();
    ~SpellbenderBracers() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;

    // Enough to destroy any ordinary monster.
    static constexpr int DESTROY_DAMAGE = 99;
};

} // namespace game
