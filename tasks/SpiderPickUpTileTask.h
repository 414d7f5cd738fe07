#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <memory>

namespace game
{

class Tile;

// The spider that lowers itself onto a discarded card, takes its view and climbs away. With
// respectGravity the board settles as soon as the spider holds the card; the task completes
// when the spider has left.
class SpiderPickUpTileTask final : public Task
{
public:
    static constexpr double SPIDER_DOWN_TIME = 0.9;
    static constexpr double SPIDER_UP_TIME = 0.6;
    static constexpr double SPIDER_START_HEIGHT = 3000.0;

    SpiderPickUpTileTask(std::shared_ptr<Tile> tile, bool respectGravity);

    void Play() override;

    // The owner (when given) completes when the spider has left; a tile without a view leaves
    // nothing for the spider to carry, and everything happens at once.
    static void Execute(std::shared_ptr<Tile> tile, std::shared_ptr<Task> owner,
                        bool respectGravity);

private:
    static engine::Routine Run(std::shared_ptr<Tile> tile, std::shared_ptr<Task> owner,
                               bool respectGravity);

    std::shared_ptr<Tile> _tile;
    bool _respectGravity;
};

} // namespace game
