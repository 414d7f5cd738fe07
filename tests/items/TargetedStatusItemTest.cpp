/*
 * Checks items that change a monster's state instead of simply wounding it: poison, stun, sleep,
 * and turning it into another monster. It also covers what some of them do on being taken into the
 * belt or when a potion is taken. Items are either put straight into the belt with CarryNew or
 * taken from the board through the real task, which the tests about taking depend on. Tests that
 * need a battle call Fight before using the item.
 */
#include "audio/Sounds.h"
#include "core/Stat.h"
#include "core/View.h"
#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/Item.h"
#include "model/buffs/Frozen.h"
#include "rules/HeroUtil.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tests/items/ItemFixture.h"
#include "text/strings/Errors.h"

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

// A tile view that reads its model's name on every sync, as a board sync does.
class NameReadingView final : public View
{
public:
    // The name is refreshed here and nowhere else, so a test has to sync before it trusts the
    // shown text. With no model, or one that is not a tile, the text becomes empty.
    void Sync() override
    {
        const auto* tile = dynamic_cast<const Tile*>(Data());
        shown = tile != nullptr ? tile->Id : std::string();
    }
    std::string shown;
};

class TargetedStatusItemTest : public ItemFixture
{
protected:
    // Takes the board tile into the belt the ordinary way, free of charge.
    void TakeFromBoard(const std::shared_ptr<Tile>& tile)
    {
        // The task may leave work behind, so Settle follows before a test looks at the result.
        AddTileToBeltFromBoardTask::Execute(tile, true, nullptr);
        Settle();
    }
};

// Level 1 is a poison two deep, as levels count from 0. The shot leaves the gun at 2; the Sword is
// no potion and changes nothing, the first potion brings it to 3, and the next one takes it no
// higher.
TEST_F(TargetedStatusItemTest, TheDartGunPoisonsTwoDeepAndRegainsAUseForEachPotionTaken)
{
    auto rat = MonsterAt("Ogre", 1);
    auto gun = CarryNew("DartGun", 0);
    Use(*gun, *rat);
    ASSERT_TRUE(rat->IsPoisoned());
    EXPECT_EQ(rat->Buffs().Find("Poison")->Level(), 1);
    EXPECT_EQ(Durability(*gun), 2);

    TakeFromBoard(PlaceNew("Sword", 3));
    EXPECT_EQ(Durability(*gun), 2);
    TakeFromBoard(PlaceNew("MinorHealth", 4));
    EXPECT_EQ(Durability(*gun), 3);
    // A belt slot is cleared to leave room for the last potion.
    TheBelt().SetTileAt(1, nullptr);
    TakeFromBoard(PlaceNew("HealthPotion", 5));
    EXPECT_EQ(Durability(*gun), 3);
}

TEST_F(TargetedStatusItemTest, ADartGunOnTheBoardGainsNothingFromPotions)
{
    auto gun = PlaceNew("DartGun", 0);
    // The gun is set to a single use so that a gain would show; at full durability the test would
    // prove nothing.
    gun->AsItem()->Durability->Set(1);
    TakeFromBoard(PlaceNew("MinorHealth", 4));
    EXPECT_EQ(Durability(*gun), 1);
}

// The target in cell 4 shares its row with 3 and 5, and all three get poison of level 0, the
// weakest. The Ogre in cell 1 is right above the target and still untouched, so the vial goes by
// row and not by nearness.
TEST_F(TargetedStatusItemTest, ThePoisonVialPoisonsTheTargetsRowAndNoOther)
{
    auto left = MonsterAt("Ogre", 3);
    auto target = MonsterAt("Ogre", 4);
    auto right = MonsterAt("Ogre", 5);
    auto above = MonsterAt("Ogre", 1);
    auto vial = CarryNew("PoisonPotion", 0);

    Use(*vial, *target);

    for (const auto& monster : {left, target, right})
    {
        ASSERT_TRUE(monster->IsPoisoned());
        EXPECT_EQ(monster->Buffs().Find("Poison")->Level(), 0);
    }
    EXPECT_FALSE(above->IsPoisoned());
}

// Three states are tried in turn. Outside battle the item is refused outright. Against the Ogre in
// cell 3 it is refused because of the Rat in cell 5, although the cell between them is empty, so
// the whole row counts. Against the Ogre alone in the top row it works and stuns that one only.
TEST_F(TargetedStatusItemTest, TheBlackjackStunsOnlyAMonsterAloneInItsRowAndOnlyInBattle)
{
    auto lone = MonsterAt("Ogre", 1);
    auto crowded = MonsterAt("Ogre", 3);
    MonsterAt("Rat", 5);
    auto blackjack = CarryNew("Blackjack", 0);

    Select(*blackjack);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::TILE_IN_BATTLE_ONLY));

    toasts.clear();
    Fight(*crowded);
    Select(*blackjack);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::NO_ADJACENT_ENEMIES));

    toasts.clear();
    Fight(*lone);
    Use(*blackjack, *lone);
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_TRUE(lone->IsStunned());
    EXPECT_FALSE(crowded->IsStunned());
}

