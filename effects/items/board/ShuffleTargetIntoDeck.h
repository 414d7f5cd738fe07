#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Leaves its target where it is and shuffles a copy of it into the dungeon deck, the copy
// growing out of the target's place before it flies into the deck.
class ShuffleTargetIntoDeck final : public Effect, public IRequiresTarget
{
public:
    ShuffleTargetIntoDeck();
    ~ShuffleTargetIntoDeck() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override;
    using Effect::Apply;
};

} // namespace game
