#include "tests/engine/RoutineSchedulerAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<bool> g_isCounting{false};
std::atomic<long> g_allocations{0};
} // namespace

// The replacement lives in its own file so that no caller sees malloc and free paired with
// new and delete.
void* operator new(std::size_t size)
{
    if (g_isCounting.load(std::memory_order_relaxed))
    {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size))
    {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace enginetest
{

void BeginCountingAllocations()
{
    g_allocations = 0;
    g_isCounting = true;
}

long EndCountingAllocations()
{
    g_isCounting = false;
    return g_allocations.load();
}

} // namespace enginetest
