#include "effects/items/attack/AddAttack.h"
#include "effects/items/belt/CanAcquireThisTile.h"
#include "effects/items/belt/CantEquipOtherItemsOfType.h"
#include "effects/items/belt/Unique.h"
#include "effects/items/usage/ActivateInBattleOnly.h"
#include "effects/items/usage/ApplyOncePerBattle.h"
#include "effects/items/usage/BlockItemActivation.h"
#include "effects/items/usage/CanActivateIf.h"
#include "effects/items/usage/CanThisTileActivateEffect.h"
#include "effects/items/usage/CantUseInBattle.h"
#include "effects/items/usage/RequireTarget.h"
#include "effects/items/usage/RequiresWeapon.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tests/content/ActionTestSupport.h"
#include "tests/content/RecordingViews.h"
#include "text/strings/Errors.h"
#include "text/strings/Yorwen.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class UsageRuleTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        TheHero().Attack = std::make_unique<Stat>(1);
        monster = Place(MonsterWithHp("Rat", 10), 4);
    }

    // Tries to select the tile as a tap does; answers the refusal, empty when it was selected.
    std::string TrySelect(const std::shared_ptr<Tile>& tile)
    {
        SelectTileInBeltTask::Execute(tile.get(), &TheBelt(), true);
        return TheBelt().IsTileSelected(tile.get()) ? std::string()
                                                    : tile->GetCantActivateReason(tile.get());
    }
    void Deselect(const std::shared_ptr<Tile>& tile)
    {
        SelectTileInBeltTask::Execute(tile.get(), &TheBelt(), false);
    }
    void StartBattle()
    {
        BeginBattle(*monster);
        Effect::NotifyOnBattleBegin(&RunProvider());
    }

    std::shared_ptr<Monster> monster;
    RecordingViews views;
};

TEST_F(UsageRuleTest, SelectionRefusalsAndTheirTexts)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<Effect> rule;
        bool inBattle;
        std::string refusal;
    };
    const std::vector<Case> cases{
        {"battle only, out of battle", std::make_shared<ActivateInBattleOnly>(), false,
         StringResource::Errors::TILE_IN_BATTLE_ONLY},
        {"battle only, in battle", std::make_shared<ActivateInBattleOnly>(), true, ""},
        {"not in battle, in battle", std::make_shared<CantUseInBattle>(), true,
         StringResource::Errors::CANT_USE_IN_BATTLE},
        {"not in battle, out of battle", std::make_shared<CantUseInBattle>(), false, ""},
        {"needs a weapon", std::make_shared<RequiresWeapon>(), false,
         StringResource::Errors::ABILITY_REQUIRES_WEAPON},
        {"needs a target", std::make_shared<RequireTarget>(), false,
         StringResource::Errors::NO_VALID_TARGETS},
        {"a failing check",
         std::make_shared<CanActivateIf>(std::make_shared<SettableFlag>(false))
             ->OnFailShowError("Not now"),
         false, "Not now"},
        {"a passing check", std::make_shared<CanActivateIf>(std::make_shared<SettableFlag>(true)),
         false, ""},
        {"an own condition",
         std::make_shared<CanThisTileActivateEffect>(std::make_shared<SettableFlag>(false),
                                                     "Too tired"),
         false, "Too tired"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.inBattle)
        {
            StartBattle();
        }
        auto ability = Carry(AbilityWith("Trick", {c.rule}), 0);
        EXPECT_EQ(TrySelect(ability), c.refusal);
        Deselect(ability);
        TheBelt().SetTileAt(0, nullptr);
        Dungeon().Battle.reset();
    }
}

TEST_F(UsageRuleTest, AWeaponAbilityIsPutAwayWithItsWeapon)
{
    auto weapon = Carry(ItemWith("Sword", ItemType::Attack, {std::make_shared<AddAttack>(1)}), 0);
    auto ability = Carry(AbilityWith("Slash", {std::make_shared<RequiresWeapon>()}), 1);
    EXPECT_EQ(TrySelect(weapon), "");
    EXPECT_EQ(TrySelect(ability), "");
    Deselect(weapon);
    EXPECT_FALSE(TheBelt().IsTileSelected(ability.get()));

    CurrentRun::ClearDungeonState();
    EXPECT_TRUE(RequiresWeapon().IsConditionMet());
}

