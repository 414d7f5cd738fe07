#pragma once

#include "profile/HeroClass.h"

#include <memory>
#include <vector>

namespace engine
{
class DateTime;
class Random;
} // namespace engine

namespace game
{

class DailyChallenge;
class Tile;

// The daily challenge: one seed per UTC day gives every player the same modifier, boss mode,
// hero and run seed. Every choice draws the first value of a new generator seeded with the
// seed, so the generator and the order of draws are part of the challenge's definition.
class DailyChallengeUtil
{
public:
    // The date as the decimal number yyyyMMdd.
    static int DateToSeed(const engine::DateTime& date);
    static int TodaysSeed();
    // A new list of new modifiers in the offered order.
    static std::vector<std::unique_ptr<DailyChallenge>> AllMods();
    // The 31st of October (by the seed's last four digits) is always the reaper's; otherwise
    // the modifier at the seed's place in the list (counted from below for a negative seed),
    // with boss mode on when its draw comes out 0 and the modifier supports it.
    static std::unique_ptr<DailyChallenge> GetChallengeForSeed(int seed);
    // The hero drawn from the modifier's classes for the seed.
    static HeroClass HeroForSeed(const DailyChallenge& challenge, int seed);
    static HeroClass TodaysHero();
    // Starts today's challenge; the arguments are not used.
    static void BeginTodaysChallenge(int seedToUse, int dayOfMonth);
    // One of the modifier's classes other than heroClass, fixed by the seed; heroClass itself
    // when the modifier offers no other.
    static HeroClass RandomHeroDifferentThanSelectedHero(HeroClass heroClass,
                                                         const DailyChallenge& challenge, int seed);
    // An ability above the class's threshold of a draw below 100, an item at or below it.
    static std::shared_ptr<Tile> BiasedRandomTileForHero(HeroClass heroClass, engine::Random& rng);
};

} // namespace game
