#pragma once

#include "model/Effect.h"
#include "model/TileFilter.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{

class DraftCard;

// Opens a draft of copies of the abilities the hero took in this dungeon; refused until one has
// been taken.
class AncientTome final : public Effect
{
public:
    // Passes a pool tile whose id matches an ability taken in this dungeon.
    class AncientTomeFilter final : public TileFilter
    {
    public:
        bool Filter(game::Tile* tile) const override;
    };

    AncientTome();
    ~AncientTome() override;

    // The abilities among the tiles the dungeon's statistics listener saw taken.
    static std::vector<std::shared_ptr<game::Tile>> ValidAcquiredTiles();

    void Apply() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;

    // Any rarity may be drafted.
    static constexpr int MIN_RARITY = -1;

private:
    // Kept while its screen may still be up.
    std::shared_ptr<DraftCard> _draft;
};

} // namespace game
