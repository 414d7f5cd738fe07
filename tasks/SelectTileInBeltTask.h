#pragma once

#include "core/Task.h"

#include <memory>

namespace game
{

class Belt;
class Tile;

// Selects or deselects a belt tile: a selected tile's effects are active for the coming attack
// or use. Taps and number keys on the belt queue it; effects run Execute directly to drop a
// tile's selection.
class SelectTileInBeltTask final : public Task
{
public:
    // How long a selected tile's tooltip shows, and for a tile that waits for a confirmation
    // or a target: until it is dismissed.
    static constexpr double TOOLTIP_SECONDS = 2.0;
    static constexpr double TOOLTIP_UNTIL_DISMISSED = 2147483648.0;
    static constexpr double REFUSAL_TOAST_SECONDS = 2.0;

    SelectTileInBeltTask(std::shared_ptr<Tile> tileToSelect, Belt* belt, bool forceSelection);

    // Quick taps on one tile give a single toggle: the task does nothing while another task
    // for the same tile is queued on "main". Completes at once.
    void Play() override;

    // forceSelection toggles the tile (a refused selection shows its reason instead); without
    // it the tile is always deselected. Nothing happens outside a dungeon or while a board
    // selection is queued on "main".
    static void Execute(Tile* tile, Belt* belt, bool forceSelection);
    // The model half: the belt's selection, the tile's effects, the perks, the broadcasts, the
    // forecast.
    static void ExecuteLogic(Tile* tile, Belt* belt, bool forceSelection);
    // The presentation half.
    static void ExecuteAnimation(Tile* tile, Belt* belt);

    std::shared_ptr<Tile> TileToSelect;

private:
    Belt* _belt;
    bool _forceSelection;
};

} // namespace game
