#include "content/ContentCatalogue.h"

namespace
{

// The benchmarks play dungeons and whole runs, which ask the catalogue as the game does after
// start-up; it is in place before the benchmark library's main runs.
const bool CATALOGUE_INSTALLED = []
{
    game::ContentCatalogue::Install();
    return true;
}();

} // namespace
