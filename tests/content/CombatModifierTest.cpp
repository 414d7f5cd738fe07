#include "effects/items/attack/AddAttack.h"
#include "effects/items/attack/AddAttackToTarget.h"
#include "effects/items/attack/AddAttackToThisTile.h"
#include "effects/items/attack/BaseAttackModifier.h"
#include "effects/items/attack/PassiveBaseAttackIncrease.h"
#include "effects/items/attack/Quick.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/block/ApplyBlockToThisTile.h"
#include "effects/items/damage/AddDamageToAttack.h"
#include "effects/items/damage/AddPassiveDamage.h"
#include "effects/items/damage/AddThorns.h"
#include "effects/items/damage/ApplyToIncreaseTileDamage.h"
#include "effects/items/status/AddEffectToTarget.h"
#include "effects/items/usage/Untargetable.h"
#include "model/Belt.h"
#include "model/Hero.h"
#include "rules/BattleCalculator.h"
#include "rules/HeroUtil.h"
#include "tests/content/ActionTestSupport.h"
#include "tests/content/RecordingViews.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class CombatModifierTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        TheHero().Attack = std::make_unique<Stat>(1);
        monster = Place(MonsterWithHp("Rat", 10), 4);
    }

    int HeroBlow()
    {
        return BattleCalculator::CalculateDamageDoneByHero(&TheHero(), monster.get(), &TheBelt());
    }
    int HeroBlock() { return HeroUtil::EquippedArmorAmount(&RunProvider()); }

    std::shared_ptr<Monster> monster;
    RecordingViews views;
};

