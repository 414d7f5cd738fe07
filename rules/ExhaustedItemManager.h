#pragma once

#include <memory>
#include <vector>

namespace game
{

class Tile;

// Which tiles were used up during the current exchange of blows: the battle fills it as tiles
// are exhausted and clears it at the start of each attack, and the monster-death rules and a few
// conditions read it. One process-wide instance, never saved.
class ExhaustedItemManager
{
public:
    static ExhaustedItemManager& Instance();

    // The list itself, not a copy.
    const std::vector<std::shared_ptr<Tile>>& ExhaustedTiles() const { return _exhaustedTiles; }
    bool Contains(const Tile* tile) const;
    // Appends the tile; the same tile may be listed twice.
    void NotifyTileExhausted(std::shared_ptr<Tile> tile);
    void Clear() { _exhaustedTiles.clear(); }

private:
    std::vector<std::shared_ptr<Tile>> _exhaustedTiles;
};

} // namespace game
