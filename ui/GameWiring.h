#pragma once

namespace game
{

// What the higher folders hand the lower ones, which cannot name them: the run that the
// profile writes, reads and deletes with its saves, and the other small interfaces below.
// Start-up installs it first thing; the test programs, the benchmarks and the tools install it
// too, so that they play as the game does. Installing it again changes nothing.
struct GameWiring
{
    static void Install();
};

} // namespace game
