#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/base/TriggerEffect.h"
#include "effects/base/triggers/TriggerDefeatEnemy.h"
#include "effects/base/triggers/WhenBuffAppliedToEnemy.h"
#include "effects/base/triggers/WhenBuffAppliedToHero.h"
#include "effects/base/triggers/WhenDungeonStarts.h"
#include "effects/base/triggers/WhenFatalDamage.h"
#include "effects/base/triggers/WhenFirstAttack.h"
#include "effects/base/triggers/WhenFleeing.h"
#include "effects/base/triggers/WhenOtherTileInRowAcquired.h"
#include "effects/base/triggers/WhenOverwhelmed.h"
#include "effects/base/triggers/WhenParry.h"
#include "effects/base/triggers/WhenTileAcquired.h"
#include "effects/base/triggers/WhenTileUsedToTarget.h"
#include "model/Buff.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/Trait.h"
#include "rules/ActiveHeroManager.h"
#include "rules/ExhaustedItemManager.h"
#include "tests/content/RecordingViews.h"
#include "tests/effects/engine/ProbeEffect.h"
#include "tests/support/RunFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class TriggerTest : public RunFixture
{
protected:
    void TearDown() override
    {
        ExhaustedItemManager::Instance().Clear();
        RunFixture::TearDown();
    }

    template <class T>
    std::shared_ptr<Tile> Holder(const std::string& id, std::shared_ptr<T> effect)
    {
        auto tile = MakeTile(id);
        tile->AddEffect(effect);
        return tile;
    }
    std::shared_ptr<Monster> MonsterWithHp(const std::string& id, int hp)
    {
        auto monster = MakeTile<Monster>(id);
        monster->Hp = std::make_unique<Stat>(hp);
        return monster;
    }

    std::shared_ptr<TargetedProbe> child = std::make_shared<TargetedProbe>();
};

TEST_F(TriggerTest, ATriggerHandsItsTileToItsChildAndGatesOnItsCondition)
{
    auto trigger = std::make_shared<TriggerEffect>(child);
    auto tile = Holder("Holder", trigger);
    EXPECT_EQ(child->GetTile(), tile.get()) << "on attachment";
    child->SetTile(nullptr);
    trigger->OnGameResumeAction();
    EXPECT_EQ(child->GetTile(), tile.get()) << "again after a resume";
    trigger->Apply();
    trigger->OnHeroFinishedAttack();
    EXPECT_THAT(child->applications, IsEmpty()) << "the base condition never holds";
    EXPECT_EQ(trigger->ModifyAttackPassively(4), 4);
}

TEST_F(TriggerTest, FirstAttackFiresOnceForTheHerosFirstAttackOfEachBattle)
{
    RecordingViews views;
    auto monster = Place(MonsterWithHp("Ogre", 5), 4);
    auto companion = Carry(MakeTile<Minion>("Wolf"), 1);
    // A perk's effect lives on a blank tile of the perk's own.
    auto perk = std::make_shared<Trait>();
    perk->EffectGenerator = [this] { return std::make_shared<WhenFirstAttack>(child); };
    TheHero().Perks.push_back(perk->Copy());
    BeginBattle(*monster);
    Effect::NotifyOnBattleBegin(&RunProvider());

    ActiveHeroManager::Instance().ActiveUnit = companion.get();
    Effect::NotifyHeroFinishedAttack();
    EXPECT_THAT(child->applications, IsEmpty()) << "a companion's attack";
    ActiveHeroManager::Instance().ActiveUnit = &TheHero();
    Effect::NotifyHeroFinishedAttack();
    Effect::NotifyHeroFinishedAttack();
    EXPECT_THAT(child->applications, ElementsAre("target Ogre"));
    Effect::NotifyOnBattleBegin(&RunProvider());
    Effect::NotifyHeroFinishedAttack();
    EXPECT_THAT(child->applications, ElementsAre("target Ogre", "target Ogre"));
    const std::string shadow = std::string("fx ") + EffectsAssets::SHADOWBOLT + " on Ogre";
    EXPECT_THAT(views.journal, ElementsAre(shadow, shadow)) << "one cloud per firing";
}