// Stealth comes from taking the item, not from using it: there is no Fight and no Use here.
TEST_F(TargetedStatusItemTest, TakingTheBlackjackHidesTheHeroEvenOutsideBattle)
{
    MonsterAt("Ogre", 1);
    EXPECT_FALSE(HeroUtil::HasStealth(&TheHero()));
    TakeFromBoard(PlaceNew("Blackjack", 4));
    EXPECT_TRUE(HeroUtil::HasStealth(&TheHero()));
}

// The action about to be played is replaced by one that does nothing and deals 0, while the list
// of attacks and the position in it stay as they were.
TEST_F(TargetedStatusItemTest, TheTranquilizerPutsTheCurrentActionToSleepAndKeepsTheAttackList)
{
    auto ogre = MonsterAt("Ogre", 4);
    auto tranquilizer = CarryNew("Tranquilizer", 0);
    Fight(*ogre);
    // This copies the list but not the attacks in it, so the comparison below shows that the same
    // entries are still there in the same order.
    const auto attacks = ogre->Attacks;

    Use(*tranquilizer, *ogre);

    ASSERT_NE(ogre->CurrentAttack, nullptr);
    EXPECT_TRUE(ogre->CurrentAttack->IsNoop());
    EXPECT_EQ(ogre->CurrentAttack->Damage(), 0);
    EXPECT_EQ(ogre->Attacks, attacks);
    EXPECT_EQ(ogre->AttackIndex, 0);
    EXPECT_EQ(views.CountSound(Sounds::TRANQUILIZER), 1);
}

// Both conditions are tested by a monster that fails just one of them: the boss is frozen but not
// ordinary, the Rat is ordinary but not frozen.
TEST_F(TargetedStatusItemTest, TheFrostbiteCharmOffersOnlyFrozenOrdinaryMonsters)
{
    auto frozen = MonsterAt("Ogre", 1);
    frozen->ApplyBuff(std::make_shared<Frozen>());
    auto frozenBoss = MonsterAt("Boss", 2);
    frozenBoss->ApplyBuff(std::make_shared<Frozen>());
    MonsterAt("Rat", 3);
    auto charm = CarryNew("FrostbiteCharm", 0);

    Select(*charm);

    EXPECT_THAT(support->offered, ElementsAre("Ogre"));
}

// The change happens in the middle of a battle, so the battle, the board's selection and the cell
// must all point to the new monster. The Skeleton starts afresh with its own 4 hit points, no
// buffs and its first attack.
TEST_F(TargetedStatusItemTest, AFrozenMonsterTurnedIntoASkeletonIsFoughtAsTheSkeletonAtOnce)
{
    auto ogre = MonsterAt("Ogre", 4);
    ogre->ApplyBuff(std::make_shared<Frozen>());
    // With 3 hit points the Ogre can be told from the Skeleton's 4, and an unchanged 3 at the end
    // shows that it was not killed.
    ogre->Hp->Set(3);
    auto charm = CarryNew("FrostbiteCharm", 0);
    Fight(*ogre);

    Use(*charm, *ogre);

    const auto cell = TheBoard().Tiles[4];
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Id, "Skeleton");
    Monster* skeleton = cell->AsMonster();
    EXPECT_EQ(Dungeon().Battle->Monster, skeleton);
    EXPECT_EQ(TheBoard().SelectedTile, skeleton);
    EXPECT_TRUE(skeleton->SafeBuffList().empty());
    EXPECT_EQ(skeleton->CurrentHp(), 4);
    ASSERT_NE(skeleton->CurrentAttack, nullptr);
    EXPECT_EQ(skeleton->CurrentAttack, skeleton->Attacks.front());
    // The monster was not killed: it simply left, with every buff gone.
    EXPECT_TRUE(ogre->SafeBuffList().empty());
    EXPECT_EQ(ogre->CurrentHp(), 3);
}

// The charm keeps the monster's figure for the skeleton: the view shows the skeleton from then
// on, and nothing of the monster, which is gone once the board lets it go (the next sync read it
// from freed memory).
TEST_F(TargetedStatusItemTest, TheFrostbiteCharmsSkeletonTakesOverTheMonstersView)
{
    auto ogre = MonsterAt("Ogre", 4);
    ogre->ApplyBuff(std::make_shared<Frozen>());
    NameReadingView view;
    view.Attach(ogre.get());
    ASSERT_EQ(view.shown, "Ogre");
    auto charm = CarryNew("FrostbiteCharm", 0);

    Use(*charm, *ogre);
    // The test lets go of the Ogre so that its own pointer does not keep it alive while the view
    // is synced again.
    ogre.reset();
    Settle();

    Monster* skeleton = TheBoard().Tiles[4] != nullptr ? TheBoard().Tiles[4]->AsMonster() : nullptr;
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->GetView(), &view);
    EXPECT_EQ(view.Data(), skeleton);
    view.Sync();
    EXPECT_EQ(view.shown, "Skeleton");
    // The view is local to this test while the Skeleton belongs to the fixture's board, so the two
    // are parted before the view goes out of scope.
    view.Detach();
}

} // namespace
} // namespace game::testing
