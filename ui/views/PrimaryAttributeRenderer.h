#pragma once

#include "engine/Component.h"

namespace game
{

class AcquirableTileView;
class Tile;
class TileView;

// Draws the big number of an item or ability (its value and icon, the piercing mark) through
// the view's acquirable getters, and hides the price of a tile that cannot be bought.
class PrimaryAttributeRenderer final : public engine::Component
{
public:
    // The view's renderer, added when it has none.
    static PrimaryAttributeRenderer& AddTo(TileView& view);

    void Sync();
    void SyncWith(Tile& data);

protected:
    void OnCreate() override;

private:
    TileView* View() const;
};

} // namespace game
