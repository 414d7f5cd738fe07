#pragma once

#include <string_view>

namespace game::bosses
{

// How many of the dungeon belt's tiles carry the id; 0 without a dungeon.
int CountInBelt(std::string_view tileId);

} // namespace game::bosses
