#include "audio/Sounds.h"
#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/base/providers/Hero.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/damage/ApplyDamageTo.h"
#include "effects/items/damage/SelfDamage.h"
#include "effects/items/damage/SetCurrentEnemyAttackDamage.h"
#include "effects/items/damage/SetEnemyAttack.h"
#include "effects/items/healing/Lifesteal.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "presenters/BattleScene.h"
#include "rules/ActiveHeroManager.h"
#include "tasks/AttackEnemyTask.h"
#include "tests/content/ActionTestSupport.h"
#include "tests/content/RecordingViews.h"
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

std::shared_ptr<Attack> MakeAttack(std::vector<std::shared_ptr<AttackDetail>> details)
{
    auto attack = std::make_shared<Attack>();
    attack->SetName("Strike");
    for (auto& detail : details)
    {
        attack->AddDetail(std::move(detail));
    }
    return attack;
}

// A battle against an ogre whose attacks deal 3 (with 2 armour), then 5, then 3 again.
class BattleDamageEffectTest : public SteppedRunFixture
{
protected:
    void SetUp() override
    {
        SteppedRunFixture::SetUp();
        TheHero().Attack = std::make_unique<Stat>(1);
        TheHero().Hp = std::make_unique<Stat>(10, 20);
        ogre = Place(MonsterWithHp("Ogre", 50), 4);
        ogre->Attacks = {MakeAttack({AttackDetail::Attack(3), AttackDetail::AddArmor(2)}),
                         MakeAttack({AttackDetail::Attack(5)})};
        for (const auto& attack : ogre->Attacks)
        {
            attack->Owner = ogre.get();
        }
        ogre->SyncCurrentAttack();
        BeginBattle(*ogre);
    }

    void TearDown() override
    {
        BattleScene::Close();
        SteppedRunFixture::TearDown();
    }

    // One press of the fight button.
    void Exchange()
    {
        Timeline::Instance().QueueAction(std::make_shared<AttackEnemyTask>(
            &TheHero(), ogre.get(), &TheBelt(), &GlobalProvider::Provider(), false));
        Settle();
    }

    std::vector<int> CurrentDamageParts() const
    {
        std::vector<int> parts;
        for (const auto& detail : ogre->CurrentAttack->Details)
        {
            if (detail->Type == AttackDetail::DetailType::Damage)
            {
                parts.push_back(detail->GetDamage());
            }
        }
        return parts;
    }

    int HeroHp() { return TheHero().CurrentHp(); }

    std::shared_ptr<Monster> ogre;
    RecordingViews views;
};