TEST_F(TriggerTest, ParryFiresOncePerAttackPhaseAndOnlyForASelectedTileWhenItMustBeActive)
{
    auto monster = Place(MonsterWithHp("Ogre", 5), 4);
    BeginBattle(*monster);
    auto anywhere = std::make_shared<WhenParry>(child, false);
    Carry(Holder("Shield", anywhere), 0);
    auto activeChild = std::make_shared<TargetedProbe>();
    auto mustBeActive = std::make_shared<WhenParry>(activeChild, true);
    Carry(Holder("Buckler", mustBeActive), 1);

    Effect::NotifyOnParry();
    Effect::NotifyOnParry();
    EXPECT_THAT(child->applications, ElementsAre("target Ogre"));
    anywhere->OnAfterAttackPhase();
    Effect::NotifyOnParry();
    EXPECT_THAT(child->applications, SizeIs(2));
    EXPECT_THAT(activeChild->applications, IsEmpty()) << "never selected";
    TheBelt().SelectTile(TheBelt().TileAt(1), true);
    Effect::NotifyOnParry();
    EXPECT_THAT(activeChild->applications, SizeIs(1));
}

TEST_F(TriggerTest, DungeonStartsFiresOncePerDungeonForAPerkThatHearsBothCalls)
{
    auto starts = std::make_shared<WhenDungeonStarts>(child);
    GivePerk(starts);
    Effect::NotifyOnDungeonStarted();
    EXPECT_THAT(child->applications, ElementsAre("apply"));
    EXPECT_TRUE(starts->IsTriggered);
    Effect::NotifyOnDungeonStarted();
    EXPECT_THAT(child->applications, SizeIs(1));
    starts->OnDungeonCompletedAction(nullptr);
    Effect::NotifyOnDungeonStarted();
    EXPECT_THAT(child->applications, SizeIs(2));
}

TEST_F(TriggerTest, DungeonStartsLendsATilelessChildATileUnderTheGlobalLocator)
{
    auto starts = std::make_shared<WhenDungeonStarts>(child);
    Dungeon().GlobalEffects.push_back(starts);
    Effect::NotifyOnDungeonStarted();
    ASSERT_NE(child->GetTile(), nullptr);
    EXPECT_EQ(child->GetTile()->Provider, &GlobalProvider::Provider());
}

TEST_F(TriggerTest, TileAcquiredCountsATileOnceInARowAndSpawnedTilesOnlyWhenAsked)
{
    auto acquired = std::make_shared<WhenTileAcquired>(child, false);
    auto tile = Holder("Watcher", acquired);
    auto sword = MakeTile("Sword");
    acquired->OnTileAcquired(sword.get());
    acquired->OnOtherTileAcquired(sword.get());
    auto spawned = MakeTile("Spawned");
    spawned->IsSpawned = true;
    acquired->OnOtherTileAcquired(spawned.get());
    auto shield = MakeTile("Shield");
    acquired->OnOtherTileAcquired(shield.get());
    acquired->OnOtherTileAcquired(sword.get());
    EXPECT_THAT(child->applications, ElementsAre("target Sword", "target Shield", "target Sword"));

    auto spawnedChild = std::make_shared<TargetedProbe>();
    WhenTileAcquired counting(spawnedChild, true);
    counting.OnOtherTileAcquired(spawned.get());
    EXPECT_THAT(spawnedChild->applications, ElementsAre("target Spawned"));
}

TEST_F(TriggerTest, OverwhelmedFiresWhenTheSixthMonsterArrives)
{
    auto overwhelmed = std::make_shared<WhenOverwhelmed>(child);
    auto tile = Place(Holder("Watcher", overwhelmed), 8);
    std::vector<std::shared_ptr<Monster>> monsters;
    for (int cell = 0; cell < 5; ++cell)
    {
        monsters.push_back(Place(MonsterWithHp("Rat", 1), cell));
    }
    auto potion = Place(MakeTile("Potion"), 7);
    overwhelmed->OnTileSpawned(monsters.back().get());
    EXPECT_THAT(child->applications, IsEmpty()) << "five monsters";
    auto sixth = Place(MonsterWithHp("Rat", 1), 5);
    overwhelmed->OnTileSpawned(potion.get());
    EXPECT_THAT(child->applications, IsEmpty()) << "not a monster";
    overwhelmed->OnTileSpawned(sixth.get());
    EXPECT_THAT(child->applications, SizeIs(1));
    auto seventh = Place(MonsterWithHp("Rat", 1), 6);
    overwhelmed->OnTileSpawned(seventh.get());
    EXPECT_THAT(child->applications, SizeIs(1)) << "seven is not exactly six";
}

