#pragma once

#include <functional>
#include <memory>

namespace game
{

class Tile;

// Copies of tiles in their present state, made during play (an effect that clones its target or
// copies it into the deck, draft offers, previews). The copy goes through the run save's format
// and back, so it carries every saved field with new objects of its own: stats, buffs, effects
// and their state. Nothing is shared between source and copy.
class TileExt
{
public:
    static constexpr const char* FALLBACK_MESSAGE =
        "failed to clone object via serialization - creating a copy";

    // Gives a copy of a tile that has a view its own new, synced view; installed by the view
    // layer. Without it a copy has no view.
    using ViewMaker = std::function<void(const Tile& source, Tile& copy)>;
    static void SetViewMaker(ViewMaker maker);

    // A copy of the tile, or none for none. Main thread. A mapping failure in either direction
    // is thrown. The copy keeps its source's Guid, so that it still stands for the source (a
    // minion's fighting copy is found by it); a caller that puts the copy into play beside its
    // source gives it a Guid of its own, since Guids name tiles on the board and their timeline
    // channels. The copy gets the source's provider, effects that point at it and have heard
    // OnClone, buffs attached to it, IsSpawned false and, for an ability, IsAcquired false.
    static std::shared_ptr<Tile> Clone(const Tile* tile);
};

} // namespace game
