/*
 * Checks items that are used without choosing a monster: when they refuse, with which text, and
 * what they do to the battle, the hero, the belt or the board. SetUp adds a stat listener to the
 * dungeon, and some tests write straight into its lists of acquired and discarded tiles instead of
 * playing those events out. Draft filters are called directly, without an item in play.
 */
#include "core/Stat.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/items/armor/ThiefsBelt.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/trinkets/AncientTome.h"
#include "effects/items/trinkets/Hellfone.h"
#include "effects/items/trinkets/TrashCan.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Belt.h"
#include "model/Minion.h"
#include "rules/HeroUtil.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tests/items/ItemFixture.h"
#include "text/strings/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UntargetedItemTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // One action of two blows of 3.
        standIns["Twins"] = []
        {
            auto monster = std::make_shared<Monster>();
            monster->Hp = std::make_unique<Stat>(6);
            auto attack = std::make_shared<Attack>();
            attack->SetName("Double")
                .AddDetail(AttackDetail::Attack(3))
                .AddDetail(AttackDetail::Attack(3));
            monster->Attacks.push_back(attack);
            return monster;
        };
        DefineItem("Hellfone",
                   [] {
                       return EffectList{std::make_shared<RequiresConfirmation>(),
                                         std::make_shared<Hellfone>(3)};
                   });
        DefineItem("TrashCan", [] { return EffectList{std::make_shared<TrashCan>()}; });
        auto listener = std::make_shared<GlobalStatListener>();
        stats = listener.get();
        // The dungeon's list keeps the listener alive once the local pointer is gone.
        Dungeon().GlobalEffects.push_back(listener);
    }

    // Does not own the listener; it is valid for as long as the dungeon's global effects hold it.
    GlobalStatListener* stats = nullptr;
};

// The drums need a battle. Once in one, the coming action is swapped for an attack of 2 that
// belongs to the Ogre, and the Ogre's own list stays the same.
TEST_F(UntargetedItemTest, WarDrumsTurnTheComingActionIntoAnAttackOfTwoForThatExchange)
{
    auto drums = CarryNew("Drums", 0);
    Select(*drums);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::TILE_IN_BATTLE_ONLY));

    auto ogre = MonsterAt("Ogre", 4);
    Fight(*ogre);
    const auto attacks = ogre->Attacks;
    Use(*drums);

    ASSERT_NE(ogre->CurrentAttack, nullptr);
    EXPECT_EQ(ogre->CurrentAttack->Damage(), 2);
    EXPECT_EQ(ogre->CurrentAttack->Owner, ogre.get());
    EXPECT_EQ(ogre->Attacks, attacks);
    // The copied list shares its attacks with the Ogre, so this catches a change made to the
    // listed attack itself: it must still deal 4, not 2.
    EXPECT_EQ(attacks.front()->Damage(), 4);
}

// The Ogre's one blow of 4 is enough. Twins deals 3 + 3 = 6 in all and is still refused, since no
// single blow reaches 4, and the Rat is refused as well.
TEST_F(UntargetedItemTest, TheFirecrackerStunsOnlyAnActionWithOneBlowOfFourOrMore)
{
    struct Case
    {
        const char* monster;
        bool stuns;
    };
    for (const Case& c : {Case{"Ogre", true}, Case{"Twins", false}, Case{"Rat", false}})
    {
        SCOPED_TRACE(c.monster);
        toasts.clear();
        auto monster = MonsterAt(c.monster, 4);
        Fight(*monster);
        auto firecracker = CarryNew("Firecracker", 0);

        // Selection and confirmation are split because the refused cases end with the toast and
        // have nothing to confirm.
        Select(*firecracker);
        if (c.stuns)
        {
            Confirm();
            Settle();
            EXPECT_THAT(toasts, IsEmpty());
        }
        else
        {
            EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::NO_VALID_TARGETS_ITEM));
        }
        EXPECT_EQ(monster->IsStunned(), c.stuns);
    }
}

// The mask refuses for two different reasons: the hero is already hidden, or a battle is on. The
// refused selection in between costs no stealth, so the buff has to be removed by hand.
TEST_F(UntargetedItemTest, TheMisfitMaskHidesTheHeroOnceAndNeverInBattle)
{
    MonsterAt("Ogre", 4);
    auto mask = CarryNew("MisfitMask", 0);
    Use(*mask);
    EXPECT_TRUE(HeroUtil::HasStealth(&TheHero()));
    EXPECT_EQ(Durability(*mask), 2);

    Select(*mask);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::ALREADY_HAVE_STEALTH));

    toasts.clear();
    // Without this the hero would still be hidden, and the last refusal would not clearly be about
    // the battle.
    TheHero().RemoveBuff(TheHero().SafeBuffList().front().get());
    Fight(*TheBoard().Tiles[4]->AsMonster());
    Select(*mask);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::CANT_USE_IN_BATTLE));
}

