#include "effects/abilities/monsters/Harpy.h"
#include "effects/abilities/monsters/Ironbark.h"
#include "effects/abilities/monsters/OnMoveToBottomRowAction.h"
#include "effects/abilities/monsters/Stealth.h"
#include "effects/abilities/monsters/WeaponImmune.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "tests/monsters/MonsterFixture.h"
#include "tests/monsters/TraitRecorders.h"
#include "text/strings/Errors.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// Traits no common monster carries, and the state the carried ones keep in a save.
class LooseTraitsTest : public MonsterFixture
{
protected:
    Installed<MonsterTraitViews, TraitViewRecorder> views;
};

TEST_F(LooseTraitsTest, AWeaponImmuneMonsterRefusesWeaponsForTheWholeBattle)
{
    Place("Skeleton", 0);
    auto monster = Place("Peasant", 4);
    monster->AddSpecial(std::make_shared<WeaponImmune>());
    auto weapon = Hold(ItemType::Attack, 0, false);
    auto armor = Hold(ItemType::Armor, 1, false);
    EnterBattle(*monster);
    EXPECT_FALSE(weapon->CanTileActivate());
    EXPECT_EQ(weapon->GetCantActivateReason(nullptr), StringResource::Errors::WEAPON_IMMUNE);
    EXPECT_TRUE(armor->CanTileActivate());
    Fight(*monster);
    EXPECT_FALSE(weapon->CanTileActivate()) << "striking does not lift it";
}

TEST_F(LooseTraitsTest, IronbarkSetsTheArmourOfAMonsterJoiningTheDungeon)
{
    auto monster = Place("AncientSkeleton", 4);
    monster->AddEffect(std::make_shared<Ironbark>(7));
    Effect::NotifyOnAddedToDungeon(monster.get());
    EXPECT_EQ(monster->Armor, 7) << "set, not added to its own 2";
}

TEST_F(LooseTraitsTest, ABottomRowRuleKeepsItsTileFromTapsUntilTheBoardHasSettled)
{
    auto storm = MakeTile<Item>("Storm");
    storm->AddEffect(std::make_shared<OnMoveToBottomRowAction>());
    RunFixture::Place(storm, 1);
    Place("Skeleton", 0);
    auto gobloid = Place("Gobloid", 7);
    Kill(*gobloid);
    const std::vector<std::string> expected{"clicks off Storm", "clicks on Storm"};
    EXPECT_EQ(views->shown, expected);
}

TEST_F(LooseTraitsTest, ABottomRowRuleActsOnceUntilItsTileSpawnsAgain)
{
    int arrivals = 0;
    auto rule = std::make_shared<OnMoveToBottomRowAction>();
    rule->SetAction([&arrivals](Tile*) { ++arrivals; });
    auto storm = MakeTile<Item>("Storm");
    storm->AddEffect(rule);
    const auto fall = [&]
    {
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        RunFixture::Place(storm, 2);
        TheBoard().SettleGravity();
    };
    fall();
    fall();
    EXPECT_EQ(arrivals, 1);
    rule->OnThisTileSpawned();
    fall();
    EXPECT_EQ(arrivals, 2);
}

template <class Rule> std::shared_ptr<Effect> SavedAndLoaded(std::shared_ptr<Rule> rule)
{
    std::shared_ptr<Effect> saved = rule;
    const std::string text = engine::ToJsonText(saved);
    std::shared_ptr<Effect> loaded;
    engine::FromJsonText(text, loaded);
    return loaded;
}

TEST_F(LooseTraitsTest, RevealedStealthAndASpentSwoopStaySoInASave)
{
    auto stealth = std::make_shared<Stealth>();
    stealth->OnAfterMonsterAttackResolved(nullptr);
    const auto loadedStealth = SavedAndLoaded(stealth);
    ASSERT_NE(loadedStealth, nullptr);
    EXPECT_TRUE(loadedStealth->IsTargetable());

    auto punk = Place("Harpy", 4);
    Dungeon().DungeonDeck.AddCard(MakeTile<Item>("Loot"));
    TheBoard().SettleGravity();
    auto* swooped = dynamic_cast<Harpy*>(punk->EffectsReadOnly().at(0).get());
    ASSERT_NE(swooped, nullptr);
    ASSERT_TRUE(swooped->IsTriggered());
    const auto loadedHarpy =
        SavedAndLoaded(std::static_pointer_cast<Harpy>(punk->EffectsReadOnly().at(0)));
    ASSERT_NE(dynamic_cast<Harpy*>(loadedHarpy.get()), nullptr);
    EXPECT_TRUE(dynamic_cast<Harpy&>(*loadedHarpy).IsTriggered());
    Settle();
}

} // namespace
} // namespace game::testing