TEST_F(TriggerTest, OtherTileInRowAcquiredCountsOnlyOrdinaryTilesOfItsOwnRow)
{
    auto inRow = std::make_shared<WhenOtherTileInRowAcquired>(child);
    auto own = Place(Holder("ToxicBlood", inRow), 3);
    struct Case
    {
        const char* id;
        int cell;
        bool fires;
    };
    for (const Case& c : {Case{"Tombstone", 4, false}, Case{"ToxicBlood", 4, false},
                          Case{"Sword", 0, false}, Case{"Sword", 5, true}})
    {
        SCOPED_TRACE(std::string(c.id) + " in cell " + std::to_string(c.cell));
        child->applications.clear();
        auto other = Place(MakeTile(c.id), c.cell);
        inRow->OnOtherTileAcquired(other.get());
        EXPECT_EQ(child->applications.size(), c.fires ? 1u : 0u);
        TheBoard().Tiles[static_cast<std::size_t>(c.cell)] = nullptr;
    }
    child->applications.clear();
    inRow->OnOtherTileAcquired(own.get());
    EXPECT_THAT(child->applications, IsEmpty()) << "its own tile";
}

TEST_F(TriggerTest, BuffTriggersFollowTheirIds)
{
    auto monster = Place(MonsterWithHp("Ogre", 5), 0);
    Buff poison;
    poison.Id = "Poison";
    WhenBuffAppliedToEnemy noIds(child);
    noIds.OnBuffAppliedToMonsterAction(monster.get(), &poison);
    EXPECT_THAT(child->applications, IsEmpty());
    WhenBuffAppliedToEnemy listed(std::vector<std::string>{"Burn", "Poison"}, child);
    listed.OnBuffAppliedToMonsterAction(monster.get(), &poison);
    EXPECT_THAT(child->applications, ElementsAre("target Ogre"));

    auto heroChild = std::make_shared<TargetedProbe>();
    WhenBuffAppliedToHero anyBuff("", heroChild);
    anyBuff.OnBuffAppliedToHero(&TheHero(), &poison);
    WhenBuffAppliedToHero onlyStealth("Stealth", heroChild);
    onlyStealth.OnBuffAppliedToHero(&TheHero(), &poison);
    EXPECT_THAT(heroChild->applications, ElementsAre("apply"));
}

TEST_F(TriggerTest, FatalDamageIgnoresAHeroWhoStillStands)
{
    auto fatal = std::make_shared<WhenFatalDamage>(child);
    Carry(Holder("Amulet", fatal), 0);
    Effect::NotifyFatalDamage(&RunProvider());
    EXPECT_THAT(child->applications, IsEmpty());
    TheHero().Hp->Set(0);
    Effect::NotifyFatalDamage(&RunProvider());
    EXPECT_THAT(child->applications, ElementsAre("apply"));
}

TEST_F(TriggerTest, DefeatEnemyNeedsItsOwnTileUsedUpUnlessPassive)
{
    auto monster = Place(MonsterWithHp("Ogre", 5), 0);
    auto defeat = std::make_shared<TriggerDefeatEnemy>(child, false);
    auto sword = Carry(Holder("Sword", defeat), 0);
    defeat->OnMonsterDeath(monster.get());
    EXPECT_THAT(child->applications, IsEmpty()) << "its tile was not used";
    ExhaustedItemManager::Instance().NotifyTileExhausted(sword);
    defeat->OnMonsterDeath(monster.get());
    EXPECT_THAT(child->applications, ElementsAre("target Ogre"));

    auto passiveChild = std::make_shared<TargetedProbe>();
    TriggerDefeatEnemy passive(passiveChild, true);
    passive.OnMonsterDeath(monster.get());
    EXPECT_THAT(passiveChild->applications, SizeIs(1));
    TheBoard().Tiles[0] = nullptr;
    Dungeon().DungeonDeck.Empty();
    passive.OnMonsterDeath(monster.get());
    EXPECT_THAT(passiveChild->applications, SizeIs(1)) << "the dungeon is over";
}

TEST_F(TriggerTest, TileUsedToTargetAppliesOnlyATargetedChild)
{
    auto plain = std::make_shared<ProbeEffect>();
    WhenTileUsedToTarget withPlainChild(plain);
    auto wand = MakeTile("Wand");
    withPlainChild.OnTargeted(nullptr, wand.get());
    EXPECT_THAT(plain->applications, IsEmpty());
    WhenTileUsedToTarget targeted(child);
    targeted.OnTargeted(nullptr, wand.get());
    EXPECT_THAT(child->applications, ElementsAre("target Wand"));
}

TEST_F(TriggerTest, FleeingAppliesItsEffectOnFlightAndWheneverItsTileIsUsed)
{
    auto fleeing = std::make_shared<WhenFleeing>(child);
    auto boots = Carry(Holder("Boots", fleeing), 0);
    Effect::NotifyFlee();
    boots->ApplyEffects();
    EXPECT_THAT(child->applications, ElementsAre("apply", "apply"));
    EXPECT_THAT(child->actedFor, ElementsAre("Boots", "Boots"));
}

} // namespace
} // namespace game::testing
