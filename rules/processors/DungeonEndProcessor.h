#pragma once

#include "model/Processor.h"

namespace game
{

class DungeonState;
class GameState;

// The rule that ends a dungeon: after every tile that leaves the board it asks whether the
// dungeon is cleared and, the first time it is, ends the dungeon (gems, belt, screens, the next
// dungeon's index and shop, or the victory after the last one). A hero at 0 hit points never
// ends it: the defeat takes over. Each dungeon registers a fresh one.
class DungeonEndProcessor final : public Processor
{
public:
    static constexpr const char* ALREADY_PROCESSED_MESSAGE =
        "ignoring remove tile - dungeon end check, because it's already processed";
    static constexpr const char* HERO_DEAD_MESSAGE =
        "not processing hero is death - simultaneous death scenario";

    void OnTileRemovedFromBoard() override;

    bool HasFinishedProcessing() const { return _finishedProcessing; }

private:
    // True when the run's last dungeon ended: the run goes on to its victory.
    bool EndDungeon(DungeonState& dungeon, GameState& meta);

    bool _finishedProcessing = false;
};

} // namespace game
