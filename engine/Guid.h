#pragma once

#include <string>

namespace engine
{

// A new random identifier as 36 lower-case characters in the 8-4-4-4-12 layout of a version 4
// GUID. The bits come from a generator seeded from the operating system's entropy source, never
// from a run's seeded generator, so identifiers stay unique across runs, replays and processes.
// Safe to call from any thread.
std::string NewGuid();

} // namespace engine
