#include "core/Timeline.h"
#include "effects/abilities/boosts/Frenzy.h"
#include "effects/abilities/defense/ManaShield.h"
#include "effects/abilities/recharging/Disintegrate.h"
#include "effects/abilities/stealth/Bounty.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/RunSave.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltManager.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/DealDamageTask.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tests/abilities/AbilityFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

template <class T> const T* EffectOf(const Tile* tile)
{
    if (tile == nullptr)
    {
        return nullptr;
    }
    for (const auto& effect : tile->EffectsReadOnly())
    {
        if (const auto* found = dynamic_cast<const T*>(effect.get()))
        {
            return found;
        }
    }
    return nullptr;
}

// The belt, the board, the deck and the gold as the run's save holds them (the dungeon hero is
// rebuilt from its class on a load, so it is left out).
std::string DungeonText()
{
    const engine::JsonValue json = engine::ParseJson(CurrentRun::Instance().AsJson());
    const engine::JsonValue& dungeon = json.at("_dungeonState");
    return dungeon.at("Belt").dump() + dungeon.at("Board").dump() +
           dungeon.at("DungeonDeck").dump() + dungeon.at("Gold").dump();
}

class AbilitySaveTest : public AbilityFixture
{
protected:
    void Acquire(const std::string& id)
    {
        Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltTask>(Make(id), true, true));
        Settle();
    }
};

// The catalogue's disintegrate, spent and grown; the mana shield's store; the bounty's gathered
// gold: saved in the middle of a dungeon and read back, they carry on from the same numbers.
TEST_F(AbilitySaveTest, ADungeonSavedWithSpentAbilitiesAndGrownCountersResumesWithTheirNumbers)
{
    // A run is saved only on a journey.
    auto journey = std::make_unique<Journey>();
    journey->Id = Journey::STANDARD_ID;
    CurrentRun::Meta()->CurrentJourney = std::move(journey);
    auto brute = MonsterAt("Brute", 7);
    auto rat = MonsterAt("Rat", 5);
    PlaceNew("Bounty", 4);
    MonsterAt("Ogre", 0);
    DeckOf({"Ogre"});
    auto disintegrate = CarryNew("Disintegrate", 0);
    CarryNew("ManaShield", 1);
    Use(*disintegrate, *brute);
    ASSERT_EQ(Hp(*brute), 12 - 2);
    Acquire("Spark");
    DealDamageTask::Execute(rat.get(), nullptr, 99, true, DamageType::Physical, true);
    Settle();

    const auto* grown = EffectOf<Disintegrate>(TheBelt().TileAt(0).get());
    const auto* mana = EffectOf<ManaShield>(TheBelt().TileAt(1).get());
    const auto* bounty = EffectOf<Bounty>(TheBoard().Tiles[4].get());
    ASSERT_TRUE(grown != nullptr && mana != nullptr && bounty != nullptr);
    ASSERT_EQ(grown->Damage(), 3);
    ASSERT_EQ(grown->GetRechargeCounter(), Disintegrate::ACQUIRE_TO_RECHARGE - 1);
    ASSERT_EQ(mana->Charge(), ManaShield::STARTING_CHARGE + 3);
    ASSERT_EQ(bounty->CoinValue(), 1);
    const std::string before = DungeonText();

    SaveAndLoad();

    EXPECT_EQ(DungeonText(), before);
    auto loaded = TheBelt().TileAt(0);
    ASSERT_NE(loaded, nullptr);
    // Read from the file, not the tiles that were saved.
    EXPECT_NE(loaded, disintegrate);
    EXPECT_EQ(loaded->Guid, disintegrate->Guid);
    grown = EffectOf<Disintegrate>(loaded.get());
    mana = EffectOf<ManaShield>(TheBelt().TileAt(1).get());
    bounty = EffectOf<Bounty>(TheBoard().Tiles[4].get());
    ASSERT_TRUE(grown != nullptr && mana != nullptr && bounty != nullptr);
    EXPECT_EQ(grown->Damage(), 3);
    EXPECT_EQ(mana->Charge(), ManaShield::STARTING_CHARGE + 3);
    EXPECT_EQ(bounty->CoinValue(), 1);
    EXPECT_FALSE(loaded->CanTileActivate());

    // Two more acquisitions make the three that recharge it, and it hits for what it grew to.
    Acquire("Spark");
    EXPECT_FALSE(loaded->CanTileActivate());
    TheBelt().SetTileAt(2, nullptr);
    Acquire("Spark");
    ASSERT_TRUE(loaded->CanTileActivate());
    EXPECT_EQ(mana->Charge(), ManaShield::STARTING_CHARGE + 3 * 3);
    auto savedBrute = TheBoard().Tiles[7]->AsMonster();
    ASSERT_NE(savedBrute, nullptr);
    ASSERT_EQ(Hp(*savedBrute), 10);
    Use(*loaded, *savedBrute);
    EXPECT_EQ(Hp(*savedBrute), 10 - 3);
    EXPECT_EQ(grown->Damage(), 4);
}