TEST_F(BattleDamageEffectTest, ASelectedSelfDamageTileHurtsTheHeroAfterEachOfHisAttacks)
{
    struct Case
    {
        const char* name;
        bool isSelected;
        int hpAfter;
    };
    const std::vector<Case> cases{
        {"selected", true, 10 - 2 - 3},
        {"carried but not selected", false, 10 - 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TheHero().Hp->Set(10);
        ogre->AttackIndex = 0;
        ogre->SyncCurrentAttack();
        auto axe = Carry(ItemWith("Axe", ItemType::Attack, {std::make_shared<SelfDamage>(2)}), 0);
        TheBelt().SelectTile(axe, c.isSelected);
        Exchange();
        EXPECT_EQ(HeroHp(), c.hpAfter);
        TheBelt().SelectTile(axe, false);
        TheBelt().SetTileAt(0, nullptr);
    }
}

TEST_F(BattleDamageEffectTest, AppliedSelfDamageHurtsTheUnitNowFightingThroughBlockAndCanKill)
{
    auto shield = Carry(ItemWith("Shield", ItemType::Armor, {std::make_shared<AddBlock>(5)}), 1);
    TheBelt().SelectTile(shield, true);
    auto price = std::make_shared<SelfDamage>(3);
    auto ritual = AbilityWith("Ritual", {price});

    price->Apply();
    EXPECT_EQ(HeroHp(), 7);
    EXPECT_EQ(std::count(views.sounds.begin(), views.sounds.end(), Sounds::COMBAT_SELF_DAMAGE), 1);

    auto wolf = Carry(MakeTile<Minion>("Wolf"), 2);
    wolf->Hp = std::make_unique<Stat>(6);
    ActiveHeroManager::Instance().ActiveUnit = wolf.get();
    price->Apply();
    EXPECT_EQ(wolf->CurrentHp(), 3);
    EXPECT_EQ(HeroHp(), 7);

    ActiveHeroManager::Instance().ActiveUnit = nullptr;
    TheHero().Hp->Set(3);
    price->Apply();
    EXPECT_EQ(HeroHp(), 0);
    EXPECT_TRUE(TheHero().IsDeathProcessed());
}

TEST_F(BattleDamageEffectTest, LifestealHealsAfterTheHerosAttackFromAPerkOrASelectedTile)
{
    struct Case
    {
        const char* name;
        bool asPerk;
        bool isSelected;
        int hpAfter;
    };
    const std::vector<Case> cases{
        {"a perk", true, false, 10 + 2 - 3},
        {"a selected belt tile", false, true, 10 + 2 - 3},
        {"a belt tile left unselected", false, false, 10 - 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TheHero().Hp->Set(10);
        ogre->AttackIndex = 0;
        ogre->SyncCurrentAttack();
        auto amount = std::make_shared<SettableNumber>(2);
        auto lifesteal = std::make_shared<Lifesteal>(amount);
        std::shared_ptr<Item> fang;
        if (c.asPerk)
        {
            GivePerk(lifesteal);
        }
        else
        {
            fang = Carry(ItemWith("Fang", ItemType::Attack, {lifesteal}), 0);
            TheBelt().SelectTile(fang, c.isSelected);
        }
        Exchange();
        EXPECT_EQ(HeroHp(), c.hpAfter);
        EXPECT_EQ(lifesteal->GetAmount(), 2);
        TheHero().Perks.clear();
        if (fang != nullptr)
        {
            TheBelt().SelectTile(fang, false);
            TheBelt().SetTileAt(0, nullptr);
        }
    }
}

TEST_F(BattleDamageEffectTest, ASetDamageReplacesOnlyTheDamageOfTheComingAttack)
{
    auto spell = std::make_shared<SetCurrentEnemyAttackDamage>(1);
    auto enfeeble = AbilityWith("Enfeeble", {spell});
    const std::shared_ptr<AttackDetail> armour = ogre->CurrentAttack->Details[1];
    spell->Apply();
    EXPECT_EQ(CurrentDamageParts(), std::vector<int>{1});
    EXPECT_EQ(ogre->CurrentAttack->Details[1], armour);
    EXPECT_EQ(ogre->Attacks[0]->Damage(), 3);

    Exchange();
    EXPECT_EQ(HeroHp(), 9);
    EXPECT_EQ(CurrentDamageParts(), std::vector<int>{5});
}

TEST_F(BattleDamageEffectTest, AnAttackChangeLastsUntilTheMonsterHasAttacked)
{
    auto spell = std::make_shared<SetEnemyAttack>(2);
    auto taunt = AbilityWith("Taunt", {spell});
    spell->Apply();
    EXPECT_EQ(CurrentDamageParts(), std::vector<int>{5});
    Exchange();
    EXPECT_EQ(HeroHp(), 5);
    Exchange();
    EXPECT_EQ(HeroHp(), 0);
    EXPECT_TRUE(TheHero().IsDeathProcessed());
}

TEST_F(BattleDamageEffectTest, AttackChangesDoNothingOutsideABattle)
{
    Dungeon().Battle.reset();
    const std::shared_ptr<Attack> before = ogre->CurrentAttack;
    auto set = std::make_shared<SetCurrentEnemyAttackDamage>(1);
    auto raise = std::make_shared<SetEnemyAttack>(2);
    auto scroll = AbilityWith("Scroll", {set, raise});
    scroll->ApplyEffects();
    EXPECT_EQ(ogre->CurrentAttack, before);
    EXPECT_FALSE(ogre->HasBuff("ModifyEnemyAttackOneRound"));
}

TEST_F(BattleDamageEffectTest, DamageToANamedUnitIsBlockedLikeABlow)
{
    struct Case
    {
        const char* name;
        int block;
        int hpBefore;
        int hpAfter;
        bool dies;
    };
    const std::vector<Case> cases{
        {"unblocked", 0, 10, 9, false},
        {"blocked", 1, 10, 10, false},
        {"the last hit point", 0, 1, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TheHero().Hp->Set(c.hpBefore);
        auto shield =
            Carry(ItemWith("Shield", ItemType::Armor, {std::make_shared<AddBlock>(c.block)}), 1);
        TheBelt().SelectTile(shield, true);
        auto thorn = ItemWith("Thorn", ItemType::Attack, {});
        auto hurt =
            std::make_shared<ApplyDamageTo>(std::make_shared<ValueProvider::Hero>(thorn.get()), 1);
        thorn->AddEffect(hurt);
        hurt->Apply();
        EXPECT_EQ(HeroHp(), c.hpAfter);
        EXPECT_EQ(TheHero().IsDeathProcessed(), c.dies);
        TheBelt().SelectTile(shield, false);
    }
}

} // namespace
} // namespace game::testing
