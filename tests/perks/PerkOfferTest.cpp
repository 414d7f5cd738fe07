#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "content/TraitPack.h"
#include "engine/Random.h"
#include "model/DailyChallenge.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Trait.h"
#include "rules/PerkUtil.h"
#include "tests/support/RunFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

std::vector<std::string> IdsOf(const TraitPack& pack)
{
    std::vector<std::string> ids;
    for (const auto& perk : pack.Traits)
    {
        ids.push_back(perk->Id);
    }
    return ids;
}

// A warrior's run at its start: the class's pool on offer and the starting perk held.
class PerkOfferTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        Meta().Hero = HeroFactory::CreateHero(HeroClass::warrior);
        Meta().InitializePerksForHero(HeroClass::warrior);
        Meta().Seed = 1000;
        Meta().DungeonsCompleted = 0;
    }

    void PoolOf(const std::vector<std::string>& ids)
    {
        auto& pool = Meta().GetAvailablePerks();
        pool.clear();
        for (const auto& id : ids)
        {
            pool.push_back(TileFactory::PerkPrototypeById(id));
        }
    }
};

TEST_F(PerkOfferTest, TheOfferIsSeededByTheRunItsDungeonsAndTheHerosPerks)
{
    Meta().DungeonsCompleted = 2;
    Meta().Hero->Perks.push_back(TileFactory::PerkById("Stout"));
    Meta().Hero->Perks.push_back(TileFactory::PerkById("Rich"));
    EXPECT_EQ(TraitPack::SeedFor(Meta()), 1203);
    // The sum wraps as the run's 32-bit numbers do.
    Meta().Seed = 2147483647;
    Meta().DungeonsCompleted = 0;
    EXPECT_EQ(TraitPack::SeedFor(Meta()), -2147483646);
}

TEST_F(PerkOfferTest, TheSameRunStateOffersTheSameFourAndLeavesTheRunAlone)
{
    const std::size_t poolSize = Meta().GetAvailablePerks().size();
    ASSERT_EQ(poolSize, 48u);
    engine::Random before = Meta().Rng;
    const auto first = TraitPack::GenerateForCurrentRun();
    const auto second = TraitPack::GenerateForCurrentRun();
    ASSERT_EQ(first->Traits.size(), 4u);
    EXPECT_EQ(IdsOf(*first), IdsOf(*second));
    const auto ids = IdsOf(*first);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 4u);
    for (const auto& perk : first->Traits)
    {
        EXPECT_FALSE(perk->IsStartingPerk) << perk->Id;
        EXPECT_NE(perk->Id, "Battlemage");
        // Working copies, each with objects of its own.
        EXPECT_NE(perk->Processor, nullptr) << perk->Id;
    }
    EXPECT_EQ(Meta().GetAvailablePerks().size(), poolSize);
    EXPECT_EQ(Meta().Hero->Perks.size(), 1u);
    EXPECT_EQ(before.Next(), Meta().Rng.Next());

    // Taking one raises the seed by one and takes it off the pool.
    const std::int32_t seed = TraitPack::SeedFor(Meta());
    PerkUtil::AcquirePerkForCurrentHero(first->Traits.front()->Copy());
    EXPECT_EQ(TraitPack::SeedFor(Meta()), seed + 1);
    EXPECT_EQ(Meta().GetAvailablePerks().size(), poolSize - 1);
    for (int completed = 0; completed < 20; ++completed)
    {
        Meta().DungeonsCompleted = completed;
        const auto later = IdsOf(*TraitPack::GenerateForCurrentRun());
        EXPECT_EQ(std::count(later.begin(), later.end(), ids.front()), 0);
    }
}

TEST_F(PerkOfferTest, TheModifiersBlacklistWithholdsItsPerksAndAnEmptyOneNothing)
{
    std::vector<std::vector<std::string>> standard;
    for (int seed = 0; seed < 30; ++seed)
    {
        Meta().Seed = seed;
        standard.push_back(IdsOf(*TraitPack::GenerateForCurrentRun()));
    }
    Meta().CustomModifiers = std::make_unique<DailyChallenge>();
    for (int seed = 0; seed < 30; ++seed)
    {
        Meta().Seed = seed;
        EXPECT_EQ(IdsOf(*TraitPack::GenerateForCurrentRun()),
                  standard[static_cast<std::size_t>(seed)]);
    }
    Meta().CustomModifiers->PerkIdBlacklist = {"Miner"};
    bool minerWasOffered = false;
    for (int seed = 0; seed < 30; ++seed)
    {
        const auto& before = standard[static_cast<std::size_t>(seed)];
        minerWasOffered |= std::find(before.begin(), before.end(), "Miner") != before.end();
        Meta().Seed = seed;
        const auto ids = IdsOf(*TraitPack::GenerateForCurrentRun());
        EXPECT_EQ(ids.size(), 4u);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "Miner"), 0);
    }
    EXPECT_TRUE(minerWasOffered);
}

TEST_F(PerkOfferTest, AShortPoolOffersWhatRemains)
{
    struct Case
    {
        std::vector<std::string> pool;
        std::vector<std::string> blacklist;
        std::size_t offered;
    };
    const std::vector<Case> cases = {
        {{"Stout", "Rich", "Miner", "Tinker"}, {}, 4},
        {{"Stout", "Rich", "Miner", "Tinker"}, {"Rich", "Tinker"}, 2},
        {{"Stout"}, {}, 1},
        {{"Stout", "Rich"}, {"Stout", "Rich"}, 0},
        {{}, {}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pool.size() * 10 + c.blacklist.size());
        PoolOf(c.pool);
        Meta().CustomModifiers = std::make_unique<DailyChallenge>();
        Meta().CustomModifiers->PerkIdBlacklist = c.blacklist;
        const auto ids = IdsOf(*TraitPack::GenerateForCurrentRun());
        ASSERT_EQ(ids.size(), c.offered);
        for (const auto& id : ids)
        {
            EXPECT_NE(std::find(c.pool.begin(), c.pool.end(), id), c.pool.end());
            EXPECT_EQ(std::find(c.blacklist.begin(), c.blacklist.end(), id), c.blacklist.end());
        }
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    }
}

} // namespace
} // namespace game::testing
