#pragma once

#include <cstdint>

namespace bench
{

// The number of global operator new calls made so far in this program. The bench program
// replaces operator new once (AllocationCounter.cpp); benchmarks read the count before and
// after their loop to report allocations per operation.
std::uint64_t AllocationCount();

} // namespace bench
