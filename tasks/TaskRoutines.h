#pragma once

#include "engine/Routine.h"

#include <memory>
#include <optional>

namespace engine
{
class SceneObject;
}

namespace game
{

class Task;
class Tile;

// Where the board and belt tasks run their routines, and small helpers they share.
class TaskRoutines
{
public:
    // On the game scene's view directory, so that the routine stops with the scene; on the
    // shared host when there is no game scene (headless runs).
    static engine::RoutineHandle StartOnViewDirectory(engine::Routine routine);
    // On the shared host, which lives as long as the process.
    static engine::RoutineHandle StartOnSharedHost(engine::Routine routine);
    // Completes the task when there is one.
    static void Complete(const std::shared_ptr<Task>& task);
    // The scene object of the tile's view, or none.
    static engine::SceneObject* ViewObject(const Tile& tile);
    // The gold the player pays to take the tile now, for the tiles that have a price (items,
    // abilities, minions).
    static std::optional<int> AdjustedGoldCost(Tile& tile);
    // Whether the dungeon is over for anything entering the belt: completed, and not the
    // tutorial dungeon, which still accepts tiles.
    static bool IsDungeonOverForTakes();
};

} // namespace game
