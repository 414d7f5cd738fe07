#pragma once

#include "engine/Routine.h"
#include "presenters/PresenterSlot.h"

#include <functional>

namespace game
{

class Tile;

// What the selection, take and removal tasks ask of the board's tile views: lifting a selected
// tile, the take bar, highlights, putting a view back into its cell and tidying it, and the
// tap behaviours. The dungeon views install theirs; the headless class shows nothing and
// every routine is over at once. Opening and ending a monster's battle is the selection tasks'
// own work, so no presenter can stop a battle by drawing differently.
class SelectionPresenter
{
public:
    using Slot = PresenterSlot<SelectionPresenter>;
    static SelectionPresenter& Get() { return Slot::Get(); }

    virtual ~SelectionPresenter() = default;

    virtual void HideInfoBox() = 0;
    // Every highlighted object back into its slot or former parent; the tooltip goes.
    virtual void UnhighlightAllTiles() = 0;
    // Lets go of what the board's highlights hold (their shade among them), as leaving a run
    // does.
    virtual void ReleaseHighlights() = 0;
    virtual void HighlightTile(Tile& tile) = 0;
    // Every tween running on the tile's view jumps to its end.
    virtual void FinishTweens(Tile& tile) = 0;

    // The tile's view is marked selected, with its shadow (and its primary attribute, for a
    // tile that is not a monster).
    virtual void ShowSelected(Tile& tile) = 0;
    // A selected monster rises above the board's centre cell; the routine ends when it is
    // there.
    virtual engine::Routine RaiseMonster(Tile& tile) = 0;
    // The take-and-discard bar with its item screen and cancel button for a tile that is not a
    // monster. When the item screen is dismissed the tile's view goes back under its former
    // parent and dismissed runs.
    virtual void OpenTakeBar(Tile& tile, bool showReplaceWarning,
                             std::function<void()> dismissed) = 0;
    // The selected look starts and the view hears that it is selected.
    virtual void BeginSelected(Tile& tile) = 0;

    // The view loses its selected look: its buttons and primary attribute go, the belt tiles
    // stop offering themselves as replacements. The gold display is hidden.
    virtual void ShowDeselected(Tile& tile) = 0;
    // The view flies back to the floor slot of the cell; the routine ends when it has landed.
    virtual engine::Routine FlyBack(Tile& tile, int cell) = 0;
    // After a deselection: no shadow, board scale, the gold amount display back on the board.
    virtual void Tidy(Tile& tile) = 0;

    // The board tap and action buttons of the tile's view are removed, or added back.
    virtual void RemoveBoardTap(Tile& tile) = 0;
    virtual void AddBoardTap(Tile& tile) = 0;
    // The tile's action buttons show: a risen monster drops its fight button in beneath it,
    // another tile gets its take and discard buttons back (a cancelled replacement).
    virtual void ShowActionButtons(Tile& tile) = 0;
    // A view removed at once: released, detached and parked out of sight, and hidden shortly
    // after unless the dungeon is over by then.
    virtual void ParkRemovedView(Tile& tile) = 0;

    // A replacement's view before it enters the cell: no shadow, then shown at scale 0.
    virtual engine::Routine PrepareReplacement(Tile& newTile) = 0;
    // The replacement's view takes the old tile's place under the cell's floor slot.
    virtual void PlaceReplacement(Tile& newTile, Tile& oldTile) = 0;
};

template <> SelectionPresenter& PresenterSlot<SelectionPresenter>::Headless();

} // namespace game
