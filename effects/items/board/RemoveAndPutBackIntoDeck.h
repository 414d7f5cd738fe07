#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Shuffles its target back into the dungeon deck at once (below the top card); the target's
// card flies into the deck afterwards and the next card falls into the freed cell.
class RemoveAndPutBackIntoDeck final : public Effect, public IRequiresTarget
{
public:
    RemoveAndPutBackIntoDeck();
    ~RemoveAndPutBackIntoDeck() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override;
    using Effect::Apply;
};

} // namespace game
