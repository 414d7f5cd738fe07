#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace game
{

class SubDungeon;

// One row of the dungeon catalogue: an id and the builder named after it.
struct DungeonBuilderEntry
{
    std::string_view id;
    std::unique_ptr<SubDungeon> (*build)();
};

// Every dungeon builder in catalogue order; the order is behaviour (the journey's draw per tier
// walks it).
std::span<const DungeonBuilderEntry> DungeonTable();

} // namespace game
