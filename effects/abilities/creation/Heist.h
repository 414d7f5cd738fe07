#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Takes a fresh build of the deck's next card into the belt for free, when that card is an item
// or an ability a player could keep.
class Heist final : public Effect
{
public:
    Heist();
    ~Heist() override;

    void Apply() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
    // The next card may have changed.
    void OnAddedToDungeon(game::Tile* tile) override;
    std::string Description() const override;

    bool IsNextTileValid() const;
};

} // namespace game
