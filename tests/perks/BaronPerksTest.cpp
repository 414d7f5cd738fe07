#include "content/HeroFactory.h"
#include "content/TraitPack.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Trait.h"
#include "rules/RunModifiers.h"
#include "tests/support/SteppedRunFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class BaronPerksTest : public SteppedRunFixture
{
};

// The baron's run hands the hero two perks when it begins, once even when the beginning is
// announced twice; they leave the offer, and in the dungeon they pay their gold and count it.
TEST_F(BaronPerksTest, TheBaronsRunBeginsWithPrivilegedAndGreedyWorking)
{
    Meta().Hero = HeroFactory::CreateHero(HeroClass::warrior);
    Meta().InitializePerksForHero(HeroClass::warrior);
    auto baron = std::make_unique<Baron>();
    for (const auto& mod : baron->GetMods())
    {
        Meta().AddGlobalEffect(mod);
    }
    Meta().CustomModifiers = std::move(baron);
    Effect::NotifyBeginRun(&RunProvider());
    Effect::NotifyBeginRun(&RunProvider());

    std::vector<std::string> held;
    for (const auto& perk : Meta().Hero->Perks)
    {
        held.push_back(perk->Id);
    }
    EXPECT_EQ(held, (std::vector<std::string>{"Sturdy", "Privileged", "GreedyPerk"}));
    for (const auto& offered : Meta().GetAvailablePerks())
    {
        EXPECT_NE(offered->Id, "Privileged");
        EXPECT_NE(offered->Id, "GreedyPerk");
    }
    const auto offer = TraitPack::GenerateForCurrentRun();
    for (const auto& perk : offer->Traits)
    {
        EXPECT_NE(perk->Id, "Privileged");
        EXPECT_NE(perk->Id, "GreedyPerk");
    }

    // The dungeon's hero carries copies of the run hero's perks.
    for (const auto& perk : Meta().Hero->Perks)
    {
        TheHero().Perks.push_back(perk->Copy());
    }
    Dungeon().Gold = 0;
    Effect::NotifyOnDungeonStarted();
    Settle(5.0);
    EXPECT_EQ(Dungeon().Gold, 8);
    // Privileged costs 1, Greedy with 8 gold gives 1 back.
    EXPECT_EQ(Effect::TotalDamageAmount(), 0);
    Dungeon().Gold = 3;
    EXPECT_EQ(Effect::TotalDamageAmount(), -2);
}

} // namespace
} // namespace game::testing
