#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace game
{

// Walks a list that the visited entries may change: the walk goes over a copy taken when it
// starts, entries added meanwhile wait for the next walk, and an entry that left the live list
// before its turn is skipped. The copy holds shared ownership, so an entry removed by an
// earlier one stays alive until the walk is over. The live list must outlive the walk.
template <class T, class Fn>
void ForEachInSnapshot(const std::vector<std::shared_ptr<T>>& live, Fn&& fn)
{
    const std::vector<std::shared_ptr<T>> snapshot = live;
    for (const std::shared_ptr<T>& entry : snapshot)
    {
        if (std::find(live.begin(), live.end(), entry) == live.end())
        {
            continue;
        }
        fn(entry);
    }
}

} // namespace game
