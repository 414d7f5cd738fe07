#pragma once

#include <memory>
#include <vector>

namespace game
{

class Tile;

// The tiles that hear of a taking: those on the board, in the dungeon deck and in the belt when
// the taking began. A tile that arrives while the taken tile's own rules run (drawn into a cell
// they emptied) did not see the taking and waits for the next one; one that left meanwhile is no
// longer there to hear it.
class AcquisitionListeners
{
public:
    // The tiles of the current dungeon as they are now; none without a dungeon.
    static AcquisitionListeners PresentNow();

    bool Includes(const Tile* tile) const;

private:
    // Shared, so that a tile freed meanwhile cannot hand its address to a newcomer. Sorted by
    // address.
    std::vector<std::shared_ptr<Tile>> _tiles;
};

// Tells of the taking of a tile as Effect::NotifyOnOtherTileAcquired does, but among the tiles
// only those of the listeners still present hear it.
void NotifyOnOtherTileAcquired(Tile* tile, const AcquisitionListeners& listeners);

} // namespace game
