#pragma once

namespace enginetest
{

// Counts calls of the global operator new between Begin and End on any thread, to show that a
// code path allocates nothing.
void BeginCountingAllocations();
long EndCountingAllocations();

} // namespace enginetest
