#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace
{

std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> mainThreadAllocations{0};
// Set while the program starts, on its main thread; allocations made before are not told apart.
const std::thread::id mainThread = std::this_thread::get_id();

void* Allocate(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (std::this_thread::get_id() == mainThread)
    {
        mainThreadAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size))
    {
        return memory;
    }
    throw std::bad_alloc();
}

} // namespace

std::uint64_t bench::AllocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

std::uint64_t bench::MainThreadAllocationCount()
{
    return mainThreadAllocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
