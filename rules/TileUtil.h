#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Random;
class SceneObject;
} // namespace engine

namespace game
{

class Item;
class Monster;
class Provider;
class Task;
class Tile;
class TileFilter;

// The static rules over single tiles: acquiring one, drawing random tiles from the catalogue,
// conjuring a card into the dungeon deck, sending a board tile back into the deck, what happens
// once a tile is on the board, and a few small tile tests. Nothing here keeps state: each rule
// works on the current dungeon and queues its sequenced work on the timeline, "main" unless
// said otherwise.
class TileUtil
{
public:
    // The name of the do-nothing task that marks a tile on its way back into the deck; the
    // dungeon stays open while one is queued on "main".
    static constexpr const char* PUT_BACK_MARKER = "RemoveFromBoardAndPutBackIntoDeckWithAnimation";

    // A belt tile is queued for the belt; an instant tile is consumed now with the tile's own
    // hooks, the belt's hooks and the gold bonus (but neither the health bonus nor the
    // other-tile broadcast, which only AcquireInstantTile gives).
    static void AcquireTile(const std::shared_ptr<Tile>& tile, bool ignoreCost,
                            bool triggerAcquired);
    // Consumes an instant tile with every notification, the health bonus before the gold one.
    static void AcquireInstantTile(const std::shared_ptr<Tile>& tile);

    // A tile of the catalogue drawn with the generator (an unseeded one when none is given) from
    // the curses, the blessings or the traps, in catalogue order: the catalogue's own object,
    // which callers rebuild by id before use. One draw per call; none, without a draw, when the
    // catalogue holds no such tile.
    static std::shared_ptr<Tile> RandomCurse(engine::Random* rng);
    static std::shared_ptr<Tile> RandomBlessing(engine::Random* rng);
    // The id of a random trap, or empty when there is none.
    static std::string RandomTrap(engine::Random* rng);
    // A fresh tile (with the global provider) drawn from the catalogue tiles the filter keeps, or
    // from all of them without a filter; none when no tile qualifies.
    static std::shared_ptr<Tile> RandomTile(const TileFilter* filter, engine::Random* rng);

    // A copy of the tile is conjured at the position and shuffled into the dungeon deck (the top
    // card stays on top), then every empty cell is refilled. Independent sequences run on a
    // fresh channel of their own instead of "main". The one-argument form starts at the tile's
    // view and runs on "main" with its sound.
    static void DoSpawnCardWithFxSequence(const std::shared_ptr<Tile>& tile);
    static void DoSpawnCardWithFxSequence(const std::shared_ptr<Tile>& tile, engine::Vec3 position,
                                          bool isIndependent, bool isSilent);
    // The conjuring itself: a recharged copy (an ability's not acquired) shows, flies into the
    // deck counter and joins the deck, which is shuffled with its top card kept; then done runs.
    // The tile passed in never moves.
    static void StartSpawnCardAndAddItToDeck(const std::shared_ptr<Tile>& tile,
                                             engine::Vec3 position, float durationMultiplier,
                                             const std::function<void()>& done);

    // Called once a tile is on the board: the tile hears it was created, and a boss that was
    // never introduced gets its introduction on the "BossIntro" channel (once per monster).
    static void AfterAddedToBoard(const std::shared_ptr<Tile>& tile);

    static std::shared_ptr<Tile> CreateTileWithView(const std::string& tileId, Provider* provider);
    // The tile, now with a view; none for none.
    static std::shared_ptr<Tile> AddViewToTile(const std::shared_ptr<Tile>& tile);

    // Takes the tile off the board, flies it into the deck, puts it back (shuffled in below the
    // top card for index -1, else at index, 0 being the top) and refills its column. The tile
    // counts as remaining in the dungeon throughout.
    static void PutCardBackIntoDeckWithAnimation(const std::shared_ptr<Tile>& tile, int index);
    // The same, always shuffled in, with the marker task that holds the dungeon open until the
    // refill has been queued.
    static void RemoveFromBoardAndPutBackIntoDeckWithAnimation(const std::shared_ptr<Tile>& tile);
    // Settles the board, then flies the tile's view into the deck counter (stopping the boss
    // music layer for a boss); done runs when the view is gone. Model-wise only gravity changes.
    static void AnimateCardIntoDeck(const std::shared_ptr<Tile>& tile, float animationMultiplier,
                                    const std::function<void()>& done);
    // Flies each tile's view into the deck counter side by side; the board and the deck are left
    // to the caller. allDone runs once every flight has ended.
    static void AnimateTilesBackIntoDeck(const std::vector<std::shared_ptr<Tile>>& tiles,
                                         const std::function<void()>& allDone);
    // Takes the tile off the board (deselecting it first), releases its view, settles the board
    // and queues the refill of its column on "main". A tile not on the board is left alone; a
    // removal that ends the dungeon refills nothing.
    static engine::Routine StartRemoveTile(std::shared_ptr<Tile> tile);
    // StartRemoveTile on the shared routine host.
    static void RemoveTile(const std::shared_ptr<Tile>& tile);

    // The items and the abilities a player can find in the heroes' card pools, as the
    // encyclopedia lists them: catalogue tiles built afresh on each call, each id once (where the
    // walk over the pools meets it first), none the encyclopedia leaves out. Items: the heroes'
    // own in pool order (warrior, mage, rogue, necromancer, priest, hunter), then the neutral
    // ones by name. Abilities: pool order (warrior, rogue, mage, necromancer, priest, hunter),
    // neutral ones where the walk meets them. A pool id the catalogue lacks is skipped with a
    // warning.
    static constexpr const char* NO_CARD_FOUND_MESSAGE = "No card found for ";
    static std::vector<std::shared_ptr<Tile>> FindableItems();
    static std::vector<std::shared_ptr<Tile>> FindableAbilities();

    static bool IsTombstone(const Tile* tile);
    static bool IsWeapon(const Item* item);
    // Whether the monster is the only monster in its board row; false for none and for a
    // monster that is not on the board.
    static bool IsMonsterSolitary(const Monster* monster);
    static int GetSelfDamageAfterAttackingAmount(const Tile& tile);

    // A visual effect from the effects pack, reused from its pool when one is free; it has no
    // parent and stays until its particles turn it off.
    static engine::SceneObject* CreateFx(const std::string& effectPath);
    // A visual effect at the world position under the parent (none: the layer above the
    // dungeon), put away after two seconds of game time.
    static engine::SceneObject* ShowFx(engine::Vec3 position, const std::string& effectPath,
                                       engine::SceneObject* parent = nullptr);
    // The poison effect, hit animation and sound on the monster.
    static void ShowPoisonFx(Monster& monster);
};

} // namespace game
