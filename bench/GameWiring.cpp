#include "ui/GameWiring.h"

namespace
{

// The benchmarks play dungeons and whole runs, which reach the higher folders through the
// seams that start-up fills; they are filled before the benchmark library's main runs.
const bool GAME_WIRING_INSTALLED = []
{
    game::GameWiring::Install();
    return true;
}();

} // namespace