TEST_F(CombatModifierTest, TheHerosBlowSumsTheSelectedTilesAndThePassiveOnes)
{
    struct Case
    {
        const char* name;
        std::vector<std::shared_ptr<Effect>> effects;
        bool isSelected;
        int blow;
    };
    const std::vector<Case> cases{
        {"two attacks selected",
         {std::make_shared<AddAttack>(3), std::make_shared<AddAttack>(2)},
         true,
         6},
        {"two attacks not selected",
         {std::make_shared<AddAttack>(3), std::make_shared<AddAttack>(2)},
         false,
         1},
        {"a flat bonus selected", {std::make_shared<AddDamageToAttack>(4)}, true, 5},
        {"a passive raise counts unselected",
         {std::make_shared<PassiveBaseAttackIncrease>(2)},
         false,
         3},
        {"a passive raise and an attack",
         {std::make_shared<PassiveBaseAttackIncrease>(2), std::make_shared<AddAttack>(3)},
         true,
         6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto weapon = MakeTile<Item>("Sword");
        weapon->ItemType = ItemType::Attack;
        for (const auto& effect : c.effects)
        {
            weapon->AddEffect(effect);
        }
        Carry(weapon, 0);
        TheBelt().SelectTile(weapon, c.isSelected);
        EXPECT_EQ(HeroBlow(), c.blow);
        TheBelt().SelectTile(weapon, false);
        TheBelt().SetTileAt(0, nullptr);
    }
}

TEST_F(CombatModifierTest, AWeaponPrintsTheSumOfItsAttacks)
{
    auto weapon = ItemWith("Sword", ItemType::Attack,
                           {std::make_shared<AddAttack>(3), std::make_shared<AddAttack>(2)});
    EXPECT_EQ(weapon->DamageAmount(), 5);
    EXPECT_EQ(weapon->EffectsReadOnly()[0]->PrimaryAttributeString(), "3");
}

TEST_F(CombatModifierTest, BoardTilesAndPerksAddToTheBlow)
{
    Place(MakeTile<Tile>("Banner"), 0)->AddEffect(std::make_shared<AddPassiveDamage>(2));
    GivePerk(std::make_shared<BaseAttackModifier>(3));
    EXPECT_EQ(HeroBlow(), 6);
}

TEST_F(CombatModifierTest, AnAttackOnAProviderFollowsItButAGraftKeepsTheValueOfItsMoment)
{
    auto number = std::make_shared<SettableNumber>(2);
    auto weapon =
        Carry(ItemWith("Sword", ItemType::Attack, {std::make_shared<AddAttack>(number)}), 0);
    TheBelt().SelectTile(weapon, true);
    EXPECT_EQ(HeroBlow(), 3);
    number->value = 5;
    EXPECT_EQ(HeroBlow(), 6);

    auto graft = std::make_shared<AddAttackToThisTile>(number);
    auto grown = Carry(ItemWith("Club", ItemType::Attack, {graft}), 1);
    graft->Apply();
    number->value = 0;
    TheBelt().SelectTile(weapon, false);
    TheBelt().SelectTile(grown, true);
    EXPECT_EQ(HeroBlow(), 6);
    EXPECT_EQ(grown->EffectsReadOnly().front()->DamageAmount(), 5);
}

TEST_F(CombatModifierTest, GraftedBlockAddsUpAndTheNewestComesFirst)
{
    auto graft = std::make_shared<ApplyBlockToThisTile>(2);
    auto armor =
        Carry(ItemWith("Vest", ItemType::Armor, {std::make_shared<AddBlock>(1), graft}), 0);
    graft->Apply();
    graft->Apply();
    TheBelt().SelectTile(armor, true);
    EXPECT_EQ(HeroBlock(), 5);
    EXPECT_EQ(armor->EffectsReadOnly().size(), 4u);
    EXPECT_EQ(armor->EffectsReadOnly().front()->NumericRepresentation(), "2");
    TheBelt().SelectTile(armor, false);
    EXPECT_EQ(HeroBlock(), 0);
}

TEST_F(CombatModifierTest, GraftsOntoOtherTilesAndOntoItself)
{
    auto sword = ItemWith("Sword", ItemType::Attack, {});
    AddAttackToTarget(2).Apply(sword.get());
    EXPECT_EQ(sword->DamageAmount(), 2);

    auto growing = std::make_shared<ApplyToIncreaseTileDamage>(1);
    auto club = ItemWith("Club", ItemType::Attack, {growing});
    growing->Apply();
    growing->Apply();
    EXPECT_EQ(club->DamageAmount(), 2);
    EXPECT_EQ(views.journal,
              (std::vector<std::string>{"fx attack-up on Club", "fx attack-up on Club"}));

    auto thorny = std::make_shared<AddThorns>(1);
    auto vest = Carry(ItemWith("Vest", ItemType::Armor, {thorny}), 0);
    thorny->Apply();
    thorny->Apply();
    TheBelt().SelectTile(vest, true);
    EXPECT_EQ(TheHero().GetThornsAmount(), 2);
}

TEST_F(CombatModifierTest, EachTargetGetsItsOwnCopyOfTheTemplate)
{
    auto templateBlock = std::make_shared<AddBlock>(1);
    AddEffectToTarget graft(templateBlock);
    auto first = ItemWith("Vest", ItemType::Armor, {});
    auto second = ItemWith("Cap", ItemType::Armor, {});
    graft.Apply(first.get());
    graft.Apply(second.get());
    ASSERT_EQ(first->EffectsReadOnly().size(), 1u);
    ASSERT_EQ(second->EffectsReadOnly().size(), 1u);
    auto& firstCopy = static_cast<AddBlock&>(*first->EffectsReadOnly()[0]);
    firstCopy.UpdateBlockAmount(4);
    EXPECT_EQ(first->BlockAdded(), 5);
    EXPECT_EQ(second->BlockAdded(), 1);
    EXPECT_EQ(templateBlock->BlockAdded(), 1);
    EXPECT_EQ(templateBlock->GetTile(), nullptr);
}

TEST_F(CombatModifierTest, QuickArmourWorksFromTheBeltAndAQuickWeaponOnlyWhenSelected)
{
    auto weapon = Carry(ItemWith("Rapier", ItemType::Attack, {std::make_shared<Quick>()}), 0);
    EXPECT_FALSE(HeroUtil::IsQuick(&RunProvider()));
    TheBelt().SelectTile(weapon, true);
    EXPECT_TRUE(HeroUtil::IsQuick(&RunProvider()));
    TheBelt().SelectTile(weapon, false);
    Carry(ItemWith("Boots", ItemType::Armor, {std::make_shared<Quick>()}), 1);
    EXPECT_TRUE(HeroUtil::IsQuick(&RunProvider()));
}

TEST_F(CombatModifierTest, SelectingBlockRefreshesTheHeroOnlyWhileHeFights)
{
    int syncs = 0;
    [[maybe_unused]] const auto token = TheHero().SyncRequested.Subscribe([&] { ++syncs; });
    auto block = std::make_shared<AddBlock>(2);
    Carry(ItemWith("Vest", ItemType::Armor, {block}), 0);
    block->OnActivate();
    block->OnDeactivate();
    EXPECT_EQ(syncs, 2);
}

TEST_F(CombatModifierTest, AnUntargetableTileCannotBeTargetedWhateverElseItCarries)
{
    auto tile = ItemWith("Cloak", ItemType::Armor,
                         {std::make_shared<AddBlock>(1), std::make_shared<Untargetable>()});
    EXPECT_FALSE(tile->CanBeTargeted());
}

} // namespace
} // namespace game::testing
