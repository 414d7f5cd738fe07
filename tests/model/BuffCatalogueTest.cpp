#include "audio/Sounds.h"
#include "core/Stat.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "core/View.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/buffs/Corrupted.h"
#include "effects/items/board/ReplaceDeadMonsterWithTile.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/buffs/Bleed.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Disarm.h"
#include "model/buffs/Frozen.h"
#include "model/buffs/Marked.h"
#include "model/buffs/ModifyEnemyAttackOneRound.h"
#include "model/buffs/Poison.h"
#include "model/buffs/RangerMonsterAttackBuff.h"
#include "model/buffs/Regenerate.h"
#include "model/buffs/StealthBuff.h"
#include "model/buffs/Stunned.h"
#include "model/buffs/Wounded.h"
#include "tasks/DealDamageTask.h"
#include "tasks/HealTask.h"
#include "tests/content/RecordingViews.h"
#include "tests/support/RunFixture.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace game
{
namespace
{

using testing::MakeTile;
using testing::RecordingViews;

class BuffCatalogueTest : public testing::RunFixture
{
protected:
    std::shared_ptr<Monster> Goblin(int cell, int hp = 20)
    {
        auto monster = Place(MakeTile<Monster>("Goblin"), cell);
        monster->Hp = std::make_unique<Stat>(hp);
        auto attack = std::make_shared<Attack>();
        attack->AddDetail(AttackDetail::Attack(4));
        attack->Owner = monster.get();
        monster->Attacks.push_back(attack);
        monster->SyncCurrentAttack();
        return monster;
    }

    std::shared_ptr<Item> Weapon(int slot)
    {
        auto weapon = Carry(MakeTile<Item>("Sword" + std::to_string(slot)), slot);
        weapon->ItemType = ItemType::Attack;
        weapon->Durability = std::make_unique<Stat>(3);
        return weapon;
    }
};

TEST_F(BuffCatalogueTest, PoisonHurtsBeforeEachAttackOneStackLessEachTime)
{
    RecordingViews views;
    auto monster = Goblin(4);
    monster->ApplyBuff(std::make_shared<Poison>());
    monster->ApplyBuff(std::make_shared<Poison>());
    ASSERT_EQ(monster->Buffs().Find("Poison")->Level(), 1);
    monster->OnBeforeAttack();
    EXPECT_EQ(monster->CurrentHp(), 18);
    monster->OnBeforeAttack();
    EXPECT_EQ(monster->CurrentHp(), 17);
    EXPECT_FALSE(monster->IsPoisoned());
    monster->OnBeforeAttack();
    EXPECT_EQ(monster->CurrentHp(), 17);
    const std::string cloud = std::string("fx ") + EffectsAssets::POISON + " on " + monster->Id;
    EXPECT_EQ(views.journal, (std::vector<std::string>{cloud, cloud})) << "one per sting";
}

TEST_F(BuffCatalogueTest, HealingCuresPoisonAndWounds)
{
    TheHero().ApplyBuff(std::make_shared<Poison>(3));
    TheHero().ApplyBuff(std::make_shared<Wounded>());
    TheHero().Hp->Set(10);
    HealTask::Execute(&TheHero(), 1, nullptr, "");
    EXPECT_FALSE(TheHero().IsPoisoned());
    EXPECT_FALSE(TheHero().HasBuff("Wounded"));
    EXPECT_EQ(TheHero().CurrentHp(), 11);
}

TEST_F(BuffCatalogueTest, BurnHurtsOnEveryMoveUntilSpent)
{
    auto monster = Goblin(0);
    auto burn = std::make_shared<Burn>(2);
    monster->ApplyBuff(burn);
    std::vector<int> hits;
    for (int i = 0; i < 3; ++i)
    {
        const int before = monster->CurrentHp();
        burn->OnMove(monster.get());
        hits.push_back(before - monster->CurrentHp());
    }
    EXPECT_EQ(hits, (std::vector<int>{3, 2, 1}));
    EXPECT_FALSE(monster->IsBurned());
}

// The flames show on a monster the player sees, once per move.
TEST_F(BuffCatalogueTest, BurnShowsItsFlamesOnASeenMonster)
{
    struct Shown final : View
    {
    };
    RecordingViews views;
    auto monster = Goblin(0);
    auto burn = std::make_shared<Burn>(3);
    monster->ApplyBuff(burn);
    burn->OnMove(monster.get());
    EXPECT_TRUE(views.journal.empty());

    engine::Engine engine;
    engine.Scenes().CreateObject("goblin").AddComponent<Shown>().Attach(monster.get());
    burn->OnMove(monster.get());
    EXPECT_EQ(views.journal,
              (std::vector<std::string>{std::string("fx ") + EffectsAssets::FIREBALL + " on " +
                                        monster->Id}));
    monster->GetView()->Detach();
}

TEST_F(BuffCatalogueTest, BleedRaisesTheHerosBlowsAndGrowsAfterEachRound)
{
    auto monster = Goblin(4);
    monster->ApplyBuff(std::make_shared<Bleed>());
    BeginBattle(*monster);
    EXPECT_EQ(DealDamageTask::CalculateDamageDealtAfterBuffs(TheHero(), 5), 6);
    monster->Buffs().Find("Bleed")->AfterBattleRound();
    EXPECT_EQ(DealDamageTask::CalculateDamageDealtAfterBuffs(TheHero(), 5), 7);
}

// Each growth of a bleed the player sees sounds and flares over its icon; an unseen bleed grows
// silently, and a bleed on a dead monster does not grow.
TEST_F(BuffCatalogueTest, ASeenBleedSoundsAndFlaresAsItGrows)
{
    struct Icon final : View
    {
    };
    RecordingViews views;
    auto monster = Goblin(4);
    auto bleed = std::make_shared<Bleed>();
    monster->ApplyBuff(bleed);
    BeginBattle(*monster);
    bleed->AfterBattleRound();
    EXPECT_EQ(bleed->Level(), 1);
    EXPECT_EQ(views.CountSound(Sounds::IMPACT_BLEED_INCREASES), 0) << "no icon, no sound";
    EXPECT_TRUE(views.journal.empty());

    engine::Engine engine;
    Icon& icon = engine.Scenes().CreateObject("bleed icon").AddComponent<Icon>();
    icon.Attach(bleed.get());
    bleed->AfterBattleRound();
    EXPECT_EQ(bleed->Level(), 2);
    EXPECT_EQ(views.CountSound(Sounds::IMPACT_BLEED_INCREASES), 1);
    EXPECT_EQ(views.journal,
              (std::vector<std::string>{std::string("fx ") + EffectsAssets::AttackUp +
                                        " on the icon of Bleed"}));

    monster->Hp->Set(0);
    bleed->AfterBattleRound();
    EXPECT_EQ(bleed->Level(), 2) << "a dead monster's bleed stays as it was";
    EXPECT_EQ(views.CountSound(Sounds::IMPACT_BLEED_INCREASES), 1);
    icon.Detach();
}

// A buff's icon leaves its row however the buff goes: removed by itself, or taken off by its
// unit (a cure); a buff that was never attached still hides its icon.
TEST_F(BuffCatalogueTest, ARemovedBuffsIconLeavesItsRow)
{
    RecordingViews views;
    auto monster = Goblin(4);
    auto bleed = std::make_shared<Bleed>();
    monster->ApplyBuff(bleed);
    bleed->Remove();
    EXPECT_FALSE(monster->HasBuff("Bleed"));
    EXPECT_NE(std::count(views.hiddenIcons.begin(), views.hiddenIcons.end(), "Bleed"), 0);

    views.hiddenIcons.clear();
    TheHero().ApplyBuff(std::make_shared<Poison>(3));
    TheHero().Hp->Set(10);
    HealTask::Execute(&TheHero(), 1, nullptr, "");
    EXPECT_FALSE(TheHero().IsPoisoned());
    EXPECT_NE(std::count(views.hiddenIcons.begin(), views.hiddenIcons.end(), "Poison"), 0)
        << "a cured poison's icon goes too";

    views.hiddenIcons.clear();
    Bleed loose;
    loose.Remove();
    EXPECT_EQ(views.hiddenIcons, (std::vector<std::string>{"Bleed"}));
}

TEST_F(BuffCatalogueTest, AStunCostsItsLevelPlusOneTurnsAndEndsWithTheBattle)
{
    auto monster = Goblin(4);
    monster->ApplyBuff(std::make_shared<Stunned>());
    std::vector<bool> canAttack;
    for (int turn = 0; turn < 3; ++turn)
    {
        canAttack.push_back(monster->CanAttack());
        monster->OnAfterAttack();
    }
    EXPECT_EQ(canAttack, (std::vector<bool>{false, false, true}));

    monster->ApplyBuff(std::make_shared<Stunned>());
    monster->Buffs().Find("Stunned")->AfterLeaveBattle();
    EXPECT_TRUE(monster->CanAttack());
}

TEST_F(BuffCatalogueTest, AFrozenMonstersNextBlowDealsNothing)
{
    auto monster = Goblin(4);
    monster->ApplyBuff(std::make_shared<Frozen>());
    BeginBattle(*monster);
    EXPECT_EQ(monster->CurrentAttack->ModifiedDamage(), 0);
    monster->Buffs().Find("Frozen")->OnMonsterDidAttack();
    EXPECT_FALSE(monster->IsFrozen());
    EXPECT_EQ(monster->CurrentAttack->ModifiedDamage(), 4);
}

TEST_F(BuffCatalogueTest, DisarmDropsTheWeaponsUntilAfterTheNextAttack)
{
    auto sword = Weapon(0);
    auto axe = Weapon(1);
    TheBelt().SelectTile(sword, true);
    TheBelt().SelectTile(axe, true);
    auto disarm = std::make_shared<Disarm>();
    TheHero().ApplyBuff(disarm);
    EXPECT_TRUE(TheBelt().SelectedTiles().empty());
    EXPECT_FALSE(disarm->CanTileActivate(sword.get()));
    EXPECT_TRUE(disarm->CanTileActivate(MakeTile<Item>("Shield").get()));
    EXPECT_EQ(sword->GetCantActivateReason(sword.get()), StringResource::Errors::DISARMED);
    TheHero().OnAfterAttack();
    EXPECT_TRUE(TheHero().Buffs().Empty());
}

TEST_F(BuffCatalogueTest, AWoundedHeroHoldsOneTileAtATime)
{
    auto shield = Carry(MakeTile<Item>("Shield"), 0);
    auto sword = Weapon(1);
    auto wound = std::make_shared<Wounded>();
    TheHero().ApplyBuff(wound);
    EXPECT_TRUE(wound->CanTileActivate(sword.get()));
    TheBelt().SelectTile(shield, true);
    EXPECT_FALSE(wound->CanTileActivate(sword.get()));
    EXPECT_TRUE(wound->CanTileActivate(shield.get())) << "deselecting is always allowed";
    EXPECT_EQ(wound->CantActivateReason(), StringResource::Errors::WOUNDED);
}

TEST_F(BuffCatalogueTest, AMarkRaisesTheNextDirectDamageOnly)
{
    auto monster = Goblin(4);
    auto mark = std::make_shared<Marked>();
    monster->ApplyBuff(mark);
    EXPECT_EQ(mark->ModifyDirectDamage(3), 5);
    monster->AfterDirectDamage(5);
    EXPECT_FALSE(monster->HasBuff("Marked"));
}

TEST_F(BuffCatalogueTest, RegenerationHealsPerTileUntilFull)
{
    TheHero().Hp->Set(15);
    auto regenerate = std::make_shared<Regenerate>();
    TheHero().ApplyBuff(regenerate);
    auto spawned = MakeTile("Spawned");
    std::vector<int> hp;
    for (int i = 0; i < 3; ++i)
    {
        regenerate->OnTileAddedToBoard(spawned.get());
        hp.push_back(TheHero().CurrentHp());
    }
    EXPECT_EQ(hp, (std::vector<int>{17, 19, 20}));
    EXPECT_FALSE(TheHero().HasRegeneration());
}

// The gain shows on the hero's view with the holy sound; a hero with nothing on screen is
// regenerated silently.
TEST_F(BuffCatalogueTest, RegenerationShowsOnTheHeroWhoIsSeen)
{
    struct Shown final : View
    {
    };
    RecordingViews views;
    TheHero().Hp->Set(15);
    TheHero().ApplyBuff(std::make_shared<Regenerate>());
    EXPECT_TRUE(views.journal.empty());
    EXPECT_TRUE(views.sounds.empty());

    engine::Engine engine;
    TheHero().RemoveBuff(TheHero().Buffs().Find("Regenerate").get());
    engine.Scenes().CreateObject("hero").AddComponent<Shown>().Attach(&TheHero());
    TheHero().ApplyBuff(std::make_shared<Regenerate>());
    EXPECT_EQ(views.journal, (std::vector<std::string>{std::string("fx ") +
                                                       EffectsAssets::Regenerate + " on hero"}));
    EXPECT_EQ(views.sounds, (std::vector<std::string>{Sounds::COMBAT_SPELL_HOLY_BUFF}));
    TheHero().GetView()->Detach();
}

TEST_F(BuffCatalogueTest, StealthStrengthensAndQuickensOneAttack)
{
    auto stealth = std::make_shared<StealthBuff>();
    TheHero().ApplyBuff(stealth);
    EXPECT_EQ(stealth->FlatDamageDealt(), 2);
    TheBelt().SelectTile(Weapon(0), true);
    EXPECT_EQ(stealth->FlatDamageDealt(), 3);
    EXPECT_TRUE(stealth->IsQuick());
    TheHero().OnAfterAttack();
    EXPECT_FALSE(TheHero().HasBuff("StealthBuff"));
}

TEST_F(BuffCatalogueTest, TheRangersBonusHoldsOnlyInTheBottomRow)
{
    auto middle = Goblin(4);
    auto bottom = Goblin(7);
    auto middleBonus = std::make_shared<RangerMonsterAttackBuff>();
    auto bottomBonus = std::make_shared<RangerMonsterAttackBuff>();
    middle->ApplyBuff(middleBonus);
    bottom->ApplyBuff(bottomBonus);
    EXPECT_EQ(middleBonus->FlatDamageDealt(), 0);
    EXPECT_EQ(bottomBonus->FlatDamageDealt(), 2);
}

TEST_F(BuffCatalogueTest, ASecondOneRoundChangeOnlyRaisesTheLevel)
{
    auto monster = Goblin(4);
    auto held = std::make_shared<ModifyEnemyAttackOneRound>(3);
    monster->ApplyBuff(held);
    monster->ApplyBuff(std::make_shared<ModifyEnemyAttackOneRound>(10));
    EXPECT_EQ(held->FlatDamageDealt(), 3);
    EXPECT_EQ(held->Level(), 1);
    held->OnMonsterDidAttack();
    EXPECT_TRUE(monster->Buffs().Empty());
}

TEST_F(BuffCatalogueTest, CorruptionLeavesOneCurseEffectAndHealsOnce)
{
    auto monster = Goblin(4, 3);
    auto corrupted = std::make_shared<Corrupted>();
    monster->ApplyBuff(corrupted);
    corrupted->Attach(monster.get());
    monster->ApplyBuff(std::make_shared<Corrupted>());
    const auto& effects = monster->EffectsReadOnly();
    EXPECT_EQ(std::count_if(effects.begin(), effects.end(),
                            [](const auto& effect)
                            {
                                const auto* replacement =
                                    dynamic_cast<const ReplaceDeadMonsterWithTile*>(effect.get());
                                return replacement != nullptr &&
                                       replacement->Tag() == Corrupted::REPLACEMENT_TAG;
                            }),
              1);

    struct Holding final : Task
    {
        void Play() override {}
    };
    Timeline::Instance().QueueAction(std::make_shared<Holding>());
    monster->TakeDamage(3, true);
    corrupted->AfterLeaveBattle();
    EXPECT_EQ(Timeline::Instance().QueuedEventCount<HealTask>(), 1);
}

} // namespace
} // namespace game
