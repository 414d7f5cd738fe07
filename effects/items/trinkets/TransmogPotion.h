#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Turns an item on the board into a random item of the hero's card pool, cheaper by a little,
// in the very same cell: the new item does not fall and the deck refills nothing. The draw uses
// the run's generator.
class TransmogPotion final : public Effect, public IRequiresTarget
{
public:
    TransmogPotion();
    ~TransmogPotion() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    // A pool with no item to offer leaves the target where it is.
    bool Apply(game::Tile* target) override;

    int COST_REDUCTION = 2;
};

} // namespace game
