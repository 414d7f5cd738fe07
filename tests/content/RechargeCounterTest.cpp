#include "audio/Sounds.h"
#include "effects/items/recharge/BattleRoundsToRecharge.h"
#include "effects/items/recharge/DefeatEnemiesToRecharge.h"
#include "effects/items/recharge/KillMonstersToRecharge.h"
#include "effects/items/recharge/RechargeAllAbilities.h"
#include "effects/items/recharge/RechargeWhenMinionDies.h"
#include "effects/items/recharge/RechargeWhenOverheal.h"
#include "effects/items/recharge/RestoreDurability.h"
#include "effects/items/recharge/SpawnTilesToRecharge.h"
#include "effects/items/recharge/UnchargeThis.h"
#include "effects/items/recharge/UseAbilitiesToRecharge.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Minion.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tests/content/ActionTestSupport.h"
#include "tests/content/RecordingViews.h"
#include "text/strings/Errors.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class RechargeCounterTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        monster = Place(MonsterWithHp("Rat", 10), 4);
    }

    // The card's badge and the refusal, as the player sees them.
    struct Shown
    {
        int badge;
        bool canSelect;
        std::string refusal;
    };
    Shown Show(const std::shared_ptr<Tile>& tile)
    {
        const auto blocking = tile->GetEffectBlockingActivation();
        return {tile->RechargeCount(), blocking == nullptr,
                blocking != nullptr ? blocking->GetCantActivateReason() : std::string()};
    }

    // The end of an exchange of blows as the belt tiles hear it.
    void EndExchange()
    {
        for (const auto& tile : TheBelt().SafeNonNullTiles())
        {
            for (const auto& effect : tile->EffectsReadOnly())
            {
                effect->OnAfterAttackPhase();
            }
        }
    }

    std::shared_ptr<Monster> monster;
    RecordingViews views;
};

TEST_F(RechargeCounterTest, EachCounterRechargesOnItsOwnEvent)
{
    auto minion = MakeTile<Minion>("Golem");
    struct Case
    {
        const char* name;
        std::shared_ptr<Effect> counter;
        std::function<void()> event;
        std::vector<std::string> refusals;
    };
    const std::vector<Case> cases{
        {"battle rounds",
         std::make_shared<BattleRoundsToRecharge>(2),
         [this] { EndExchange(); },
         {"Finish 2 rounds of battle to recharge this ability",
          "Finish 1 round of battle to recharge this ability"}},
        {"defeated enemies",
         std::make_shared<DefeatEnemiesToRecharge>(2),
         [this] { Effect::NotifyOnMonsterDeath(monster.get()); },
         {"Defeat 2 enemies to recharge this tile", "Defeat an enemy to recharge this tile"}},
        {"killed monsters",
         std::make_shared<KillMonstersToRecharge>(2),
         [this] { Effect::NotifyOnMonsterDeath(monster.get()); },
         {"Defeat 2 enemies to recharge this tile", "Defeat an enemy to recharge this tile"}},
        {"spawned tiles",
         std::make_shared<SpawnTilesToRecharge>(2),
         [this] { Effect::NotifyOnAddedToDungeon(monster.get()); },
         {"Recharge this tile after 2 tiles have been added to the board",
          "Recharge this tile after 1 tile has been added to the board"}},
        {"minion deaths",
         std::make_shared<RechargeWhenMinionDies>(2),
         [minion] { Effect::NotifyMinionDied(minion.get()); },
         {"This tile recharges when minions die (2)", "This tile recharges when minions die (1)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        views.sounds.clear();
        auto ability = Carry(AbilityWith("Trick", {c.counter}), 0);
        TheBelt().SelectTile(ability, true);
        c.counter->Apply();
        Shown shown = Show(ability);
        EXPECT_EQ(shown.badge, 2);
        EXPECT_FALSE(shown.canSelect);
        EXPECT_EQ(shown.refusal, c.refusals[0]);
        c.event();
        shown = Show(ability);
        EXPECT_EQ(shown.badge, 1);
        EXPECT_EQ(shown.refusal, c.refusals[1]);
        EXPECT_EQ(views.CountSound(Sounds::BUFF_RECHARGE), 0);
        c.event();
        shown = Show(ability);
        EXPECT_EQ(shown.badge, 0);
        EXPECT_TRUE(shown.canSelect);
        EXPECT_EQ(views.CountSound(Sounds::BUFF_RECHARGE), 1);
        // Events while usable are not counted: the next use starts from the full count.
        c.event();
        c.counter->Apply();
        EXPECT_EQ(Show(ability).badge, 2);
        TheBelt().SelectTile(ability, false);
        TheBelt().SetTileAt(0, nullptr);
    }
}

TEST_F(RechargeCounterTest, UsingTheTileEitherPutsItAwayOrLeavesItSelected)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<Effect> counter;
        bool staysSelected;
    };
    for (const Case& c :
         {Case{"battle rounds", std::make_shared<BattleRoundsToRecharge>(1), false},
          Case{"defeated enemies", std::make_shared<DefeatEnemiesToRecharge>(1), true},
          Case{"used abilities", std::make_shared<UseAbilitiesToRecharge>(1), true},
          Case{"spawned tiles", std::make_shared<SpawnTilesToRecharge>(1), false}})
    {
        SCOPED_TRACE(c.name);
        auto ability = Carry(AbilityWith("Trick", {c.counter}), 0);
        SelectTileInBeltTask::Execute(ability.get(), &TheBelt(), true);
        ASSERT_TRUE(TheBelt().IsTileSelected(ability.get()));
        c.counter->Apply();
        EXPECT_EQ(TheBelt().IsTileSelected(ability.get()), c.staysSelected);
        TheBelt().SelectTile(ability, false);
        TheBelt().SetTileAt(0, nullptr);
    }
}

