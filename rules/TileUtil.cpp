#include "rules/TileUtil.h"

#include "content/TileFactory.h"
#include "engine/Random.h"
#include "model/Tile.h"

#include <cstdint>
#include <vector>

namespace game
{
namespace
{

template <class Keep> std::shared_ptr<Tile> RandomCatalogueTile(engine::Random* rng, Keep&& keep)
{
    std::vector<std::shared_ptr<Tile>> candidates;
    for (const auto& tile : TileFactory::AllTiles())
    {
        if (tile != nullptr && keep(*tile))
        {
            candidates.push_back(tile);
        }
    }
    // An empty catalogue list answers none rather than drawing from nothing.
    if (candidates.empty())
    {
        return nullptr;
    }
    const auto count = static_cast<std::int32_t>(candidates.size());
    const std::int32_t pick =
        rng != nullptr ? rng->Next(count) : engine::Random::Unseeded().Next(count);
    return candidates[static_cast<std::size_t>(pick)];
}

} // namespace

bool TileUtil::IsTombstone(const Tile* tile)
{
    return tile != nullptr && (tile->Id == "Tombstone" || tile->Id == "RoyalTombstone");
}

std::shared_ptr<Tile> TileUtil::RandomCurse(engine::Random* rng)
{
    return RandomCatalogueTile(rng, [](const Tile& tile) { return tile.IsCurse; });
}

std::shared_ptr<Tile> TileUtil::RandomBlessing(engine::Random* rng)
{
    return RandomCatalogueTile(rng, [](const Tile& tile) { return tile.IsBlessing; });
}

std::string TileUtil::RandomTrap(engine::Random* rng)
{
    const auto trap = RandomCatalogueTile(rng, [](const Tile& tile) { return tile.isTrap; });
    return trap != nullptr ? trap->Id : std::string();
}

} // namespace game