TEST_F(UntargetedItemTest, TheSpiritStoneSetsTheStoredHealthBackWithoutHealing)
{
    int heals = 0;
    auto healWatcher = std::make_shared<Effect>();
    // Counts healing events, so that setting the health can be told from healing it.
    healWatcher->OnHealedAction = [&heals](Unit*, int) { ++heals; };
    Dungeon().GlobalEffects.push_back(healWatcher);
    MonsterAt("Ogre", 0);
    TheHero().Hp = std::make_unique<Stat>(7, 20);
    auto stone = PlaceNew("SpiritStone", 4);
    // The stone is taken through the real task while the hero has 7 of 20, and that 7 is what it
    // stores and shows.
    AddTileToBeltFromBoardTask::Execute(stone, true, nullptr);
    Settle();
    ASSERT_TRUE(TheBelt().ContainsTile(stone.get()));
    EXPECT_EQ(stone->EffectsReadOnly().back()->PrimaryAttributeString(), "7");

    // One value lies below the stored 7 and one above, so the stone must both raise and lower the
    // health; a heal could not bring 9 down to 7.
    for (const int before : {2, 9})
    {
        SCOPED_TRACE(before);
        TheHero().Hp->Set(before);
        Use(*stone);
        EXPECT_EQ(TheHero().CurrentHp(), 7);
    }
    EXPECT_EQ(heals, 0);
}

// The Sword in the list is not an ability, so the tome still refuses; adding Spark lets it
// through. The filter follows the same line for Spark and Sword, but it turns Stab away too.
TEST_F(UntargetedItemTest, TheAncientTomeWaitsForAnAbilityTakenInThisDungeonAndDraftsItsLikes)
{
    MonsterAt("Ogre", 0);
    auto tome = CarryNew("AncientTome", 0);
    stats->AcquiredTileList.push_back(Make("Sword"));
    Select(*tome);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::ANCIENT_TOME_ACQUIRE_TILES));

    toasts.clear();
    stats->AcquiredTileList.push_back(Make("Spark"));
    Select(*tome);
    EXPECT_THAT(toasts, IsEmpty());

    const AncientTome::AncientTomeFilter filter;
    EXPECT_TRUE(filter.Filter(Make("Spark").get()));
    EXPECT_FALSE(filter.Filter(Make("Sword").get()));
    EXPECT_FALSE(filter.Filter(Make("Stab").get()));
}

// A discarded TrashCan does not count, so a list holding nothing else is treated like an empty
// one. One Sword added to it is enough.
TEST_F(UntargetedItemTest, TheTrashCanNeedsSomethingBesidesTrashCansDiscarded)
{
    MonsterAt("Ogre", 0);
    auto can = CarryNew("TrashCan", 0);
    stats->DiscardedTileList.push_back(Make("TrashCan"));
    Select(*can);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::YOU_MUST_HAVE_DISCARDED_TILES));

    toasts.clear();
    stats->DiscardedTileList.push_back(Make("Sword"));
    Select(*can);
    EXPECT_THAT(toasts, IsEmpty());
}

// The filter goes by Id, so bare tiles without effects are enough here. A null tile is turned down
// as well.
TEST_F(UntargetedItemTest, TheUtilityBeltDraftsOnlyThievesTools)
{
    const ThiefsBelt belt;
    for (const char* id : {"PoisonPotion", "HiddenBlades", "Blackjack"})
    {
        SCOPED_TRACE(id);
        Tile tool;
        tool.Id = id;
        EXPECT_TRUE(belt.Filter(&tool));
    }
    Tile other;
    other.Id = "Crowbar";
    EXPECT_FALSE(belt.Filter(&other));
    EXPECT_FALSE(belt.Filter(nullptr));
}

// The demon has 5 hit points plus 3 for each curse destroyed: none gives 5, two give 5 + 2 * 3 =
// 11. It arrives at full health in belt slot 1, beside the phone in slot 0.
TEST_F(UntargetedItemTest, TheHellfoneDestroysTheVisibleCursesAndStrengthensItsDemonForEach)
{
    struct Case
    {
        const char* name;
        int curses;
        int hp;
    };
    for (const Case& c : {Case{"no curse", 0, 5}, Case{"two curses", 2, 11}})
    {
        SCOPED_TRACE(c.name);
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        // Slot 1 still holds the demon of the case before and must be free for the next one.
        TheBelt().SetTileAt(1, nullptr);
        MonsterAt("Ogre", 8);
        for (int cell = 0; cell < c.curses; ++cell)
        {
            PlaceNew("Curse", cell);
        }
        auto phone = CarryNew("Hellfone", 0);

        Use(*phone);

        for (const auto& tile : TheBoard().Tiles)
        {
            EXPECT_TRUE(tile == nullptr || !tile->IsCurse);
        }
        const auto summoned = TheBelt().TileAt(1);
        ASSERT_NE(summoned, nullptr);
        ASSERT_NE(summoned->AsMinion(), nullptr);
        EXPECT_EQ(summoned->Id, "MinionZevevuz");
        EXPECT_EQ(summoned->AsMinion()->MaxHp(), c.hp);
        EXPECT_EQ(summoned->AsMinion()->CurrentHp(), c.hp);
    }
}

} // namespace
} // namespace game::testing
