#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Melts an item on the board into gold: the coins come first on the timeline, then the item's
// cell empties and refills from the deck.
class DragonsGold final : public Effect, public IRequiresTarget
{
public:
    DragonsGold();
    ~DragonsGold() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    void OnAddedToDungeon(game::Tile* tile) override;
    std::string Description() const override;

    int GOLD = 5;
};

} // namespace game
