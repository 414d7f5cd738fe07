#pragma once

#include <array>
#include <cstddef>

namespace game
{

// The experience each hero level needs on top of the one before; index n is level n. The
// profile caps the experience it stores with it, and the hero rules tell levels from it.
struct ExperienceTable
{
    static constexpr std::array<int, 10> XP_REQUIRED = {0,   150,  300,  500,  700,
                                                        900, 1100, 1300, 1500, 1700};

    // What reaching the level takes in all: the table summed up to it, the whole table for a
    // level past its end, nothing for a level below 0.
    static constexpr int TotalForLevel(int level)
    {
        int total = 0;
        for (int n = 0; n <= level && n < static_cast<int>(XP_REQUIRED.size()); ++n)
        {
            total += XP_REQUIRED[static_cast<std::size_t>(n)];
        }
        return total;
    }
};

} // namespace game
