#include "engine/json/ObjectMapping.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/ShopViewModel.h"
#include "rules/DailyChallengeUtil.h"
#include "rules/RunModifiers.h"
#include "rules/StartCustomRun.h"
#include "tests/flow/DungeonFlowFixture.h"
#include "ui/modes/ExplorerChoice.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using flow::FlowWorld;

// A modifier that brings one rule of its own and notes when the run calls it back.
class NotingModifier final : public DailyChallenge
{
public:
    NotingModifier(bool bossMode, std::vector<std::string>* heard) : _heard(heard)
    {
        UseBossMode = bossMode;
        AdditionalMods.push_back(rule);
    }
    void AfterInit() override { _heard->push_back("afterInit"); }

    std::shared_ptr<Effect> rule = std::make_shared<Effect>();

private:
    std::vector<std::string>* _heard;
};

std::string JourneyIds()
{
    std::string ids;
    for (const auto& dungeon : CurrentRun::Meta()->CurrentJourney->Dungeons)
    {
        ids += dungeon->Id + (dungeon->IsCompleted ? "* " : " ");
    }
    return ids;
}

bool HoldsRunWideEffect(const Effect* wanted)
{
    for (const auto& effect : CurrentRun::Meta()->GlobalEffectsReadOnly())
    {
        if (effect.get() == wanted)
        {
            return true;
        }
    }
    return false;
}

class CustomRunTest : public DungeonFlowFixture
{
protected:
    // Starts the modifier run and plays it up to where the player takes over; the modifier's
    // own rule effect.
    std::shared_ptr<Effect> Start(bool bossMode, std::int32_t seed)
    {
        auto modifier = std::make_unique<NotingModifier>(bossMode, &heard);
        auto rule = modifier->rule;
        world.Pause();
        StartCustomRun::Go(std::move(modifier), HeroClass::warrior, seed);
        FlowWorld::Settle();
        return rule;
    }

    std::vector<std::string> heard;
};

TEST_F(CustomRunTest, AnExplicitSeedGivesTheSameJourneyAndTheRunStartsAtTheMap)
{
    Start(false, 2024);
    const std::string first = JourneyIds();
    ExpectNothingWaiting();
    world.Uninstall();
    world.Install();
    const auto rule = Start(false, 2024);

    EXPECT_EQ(JourneyIds(), first);
    EXPECT_EQ(Meta().Seed, 2024);
    EXPECT_EQ(Meta().PrestigeLevel, 0);
    EXPECT_TRUE(HoldsRunWideEffect(rule.get()));
    EXPECT_EQ(heard, (std::vector<std::string>{"afterInit", "afterInit"}));
    // The map's continue started the first dungeon.
    ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    EXPECT_EQ(Meta().CurrentDungeonIndex, 0);
    EXPECT_TRUE(Dungeon().Board->GetEmptyIndices().empty());
    EXPECT_EQ(Meta().Hero->HeroClass, HeroClass::warrior);
}

TEST_F(CustomRunTest, AModifierThatClearsTheFirstDungeonStartsTheRunBetweenDungeons)
{
    const auto rule = Start(true, 99);

    EXPECT_EQ(CurrentRun::Dungeon(), nullptr);
    ASSERT_EQ(Meta().CurrentJourney->Dungeons.size(), 5u);
    EXPECT_TRUE(Meta().CurrentJourney->Dungeons[0]->IsCompleted);
    EXPECT_EQ(Meta().CurrentDungeonIndex, 1);
    EXPECT_EQ(Meta().DungeonsCompleted, 1);
    EXPECT_NE(Meta().CurrentShopViewModel, nullptr);
    EXPECT_TRUE(HoldsRunWideEffect(rule.get()));
    EXPECT_EQ(heard, std::vector<std::string>{"afterInit"});
    ASSERT_NE(Meta().Hero, nullptr);

    // The go button then travels to the second dungeon of the shortened journey.
    world.Travel();

    ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    EXPECT_TRUE(Dungeon().Board->GetEmptyIndices().empty());
    FlowWorld::ClearDungeon();
    EXPECT_EQ(Meta().CurrentDungeonIndex, 2);
}

// The explorer's helps are the run's own rules: its hero goes into the first dungeon with one
// more attack and ten more health than the same run without them.
TEST_F(CustomRunTest, TheExplorersAttackAndHealthHelpsReachTheHeroInTheFirstDungeon)
{
    struct Strength
    {
        int attack = 0;
        int maxHp = 0;
    };
    const auto play = [this](bool helped)
    {
        ExplorerChoice choice;
        choice.Set(ExplorerChoice::ExtraAttack, helped);
        choice.Set(ExplorerChoice::ExtraHealth, helped);
        world.Pause();
        StartCustomRun::Go(choice.BuildCustomChallenge(), HeroClass::warrior, 4242);
        FlowWorld::Settle();
        EXPECT_NE(CurrentRun::Dungeon(), nullptr);
        if (CurrentRun::Dungeon() == nullptr || Dungeon().Hero == nullptr)
        {
            return Strength{};
        }
        return Strength{Dungeon().Hero->GetAttackAmount(), Dungeon().Hero->MaxHp()};
    };
    const Strength plain = play(false);
    world.Uninstall();
    world.Install();
    const Strength helped = play(true);

    ASSERT_GT(plain.maxHp, 0);
    EXPECT_EQ(helped.attack, plain.attack + 1);
    EXPECT_EQ(helped.maxHp, plain.maxHp + ExplorerChoice::EXTRA_HEALTH_BONUS);
}

} // namespace
} // namespace game::testing
