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

// Set when the store is destroyed at exit. Handles held by statics that outlive it (a library
// of figures made before the first handle was cut) then have nowhere to return their slots,
// and must not touch the freed blocks.
bool isStoreGone = false;

struct SlotStore
{
    SlotStore() = default;
    SlotStore(const SlotStore&) = delete;
    SlotStore& operator=(const SlotStore&) = delete;
    ~SlotStore() { isStoreGone = true; }

    std::mutex mutex;
    std::vector<std::unique_ptr<HandleSlot[]>> blocks;
    std::size_t usedInLastBlock = BLOCK_SIZE;
    // Oldest released first, so a retired slot keeps its end state as long as possible.
    std::deque<HandleSlot*> released;
};

SlotStore& Store()
{
    static SlotStore store;
    return store;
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
    if (isStoreGone)
    {
        return;
    }
    SlotStore& store = Store();
    std::lock_guard lock(store.mutex);
    slot->target = nullptr;
    slot->endState = endState;
    ++slot->generation;
    store.released.push_back(slot);
}

} // namespace engine