TEST_F(RechargeCounterTest, AnUnchargedCounterCountsAgainFromTheStart)
{
    auto counter = std::make_shared<DefeatEnemiesToRecharge>(2);
    auto ability = Carry(AbilityWith("Cull", {counter, std::make_shared<UnchargeThis>()}), 0);
    counter->Apply();
    Effect::NotifyOnMonsterDeath(monster.get());
    ability->EffectsReadOnly()[1]->Apply();
    EXPECT_EQ(ability->RechargeCount(), 2);
    Effect::NotifyOnMonsterDeath(monster.get());
    Effect::NotifyOnMonsterDeath(monster.get());
    EXPECT_EQ(ability->RechargeCount(), 0);
}

TEST_F(RechargeCounterTest, KillCountersIgnoreUncharging)
{
    auto counter = std::make_shared<KillMonstersToRecharge>(2);
    auto ability = Carry(AbilityWith("Slay", {counter, std::make_shared<UnchargeThis>()}), 0);
    ability->EffectsReadOnly()[1]->Apply();
    EXPECT_TRUE(counter->IsUsable());
    EXPECT_EQ(ability->RechargeCount(), 0);
}

TEST_F(RechargeCounterTest, OnlyOtherAbilitiesUsesCount)
{
    auto counter = std::make_shared<UseAbilitiesToRecharge>(2);
    auto ability = Carry(AbilityWith("Focus", {counter}), 0);
    auto other = Carry(AbilityWith("Zap", {}), 1);
    counter->Apply();
    ability->NotifyAbilityUsed(ability.get());
    EXPECT_EQ(ability->RechargeCount(), 2);
    EXPECT_EQ(Show(ability).refusal, "Use abilities to recharge this tile! (2)");
    ability->NotifyAbilityUsed(other.get());
    ability->NotifyAbilityUsed(other.get());
    EXPECT_TRUE(counter->IsUsable());
    counter->Uncharge();
    ability->NotifyAbilityUsed(other.get());
    EXPECT_EQ(ability->RechargeCount(), 1);
}