// A frenzy stacked three times (its level counts from nought) reads back with its bonus.
TEST_F(AbilitySaveTest, AFrenzyBuffKeepsItsBonusAndLevelThroughASave)
{
    std::shared_ptr<Buff> written = std::make_shared<Frenzy::FrenzyBuff>(Frenzy::DAMAGE_BOOST);
    written->SetLevel(2);
    const std::string text = engine::ToJsonText(written);
    std::shared_ptr<Buff> read;
    engine::FromJsonText(text, read);
    const auto* frenzy = dynamic_cast<const Frenzy::FrenzyBuff*>(read.get());
    ASSERT_NE(frenzy, nullptr);
    EXPECT_EQ(frenzy->DamageBonus, Frenzy::DAMAGE_BOOST);
    EXPECT_EQ(frenzy->Level(), 2);
    EXPECT_EQ(frenzy->FlatDamageDealt(), 3 * Frenzy::DAMAGE_BOOST);
}

// A saved run loaded while a dungeon is live replaces that dungeon, and with it the minion chosen
// to fight there: the loaded dungeon's hero fights until one of its own minions is chosen.
TEST_F(AbilitySaveTest, ARunLoadedOverALiveDungeonForgetsTheMinionChosenToFightInIt)
{
    auto journey = std::make_unique<Journey>();
    journey->Id = Journey::STANDARD_ID;
    CurrentRun::Meta()->CurrentJourney = std::move(journey);
    {
        const auto carried = Carry(Make("MinionSkeleton"), 0);
        ASSERT_NE(carried, nullptr);
        ASSERT_NE(carried->AsMinion(), nullptr);
        ActiveHeroManager::Instance().ActiveUnit = carried->AsMinion();
    }

    SaveAndLoad();

    EXPECT_EQ(ActiveHeroManager::Instance().ActiveUnit.Chosen(), nullptr);
    EXPECT_EQ(static_cast<Unit*>(ActiveHeroManager::Instance().ActiveUnit), &TheHero());
    const auto loaded = TheBelt().TileAt(0);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->AsMinion(), nullptr);

    // Playing on: in a fight, the loaded minion is chosen, and its fighting copy stands in for
    // the hero.
    auto rat = Make("Rat");
    Place(rat, 0);
    ASSERT_NE(rat->AsMonster(), nullptr);
    BeginBattle(*rat->AsMonster());
    SelectTileInBeltTask::Execute(loaded.get(), &TheBelt(), true);
    Settle();
    Unit* fighter = ActiveHeroManager::Instance().ActiveUnit;
    ASSERT_NE(fighter, &TheHero());
    ASSERT_NE(fighter->AsTile(), nullptr);
    EXPECT_EQ(fighter->AsTile()->Id, "MinionSkeleton");
}

} // namespace
} // namespace game::testing