TEST_F(UsageRuleTest, ABlockingTileInTheBeltRefusesItemsOfItsTypes)
{
    Carry(AbilityWith("Sling", {std::make_shared<BlockItemActivation>(
                                   std::vector<ItemType>{ItemType::Attack})}),
          0);
    auto weapon = Carry(ItemWith("Sword", ItemType::Attack, {}), 1);
    auto armor = Carry(ItemWith("Vest", ItemType::Armor, {}), 2);
    EXPECT_EQ(TrySelect(weapon), StringResource::Yorwen::ThatWeaponCantBeEquippedRightNow);
    EXPECT_EQ(TrySelect(armor), "");
}

TEST_F(UsageRuleTest, AWeaponImmuneMonsterPutsWeaponsAwayAndRefusesThemAllBattle)
{
    monster->Specials.push_back(std::make_shared<CantEquipOtherItemsOfType>(ItemType::Attack));
    auto weapon = Carry(ItemWith("Sword", ItemType::Attack, {}), 0);
    auto armor = Carry(ItemWith("Vest", ItemType::Armor, {}), 1);
    EXPECT_EQ(TrySelect(weapon), "");
    StartBattle();
    EXPECT_FALSE(TheBelt().IsTileSelected(weapon.get()));
    EXPECT_EQ(TrySelect(weapon), StringResource::Errors::WEAPON_IMMUNE);
    EXPECT_EQ(TrySelect(armor), "");
}

TEST_F(UsageRuleTest, SelectingAnArmourBanPutsOtherArmourAway)
{
    auto vest = Carry(ItemWith("Vest", ItemType::Armor, {}), 0);
    auto shield = Carry(ItemWith("Shield", ItemType::Armor,
                                 {std::make_shared<CantEquipOtherItemsOfType>(ItemType::Armor)}),
                        1);
    EXPECT_EQ(TrySelect(vest), "");
    EXPECT_EQ(TrySelect(shield), "");
    EXPECT_FALSE(TheBelt().IsTileSelected(vest.get()));
    EXPECT_EQ(TrySelect(vest), StringResource::Errors::ARMOR_CANT_ACTIVATE);
}

TEST_F(UsageRuleTest, OncePerBattleCountsAStayThroughAnExchange)
{
    StartBattle();
    auto once = std::make_shared<ApplyOncePerBattle>();
    auto ability = Carry(AbilityWith("Rally", {once}), 0);
    EXPECT_EQ(TrySelect(ability), "");
    once->OnAfterAttackPhase();
    EXPECT_FALSE(TheBelt().IsTileSelected(ability.get()));
    EXPECT_TRUE(Dungeon().Battle->HasHeroAttackedAtLeastOnce);
    EXPECT_EQ(TrySelect(ability), StringResource::Errors::ONCE_PER_BATTLE_ABILITY);
    once->OnBattleEnd();
    once->OnBattleBegin();
    EXPECT_EQ(TrySelect(ability), "");
}

TEST_F(UsageRuleTest, ABattleStartPutsAwayTilesThatCannotBeUsedInIt)
{
    auto ability = Carry(AbilityWith("Map", {std::make_shared<CantUseInBattle>()}), 0);
    EXPECT_EQ(TrySelect(ability), "");
    StartBattle();
    EXPECT_FALSE(TheBelt().IsTileSelected(ability.get()));
}

TEST_F(UsageRuleTest, AcquireRefusalsNameTheirOwnReasonBeforeTheGold)
{
    Dungeon().Gold = 10;
    Carry(ItemWith("Amulet", ItemType::Other, {std::make_shared<Unique>()}), 0);
    auto second = Place(ItemWith("Amulet", ItemType::Other, {std::make_shared<Unique>()}), 1);
    EXPECT_FALSE(second->CanAcquire());
    EXPECT_EQ(second->CantAcquireReason(), StringResource::Errors::Unique);

    auto other = Place(ItemWith("Ring", ItemType::Other, {std::make_shared<Unique>()}), 2);
    EXPECT_TRUE(other->CanAcquire());

    auto locked = Place(ItemWith("Chest", ItemType::Other,
                                 {std::make_shared<CanAcquireThisTile>(
                                     std::make_shared<SettableFlag>(false), "Locked")}),
                        3);
    EXPECT_FALSE(locked->CanAcquire());
    EXPECT_EQ(locked->CantAcquireReason(), "Locked");
    EXPECT_FALSE(CanAcquireThisTile().CanAcquire());
}

} // namespace
} // namespace game::testing
