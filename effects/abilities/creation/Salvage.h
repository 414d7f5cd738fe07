#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Scraps a board item for a full repair of every item in the belt.
class Salvage final : public Effect, public IRequiresTarget
{
public:
    Salvage();
    ~Salvage() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
};

} // namespace game
