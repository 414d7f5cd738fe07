#pragma once

#include "engine/Math.h"

#include <memory>
#include <string>

namespace game
{

class Tile;

// The queued steps of the abilities that conjure cards into the dungeon deck.
namespace conjuring
{

// Where the tile's view stands, or the origin without one.
engine::Vec3 ViewPosition(const Tile& tile);
// A task that conjures a copy of the template at the position into the deck and completes once
// the copy has landed; queued on the channel.
void QueueSpawnIntoDeck(const std::shared_ptr<Tile>& templateTile, engine::Vec3 position,
                        const std::string& channel);
// The refill of every empty cell from the deck, with the falling sound, queued on the channel.
void QueueRefill(const std::string& channel);

} // namespace conjuring
} // namespace game
