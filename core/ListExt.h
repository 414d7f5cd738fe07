#pragma once

#include "engine/Random.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace game
{

// List helpers whose random draws are fixed, so a seeded generator replays them exactly.
class ListExt
{
public:
    // A Fisher-Yates shuffle from the back: asks Next(n), Next(n - 1), ... down to Next(2),
    // swapping each drawn index with the last unshuffled place. Without a generator it uses
    // the class's own unseeded one (for randomness that need not replay).
    template <class List> static void Shuffle(List& list, engine::Random* customRandom = nullptr)
    {
        engine::Random& random = customRandom != nullptr ? *customRandom : Rng();
        auto n = static_cast<std::int32_t>(list.size());
        while (n > 1)
        {
            const std::int32_t k = random.Next(n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

private:
    static engine::Random& Rng()
    {
        static engine::Random rng = engine::Random::Unseeded();
        return rng;
    }
};

} // namespace game
