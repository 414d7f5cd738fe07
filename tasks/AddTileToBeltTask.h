#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <memory>

namespace game
{

class Tile;

// Puts a tile into the lowest free slot of the dungeon belt (asking for an item to give up when
// the belt is full), makes the processors, and with shouldTriggerAcquiredEvent the effects,
// hear the acquisition, and applies the acquisition bonuses. A tile that skips the belt is
// consumed at once instead. Once the dungeon is over (outside the tutorial) nothing is taken.
class AddTileToBeltTask final : public Task
{
public:
    AddTileToBeltTask(std::shared_ptr<Tile> tileToAdd, bool ignoreCost,
                      bool shouldTriggerAcquiredEvent);

    // Completes at once; the routine runs on by itself (it may be showing the replace screen
    // when the next task of the channel starts).
    void Play() override;

    static void Execute(std::shared_ptr<Tile> tileToAdd, bool ignoreCost,
                        bool shouldTriggerAcquiredEvent, std::shared_ptr<Task> task);
    // The routine, for callers that wait for the tile to be in the belt.
    static engine::Routine StartExecute(std::shared_ptr<Tile> tileToAdd, bool ignoreCost,
                                        bool shouldTriggerAcquiredEvent);
    // The copy in the belt a fusable tile joins instead of taking a slot; none for a tile that
    // is not fusable or has no copy there.
    static std::shared_ptr<Tile> FusionPartnerOf(const Tile& tile);

private:
    std::shared_ptr<Tile> _tileToAdd;
    bool _ignoreCost;
    bool _shouldTriggerAcquiredEvent;
};

} // namespace game
