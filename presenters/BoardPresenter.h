#pragma once

#include "engine/Math.h"
#include "presenters/PresenterSlot.h"

#include <functional>
#include <optional>
#include <string>

namespace engine
{
class SceneObject;
}

namespace game
{

class Belt;
class Board;
class Tile;

// What the board rules ask of the board's view and of the tile views on it: creating, placing,
// dropping and flying tile views, and the visual effects shown over the board. The model is
// changed by the callers before or after these calls, never by the presenter. Every animation
// takes the action to run when it has ended; this base is the headless presenter, which shows
// nothing and runs each such action at once, inside the call.
class BoardPresenter
{
public:
    using Slot = PresenterSlot<BoardPresenter>;
    static BoardPresenter& Get() { return Slot::Get(); }

    virtual ~BoardPresenter() = default;

    // The board view now shows this board.
    virtual void AttachBoard(Board& board) = 0;
    // Clears the board view's tiles for a new dungeon.
    virtual void Recycle() = 0;
    virtual void Sync() = 0;
    // Moves the tile views to their cells after the model has settled.
    virtual void SettleGravity() = 0;
    // Hides and detaches every tile view placed on the board's cells.
    virtual void CleanupTiles() = 0;

    // Creates the tile's view from its template and binds it, unless it has one.
    virtual void CreateTileView(Tile& tile) = 0;
    // The tile's view falls into its floor cell after the delay; landed runs when it is there.
    virtual void DropTileIntoCell(Tile& tile, int cell, float delaySeconds,
                                  const std::function<void()>& landed) = 0;
    // The board behaviours of a landed tile: board scale and its depth shadow at once; a
    // tappable tile gets the tap behaviours SpawnTileOnBoardTask::TAP_DELAY_SECONDS later.
    virtual void AddTileBehaviors(Tile& tile, bool isTappable) = 0;
    // A loaded dungeon's tile view put straight onto its cell or belt slot with its behaviours.
    virtual void PlaceTileOnCell(Tile& tile, int cell) = 0;
    virtual void PlaceTileInBeltSlot(Tile& tile, int slot) = 0;
    // Turns off taps on the tile's view while it leaves the board.
    virtual void DisableTileTaps(Tile& tile) = 0;
    virtual void HideTileView(Tile& tile) = 0;
    // Returns the view to its pool and deactivates it.
    virtual void ReleaseTileView(Tile& tile) = 0;

    // A card made out of nothing appears at the position and grows; shown runs once it is seen.
    virtual void ShowConjuredCard(Tile& card, engine::Vec3 position, float timeMultiplier,
                                  const std::function<void()>& shown) = 0;
    // The tile's view lifts off and flies into the deck counter, shrinking; arrived runs once
    // the view is gone.
    virtual void FlyTileIntoDeck(Tile& tile, float timeMultiplier,
                                 const std::function<void()>& arrived) = 0;
    // Where the tile's view is, when it has one.
    virtual std::optional<engine::Vec3> TileViewPosition(const Tile& tile) const = 0;
    // A named visual effect at the position under the parent (none: the layer above the
    // dungeon); it is put away two seconds of game time later. The effect, or none.
    virtual engine::SceneObject* ShowFx(engine::Vec3 position, const std::string& effectPath,
                                        engine::SceneObject* parent) = 0;
    // A named visual effect from its pool, under no parent and with no timer; none without it.
    virtual engine::SceneObject* CreateFx(const std::string& effectPath) = 0;
    // The belt views of the dungeon and the hero card re-read their models.
    virtual void SyncBeltAndHero(Belt& belt) = 0;
};

template <> BoardPresenter& PresenterSlot<BoardPresenter>::Headless();

} // namespace game
