#pragma once

#include <cstdint>

namespace bench
{

// The number of global operator new calls made so far in this program. The bench program
// replaces operator new once (AllocationCounter.cpp); benchmarks read the count before and
// after their loop to report allocations per operation.
std::uint64_t AllocationCount();
// The same count for the program's main thread alone: what a frame allocates, without the work
// other threads do meanwhile (music prepared in the background, a save being written).
std::uint64_t MainThreadAllocationCount();

} // namespace bench
