#pragma once

#include "presenters/PresenterSlot.h"

namespace game
{

class Belt;
class Minion;
class Tile;
class View;

// What the belt rules and tasks ask of the belt views: the hero's belt view, a companion's belt
// view and the views of the tiles in the slots. The dungeon views install theirs; until then
// (and in headless runs) the headless class shows nothing, and every call is done at once.
class BeltPresenter
{
public:
    using Slot = PresenterSlot<BeltPresenter>;
    static BeltPresenter& Get() { return Slot::Get(); }

    virtual ~BeltPresenter() = default;

    // Slides the hero's belt view away, or back.
    virtual void HideHeroBelt() = 0;
    virtual void ShowHeroBelt() = 0;
    // Shows the companion's belt view (made on first use) attached to its belt, with every
    // occupied slot synced; the view, or none without views.
    virtual View* ShowCompanionBelt(Minion& companion, Belt& belt) = 0;
    // Slides away the view of the belt in use (a companion's).
    virtual void HideBeltInUse(Belt& belt) = 0;
    // Puts the hero's belt view on top of the layer above the dungeon.
    virtual void MoveAboveDungeon() = 0;
    // The selection look of a belt tile: its arrow, and raised or lowered in its slot.
    virtual void ShowSelection(Tile& tile, bool isSelected) = 0;
    // The tile's tooltip for that many seconds, or taken away.
    virtual void ShowTooltip(Tile& tile, double seconds) = 0;
    virtual void DismissTooltip() = 0;
    // In battle, the hero card redrawn after the belt changed.
    virtual void SyncHeroCard() = 0;
    // The tile's view flies into its slot (not awaited) and becomes a belt tile's view there.
    virtual void FlyIntoSlot(Tile& tile, int slot) = 0;
    // A tile that entered the belt gets its view's belt behaviours: its info, its tap and its
    // primary attribute.
    virtual void AddBeltBehaviors(Tile& tile) = 0;
    // The tile's view leaves its slot: it stops showing belt info and is hidden.
    virtual void RemoveFromSlot(Tile& tile) = 0;
    // The tile's view is hidden (a belt cleared at the dungeon's end).
    virtual void HideTileView(Tile& tile) = 0;
};

template <> BeltPresenter& PresenterSlot<BeltPresenter>::Headless();

} // namespace game
