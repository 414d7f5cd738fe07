#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <memory>

namespace game
{

class Belt;
class Tile;

// With the belt full, asks the player which belt item to give up for an incoming tile. The
// routine ends when the replace screen is dismissed; callers tell a choice from a cancel by
// whether the belt then has an empty slot.
class ReplaceItemWithOneFromBoardTask final : public Task
{
public:
    ReplaceItemWithOneFromBoardTask(std::shared_ptr<Tile> tileToReplaceWith, Belt* belt);

    // Runs the routine and completes when the screen is gone.
    void Play() override;

    static engine::Routine StartExecute(std::shared_ptr<Tile> tileToReplaceWith, Belt* belt);
    // What the screen does with the player's choice: a replaceable item is deselected, its slot
    // emptied and the replacement announced (true, and the screen goes); any other item is
    // refused with a toast (false, and the screen stays).
    static bool ChooseItemToReplace(Belt& belt, Tile& chosen);

private:
    static engine::Routine Run(std::shared_ptr<ReplaceItemWithOneFromBoardTask> task);

    std::shared_ptr<Tile> _tileToReplaceWith;
    Belt* _belt;
};

// The replace screen's cancel: the board tile that was to be taken shows its take and discard
// buttons again.
class AfterCancelReplacementTask final : public Task
{
public:
    static void Execute(Belt* belt, Tile* selectedTile);
};

} // namespace game
