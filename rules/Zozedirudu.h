#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Random;
}

namespace game
{

class Journey;
class SubDungeon;

// The standard journey: one dungeon per tier 0 to 8, each drawn from the catalogue's dungeons of
// its tier with the run's generator, each followed by a treasure and a perk choice.
class Zozedirudu
{
public:
    static constexpr int FIRST_TIER = 0;
    static constexpr int LAST_TIER = 8;

    using SubDungeonSource = std::function<std::vector<std::unique_ptr<SubDungeon>>()>;

    // Depends only on the generator's state: the same seed with no draw before gives the same
    // nine dungeons. A tier without a dungeon is skipped.
    static std::unique_ptr<Journey> GenerateZozedirudu(engine::Random& rng);

    // Where the journey's dungeons come from: every dungeon of the catalogue, a new object
    // each, in catalogue order. Empty restores the catalogue's own list.
    static void SetSubDungeonSource(SubDungeonSource source);
};

} // namespace game
