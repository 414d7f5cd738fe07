#pragma once

#include <string_view>

namespace game
{

class Tile;
class TileView;

// How a tile gets its view: a pooled view of the tile's kind from the core interface pack,
// then bound to the tile (the two point at each other and the view syncs). Releasing a view
// detaches what must be detached and deactivates its object, which frees it for the pool.
struct TileViews
{
    // A fresh or pooled view of the tile's kind, not yet attached. A tile of no known kind
    // throws std::logic_error; a template the pack does not hold throws
    // engine::AssetNotFoundError and makes nothing.
    static TileView& Create(Tile& tile);
    // Creates and attaches the tile's view unless it has one, and gives items and abilities
    // their primary-attribute renderer. A missing template is logged by name and the tile
    // stays without a view (none).
    static TileView* Bind(Tile& tile);
    // The view's Release, then its object is deactivated; nothing for a tile without a view.
    static void Release(Tile& tile);

    // The template each kind of tile takes its view from.
    static std::string_view TemplateOf(const Tile& tile);

    // Copies of tiles that have a view get their own view (installed at start-up).
    static void Install();
};

} // namespace game
