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
// (and in headless runs) the default shows nothing, and every call is done at once.
class BeltPresenter
{
public:
    using Slot = PresenterSlot<BeltPresenter>;
    static BeltPresenter& Get() { return Slot::Get(); }

    virtual ~BeltPresenter() = default;

    // Slides the hero's belt view away, or back.
    virtual void HideHeroBelt() {}
    virtual void ShowHeroBelt() {}
    // Shows the companion's belt view (made on first use) attached to its belt, with every
    // occupied slot synced; the view, or none without views.
    virtual View* ShowCompanionBelt(Minion& /*companion*/, Belt& /*belt*/) { return nullptr; }
    // Slides away the view of the belt in use (a companion's).
    virtual void HideBeltInUse(Belt& /*belt*/) {}
    // Puts the hero's belt view on top of the layer above the dungeon.
    virtual void MoveAboveDungeon() {}
    // The selection look of a belt tile: its arrow, and raised or lowered in its slot.
    virtual void ShowSelection(Tile& /*tile*/, bool /*isSelected*/) {}
    // The tile's tooltip for that many seconds, or taken away.
    virtual void ShowTooltip(Tile& /*tile*/, double /*seconds*/) {}
    virtual void DismissTooltip() {}
    // In battle, the hero card redrawn after the belt changed.
    virtual void SyncHeroCard() {}
    // The tile's view flies into its slot (not awaited) and becomes a belt tile's view there.
    virtual void FlyIntoSlot(Tile& /*tile*/, int /*slot*/) {}
    // A tile that entered the belt gets its view's belt behaviours: its info, its tap and its
    // primary attribute.
    virtual void AddBeltBehaviors(Tile& /*tile*/) {}
    // The tile's view leaves its slot: it stops showing belt info and is hidden.
    virtual void RemoveFromSlot(Tile& /*tile*/) {}
    // The tile's view is hidden (a belt cleared at the dungeon's end).
    virtual void HideTileView(Tile& /*tile*/) {}
};

} // namespace game
