#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Puts the monster being fought to sleep for its coming exchange: its current attack becomes a
// rest, while its list of attacks stays as it was.
class Tranquilizer final : public Effect, public IRequiresTarget
{
public:
    Tranquilizer();
    ~Tranquilizer() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    // The battle monster while a battle is on; nothing otherwise.
    TileList ValidTargets() const override;
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
};

} // namespace game
