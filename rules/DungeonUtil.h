#pragma once

#include "model/Effect.h"

#include <memory>
#include <vector>

namespace engine
{
class Routine;
}

namespace game
{

class GlobalStatListener;
class Monster;
class Provider;
class Task;
class Tile;

// The dungeon's life as the run rules see it: the fixed chain of tasks every dungeon begins
// with, the re-entry into a loaded dungeon, the first-time tutorial run, the pipeline of the
// dungeon's processors, and the questions other rules ask about the current dungeon (is it
// cleared, what is left in it, its boss, its statistics listener).
class DungeonUtil
{
public:
    // The dungeon-wide effect that plays the spending sound whenever gold goes down.
    class GoldSoundOnSpend final : public Effect
    {
    public:
        GoldSoundOnSpend();
    };

    // Starts the run's current sub-dungeon: the deck, the dungeon-wide effects, the board, the
    // narrator, the boss notes, the tips, the start notices and the play clock, as tasks queued
    // on "main" in that order.
    static void BeginTasks();
    // Rebuilds the processor pipeline: the dungeon-end processor (not in a tutorial dungeon),
    // the after-gravity processor, the dungeon's own processor, then each perk's, in order.
    static void SetupDefaultProcessors();
    // What a fresh start and a resume share: the belt view and the belt in use, the processors,
    // the autosave and the game information widget.
    static void DoCommonDungeonSetup();
    // A task that shows the boss notes when the dungeon has a boss; it completes at once.
    static std::shared_ptr<Task> ShowBossNotesIfNecessaryTask();
    // The first boss in the dungeon deck, else the first on the board, else none.
    static Monster* CurrentDungeonBoss();
    static bool CurrentDungeonHasBoss() { return CurrentDungeonBoss() != nullptr; }
    // The first statistics listener among the dungeon's own effects, or none.
    static game::GlobalStatListener* GlobalStatListener(const Provider* context);
    // Re-enters a dungeon whose state was loaded from the run save: views, processors, the
    // narrator and the play clock, but neither a new deck nor a new board.
    static void ResumeDungeon();
    // The first-time tutorial run: a warrior with an empty deck in the tutorial dungeon.
    static void BeginMainTutorial();

    // A dungeon is over when no living monster is left in it: none in the deck, on the board,
    // on its way into the deck or in a queued spawn. Without a dungeon it is over; while a tile
    // is being put back into the deck it is not.
    static bool IsCurrentDungeonCompleted();
    // Every tile still to be met, each once, in this order: the deck, the board, the tiles on
    // their way into the deck, the tiles of spawns queued on "main".
    static std::vector<std::shared_ptr<Tile>> TotalRemainingTiles();

    // Installs the dungeon-wide effects of a new dungeon, in their fixed order.
    static void AddDungeonWideEffects();

    // The narrator puts the board away at the end of a run: the selected tile goes back to its
    // cell, the box is put away, and the views of the belt's tiles leave with it.
    static engine::Routine PutAwayBoard();
};

} // namespace game
