#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"

#include <optional>
#include <string>

namespace game
{

class Hero;
class Tile;

// What the board, trap, tombstone and change-of-form effects show beyond the shared action
// views: the deck counter, the shake of a firing trap, a tombstone growing out of the ground or
// sinking into it, and the hero's change of look. The headless class shows nothing and every
// routine is over at once; the dungeon views install their own, tests a recorder. The installed
// instance is not owned here.
class BoardActionViews
{
public:
    virtual ~BoardActionViews();

    // The installed views, or the headless class.
    static BoardActionViews& Get();
    // Null goes back to the headless class.
    static void Install(BoardActionViews* views);

    // The top bar's count of cards left in the deck, and its preview of the next card.
    virtual void SyncDeckRemaining() = 0;
    virtual void UpdateNextTileView() = 0;
    // Where the board view's floor slot of the cell is, and the sticker view of the hero's perk
    // of that id; none without views.
    virtual std::optional<engine::Vec3> FloorCellPosition(int cell) const = 0;
    virtual std::optional<engine::Vec3> PerkViewPosition(const std::string& perkId) const = 0;

    // After 0.2 s the tile's view shakes for 0.8 s (strength 100 by 100, vibrato 10, randomness
    // 90), then goes back to its local origin; the routine ends then.
    virtual engine::Routine ShakeTileView(Tile& tile) = 0;
    // The depth shadow under the tile's view.
    virtual void SetDepthShadow(Tile& tile, bool isOn) = 0;
    // The can't-use marker on the tile's view goes at once; the view's next sync puts it back
    // if the tile still cannot be used.
    virtual void RemoveProhibitedMarker(Tile& tile) = 0;
    virtual void SetTileViewScale(Tile& tile, float scale) = 0;
    // Tweens the view's scale; the routine ends with the tween. An in-circ ease when asked,
    // else a plain one.
    virtual engine::Routine TweenTileViewScale(Tile& tile, float scale, float seconds,
                                               bool inCirc) = 0;

    // The hero's card and bubble re-read their looks after a change of form: the visual effect
    // over the hero's view, the top bar's bubble invalidated, the card's skeleton rebuilt.
    virtual void ShowHeroFormChange(Hero& hero, const std::string& effectsAsset) = 0;
    // The narrator's voice lines stay quiet for the given time.
    virtual void SilenceNarrator(float seconds) = 0;
};

} // namespace game