TEST_F(RechargeCounterTest, OverhealsCountWhileUsableUpToTheTarget)
{
    auto counter = std::make_shared<RechargeWhenOverheal>(2);
    auto ability = Carry(AbilityWith("Bloom", {counter}), 0);
    Effect::NotifyOverheal(&RunProvider(), 3);
    Effect::NotifyOverheal(&RunProvider(), 1);
    Effect::NotifyOverheal(&RunProvider(), 1);
    counter->OnExhausted();
    EXPECT_FALSE(counter->IsUsable());
    EXPECT_EQ(Show(ability).refusal, "This tile recharges after you overheal 2/2");
    Effect::NotifyOverheal(&RunProvider(), 1);
    EXPECT_TRUE(counter->IsUsable());
}

TEST_F(RechargeCounterTest, RechargingABeltPlaysForEveryCounterEvenUsableOnes)
{
    Carry(AbilityWith("Slash", {std::make_shared<BattleRoundsToRecharge>(2)}), 0);
    auto spent = std::make_shared<DefeatEnemiesToRecharge>(3);
    Carry(AbilityWith("Cull", {spent}), 1);
    spent->Apply();
    auto recharge = std::make_shared<RechargeAllAbilities>();
    auto source = Carry(AbilityWith("Song", {recharge}), 2);
    recharge->Apply();
    EXPECT_TRUE(spent->IsUsable());
    EXPECT_EQ(views.CountSound(Sounds::BUFF_RECHARGE), 2);
}

TEST_F(RechargeCounterTest, AReloadedCounterGoesOnCountingWhereItStopped)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<Effect> counter;
        std::function<void(Effect&)> event;
    };
    const std::vector<Case> cases{
        {"battle rounds", std::make_shared<BattleRoundsToRecharge>(3),
         [](Effect& e) { e.OnAfterAttackPhase(); }},
        {"defeated enemies", std::make_shared<DefeatEnemiesToRecharge>(3),
         [this](Effect& e) { e.OnMonsterDeath(monster.get()); }},
        {"spawned tiles", std::make_shared<SpawnTilesToRecharge>(3),
         [this](Effect& e) { e.OnAddedToDungeon(monster.get()); }},
        {"overheals", std::make_shared<RechargeWhenOverheal>(3),
         [](Effect& e) { e.OnOverheal(nullptr, 1); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto ability = AbilityWith("Trick", {c.counter});
        c.counter->Apply();
        c.counter->OnExhausted();
        c.event(*c.counter);
        std::shared_ptr<Effect> saved = c.counter;
        std::shared_ptr<Effect> loaded;
        engine::FromJsonText(engine::ToJsonText(saved), loaded);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetRechargeCounter(), c.counter->GetRechargeCounter());
        EXPECT_EQ(loaded->GetRechargeCounter(), 2);
        EXPECT_FALSE(loaded->CanThisTileActivate(nullptr));
    }
}

TEST_F(RechargeCounterTest, RestoredDurabilityNeverPassesTheMaximum)
{
    auto item = ItemWith("Sword", ItemType::Attack, {}, 3);
    item->Durability->Set(1);
    RestoreDurability restore(nullptr, 5);
    EXPECT_TRUE(restore.Apply(item.get()));
    EXPECT_EQ(item->Durability->Current(), 3);
    EXPECT_FALSE(restore.Apply(monster.get()));
}

TEST_F(RechargeCounterTest, TheListFormGivesEveryItemOfItsListOnePoint)
{
    auto sword = ItemWith("Sword", ItemType::Attack, {}, 3);
    auto shield = ItemWith("Shield", ItemType::Armor, {}, 4);
    sword->Durability->Set(1);
    shield->Durability->Set(4);
    struct Listed final : RestoreDurability::TileListProvider
    {
        std::vector<std::shared_ptr<Tile>> Value() const override { return tiles; }
        std::vector<std::shared_ptr<Tile>> tiles;
    };
    auto list = std::make_shared<Listed>();
    list->tiles = {sword, nullptr, monster, shield};
    RestoreDurability restore(list);
    restore.Apply();
    EXPECT_EQ(sword->Durability->Current(), 2);
    EXPECT_EQ(shield->Durability->Current(), 4) << "never past the maximum";
    list->tiles.push_back(sword);
    restore.Apply();
    EXPECT_EQ(sword->Durability->Current(), 3) << "the list is read at each use";
}

} // namespace
} // namespace game::testing
