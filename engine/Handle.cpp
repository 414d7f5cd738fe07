#include "engine/Handle.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace engine
{
namespace
{

constexpr std::size_t BLOCK_SIZE = 1024;

struct SlotStore
{
    std::mutex mutex;
    std::vector<std::unique_ptr<HandleSlot[]>> blocks;
    std::size_t usedInLastBlock = BLOCK_SIZE;
    // Oldest released first, so a retired slot keeps its end state as long as possible.
    std::deque<HandleSlot*> released;
};

// The store is never destroyed: handles held by statics (a library of figures, a run's autosave
// routine) are read and released at exit, after this library's statics, in an order the
// libraries do not choose. Its blocks stay reachable from here, so nothing counts as leaked.
union ImmortalStore
{
    ImmortalStore() : store() {}
    ~ImmortalStore() {}
    SlotStore store;
};

SlotStore& Store()
{
    static ImmortalStore immortal;
    return immortal.store;
}

// Below this many retired slots a fresh one is cut instead of reusing, so the slot of a routine
// that just ended is not handed out again at once.
constexpr std::size_t MIN_RETIRED = 256;

} // namespace

HandleSlot* HandleTable::Acquire(void* target)
{
    SlotStore& store = Store();
    std::lock_guard lock(store.mutex);
    HandleSlot* slot = nullptr;
    if (store.released.size() > MIN_RETIRED)
    {
        slot = store.released.front();
        store.released.pop_front();
    }
    else
    {
        if (store.usedInLastBlock == BLOCK_SIZE)
        {
            store.blocks.push_back(std::make_unique<HandleSlot[]>(BLOCK_SIZE));
            store.usedInLastBlock = 0;
        }
        slot = &store.blocks.back()[store.usedInLastBlock++];
    }
    slot->target = target;
    slot->endState = 0;
    return slot;
}

void HandleTable::Release(HandleSlot* slot, std::uint8_t endState)
{
    SlotStore& store = Store();
    std::lock_guard lock(store.mutex);
    slot->target = nullptr;
    slot->endState = endState;
    ++slot->generation;
    store.released.push_back(slot);
}

} // namespace engine
