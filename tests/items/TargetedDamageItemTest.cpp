/*
 * Checks items that are aimed at a monster: which monsters they offer, what a hit does to hit
 * points, armour, block and buffs, and what a use costs. A test puts monsters on the board and the
 * item in belt slot 0, then either calls Use for the whole action or goes through Select, Tap and
 * Settle to look at the offered targets in between. Board cells run row by row from the top, so 0
 * to 2 are the top row and 4 is the centre. Toasts pile up in the fixture, so a test that reads
 * them twice clears them first.
 */
#include "content/CatalogueTables.h"
#include "core/Stat.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/selectors/TargetTypeTopRowOnly.h"
#include "effects/items/damage/AddDirectDamage.h"
#include "effects/items/trinkets/VoodooDoll.h"
#include "effects/items/weapons/GoliathSlayer.h"
#include "effects/items/weapons/Longbow.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Frozen.h"
#include "model/buffs/Poison.h"
#include "presenters/BetweenDungeonScreens.h"
#include "rules/DungeonUtil.h"
#include "tests/items/ItemFixture.h"
#include "tests/support/Installed.h"
#include "tests/support/StopAtUpgradeBar.h"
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

class TargetedDamageItemTest : public ItemFixture
{
protected:
    // The base fixture comes first, then the items whose effect lists these tests spell out
    // themselves. In these lists the targeting effects stand before the item's own effect, which
    // is last; tests that fetch an effect by position rely on that.
    void SetUp() override
    {
        ItemFixture::SetUp();
        DefineItem("Longbow",
                   []
                   {
                       return EffectList{std::make_shared<TargetedEffect>(),
                                         std::make_shared<TargetTypeTopRowOnly>(),
                                         std::make_shared<Longbow>()};
                   });
        DefineItem("GoliathSlayer",
                   []
                   {
                       return EffectList{std::make_shared<TargetedEffect>(),
                                         std::make_shared<TargetTypeAllMonsters>(),
                                         std::make_shared<GoliathSlayer>(2, 3)};
                   });
        // The same bow with a +1 to its own direct damage.
        DefineItem("SharpGoliathSlayer",
                   []
                   {
                       // The modifier sits on the bow itself and is listed ahead of the bow's own
                       // effect, so the boss bonus can be checked on top of an already raised hit.
                       return EffectList{std::make_shared<TargetedEffect>(),
                                         std::make_shared<TargetTypeAllMonsters>(),
                                         std::make_shared<AddDirectDamage>(1),
                                         std::make_shared<GoliathSlayer>(2, 3)};
                   });
        DefineItem("VoodooDoll",
                   []
                   {
                       // The doll's own effect must stay third in this list: the resume test
                       // fetches it at index 2 and casts it to VoodooDoll.
                       return EffectList{std::make_shared<TargetedEffect>(),
                                         std::make_shared<TargetTypeAllMonsters>(),
                                         std::make_shared<VoodooDoll>(4)};
                   });
    }

    int Hp(const Monster& monster) const { return monster.CurrentHp(); }
};

// A target needs armour or block. The Rat has armour 2 and the Ogre block 3, so both are offered;
// the tap strips the Ogre alone and the Rat keeps its 2. The plate armour lands in belt slot 1,
// next to the crowbar, with a single use that is also its maximum.
TEST_F(TargetedDamageItemTest, TheCrowbarStripsArmourOrBlockAndHandsOverAWornPlateArmour)
{
    auto armoured = MonsterAt("Rat", 0);
    armoured->Armor = 2;
    auto blocking = MonsterAt("Ogre", 1);
    blocking->Block = 3;
    // The Skeleton is given neither armour nor block and must be missing from the offer.
    MonsterAt("Skeleton", 2);
    auto crowbar = CarryNew("Crowbar", 0);

    // Select and Tap are separate steps here because the offered list has to be read while the
    // choice is still open.
    Select(*crowbar);
    EXPECT_THAT(support->offered, ElementsAre("Rat", "Ogre"));
    Tap(*blocking);
    Settle();

    EXPECT_EQ(blocking->Block, 0);
    EXPECT_EQ(blocking->Armor, 0);
    EXPECT_EQ(armoured->Armor, 2);
    EXPECT_EQ(Durability(*crowbar), 2);
    const auto armour = TheBelt().TileAt(1);
    ASSERT_NE(armour, nullptr);
    EXPECT_EQ(armour->Id, "PlateArmor");
    EXPECT_EQ(Durability(*armour), 1);
    EXPECT_EQ(armour->AsItem()->Durability->Max(), 1);
}

// The targeting refuses first, with its own text; the item's rule answers its own reason.
TEST_F(TargetedDamageItemTest, ToolsWithoutAFittingTargetCannotBeSelected)
{
    struct Case
    {
        const char* item;
        // The one monster on the board: never burning, never blocking.
        int armor;
        std::string reason;
    };
    // The bare Ogre fails the crowbar for lack of armour or block and the ring for lack of a burn.
    // For the shuriken it wears armour 1, which rules it out as a target.
    for (const Case& c : {Case{"Crowbar", 0, StringResource::Errors::NO_VALID_TARGETS},
                          Case{"RubyRing", 0, StringResource::Errors::NO_VALID_TARGETS_ABILITY},
                          Case{"Shuriken", 1, StringResource::Errors::NO_VALID_TARGETS_ITEM}})
    {
        SCOPED_TRACE(c.item);
        // The check below expects exactly one toast, so the one from the case before must go.
        toasts.clear();
        // Cell 4 is used again in each pass, so the new Ogre takes the place of the last one and
        // the board never holds two.
        MonsterAt("Ogre", 4)->Armor = c.armor;
        auto item = CarryNew(c.item, 0);
        Select(*item);
        EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::NO_VALID_TARGETS));
        EXPECT_FALSE(TheBelt().IsTileSelected(item.get()));
        // The last effect is the item's own rule, behind the targeting effects. It is asked
        // directly because its reason never shows up in the toast.
        const auto& own = item->EffectsReadOnly().back();
        EXPECT_FALSE(own->CanThisTileActivate(item.get()));
        EXPECT_EQ(own->GetCantActivateReason(), c.reason);
    }
}

// The blow takes 4 hit points. From 4 that leaves 0, a kill, and the hero's attack goes from 1 to
// 2; from 6 it leaves 2 and the attack stays 1. Both Max and Current are checked, so a raise that
// moved just one of them would fail.
TEST_F(TargetedDamageItemTest, TheRubyRingRaisesTheBaseAttackOnlyWhenItsBlowKills)
{
    struct Case
    {
        const char* name;
        int hp;
        int hpLeft;
        int attack;
    };
    for (const Case& c : {Case{"a kill", 4, 0, 2}, Case{"a survivor", 6, 2, 1}})
    {
        SCOPED_TRACE(c.name);
        // The attack is set back to 1 in each pass, otherwise the raise earned by the kill would
        // carry over into the survivor case.
        TheHero().Attack = std::make_unique<Stat>(1);
        // This second Ogre keeps a monster on the board after the kill at cell 4.
        MonsterAt("Ogre", 8);
        auto monster = MonsterAt("Ogre", 4);
        monster->Hp = std::make_unique<Stat>(c.hp);
        // Armour does not stop the ring's piercing fire.
        monster->Armor = 3;
        // The ring refuses a target that is not burning, so the burn has to be there before the
        // use.
        monster->ApplyBuff(std::make_shared<Burn>());
        auto ring = CarryNew("RubyRing", 0);

        Use(*ring, *monster);

        EXPECT_EQ(Hp(*monster), c.hpLeft);
        EXPECT_EQ(TheHero().Attack->Max(), c.attack);
        EXPECT_EQ(TheHero().Attack->Current(), c.attack);
    }
}

// A monster with armour is not offered, one with block is. Block still counts against the blow:
// behind a block of 1 the Ogre loses 3 of its 8 and ends at 5.
TEST_F(TargetedDamageItemTest, TheShurikenReachesBlockButNotArmourAndItsBlowMeetsTheBlock)
{
    auto armoured = MonsterAt("Rat", 0);
    armoured->Armor = 1;
    auto blocking = MonsterAt("Ogre", 1);
    blocking->Block = 1;
    auto shuriken = CarryNew("Shuriken", 0);

    Select(*shuriken);
    EXPECT_THAT(support->offered, ElementsAre("Ogre"));
    Tap(*blocking);
    Settle();

    EXPECT_EQ(Hp(*blocking), 8 - 3);
    EXPECT_EQ(Durability(*shuriken), 2);
}

// The shot takes the full 4 from the Ogre although it has armour 5 and block 2, leaving 8 - 4 = 4.
// The target stands in cell 1 because the bow reaches the top row only.
TEST_F(TargetedDamageItemTest, TheLongbowPiercesArmourAndCountsAsAPiercingItem)
{
    auto monster = MonsterAt("Ogre", 1);
    monster->Armor = 5;
    monster->Block = 2;
    auto bow = CarryNew("Longbow", 0);
    EXPECT_TRUE(bow->AsItem()->IsPiercing());

    Use(*bow, *monster);

    EXPECT_EQ(Hp(*monster), 8 - 4);
    // Apply is also tried on an effect that was never added to an item: given a Sword that does
    // not carry it, it must answer false.
    Longbow alone;
    auto sword = Make("Sword");
    EXPECT_FALSE(alone.Apply(sword.get()));
}

// The constructor's 2 is the basic hit and its 3 the extra against a boss. A Rat takes 2 and a
// boss 2 + 3 = 5; with the +1 modifier a Rat takes 2 + 1 = 3 and a boss 2 + 1 + 3 = 6, so the
// bonus is added once and unchanged.
TEST_F(TargetedDamageItemTest, GoliathSlayerAddsItsBossBonusAfterTheDamageModifiers)
{
    struct Case
    {
        const char* monster;
        bool withModifier;
        int damage;
    };
    for (const Case& c : {Case{"Rat", false, 2}, Case{"Boss", false, 5}, Case{"Rat", true, 3},
                          Case{"Boss", true, 6}})
    {
        SCOPED_TRACE(std::string(c.monster) + (c.withModifier ? " with a +1 on the bow" : ""));
        auto monster = MonsterAt(c.monster, 1);
        // Ten hit points outlast the largest hit of 6, so the loss can be read off in full.
        monster->Hp = std::make_unique<Stat>(10);
        auto bow = CarryNew(c.withModifier ? "SharpGoliathSlayer" : "GoliathSlayer", 0);

        Use(*bow, *monster);

        EXPECT_EQ(Hp(*monster), 10 - c.damage);
    }
}

// Poison levels count from 0, so level 1 is the poison shown as 2. The charm first adds its
// poison, then deals the number now shown, which is level + 1. Without poison the level becomes 0
// and the Ogre loses 1, ending at 7; from level 1 it becomes 2 and the Ogre loses 3, ending at 5.
TEST_F(TargetedDamageItemTest, TheSinisterCharmDealsThePoisonItLeavesAsShown)
{
    struct Case
    {
        const char* name;
        int poisonBefore; // -1 for none
        int levelAfter;
    };
    for (const Case& c : {Case{"no poison yet", -1, 0}, Case{"poison (2)", 1, 2}})
    {
        SCOPED_TRACE(c.name);
        auto monster = MonsterAt("Ogre", 4);
        // Armour 4 is more than either hit of 1 or 3, so the losses below show that the damage
        // passes it by.
        monster->Armor = 4;
        if (c.poisonBefore >= 0)
        {
            monster->ApplyBuff(std::make_shared<Poison>(c.poisonBefore));
        }
        auto charm = CarryNew("SinisterCharm", 0);

        Use(*charm, *monster);

        const auto poison = monster->Buffs().Find("Poison");
        ASSERT_NE(poison, nullptr);
        EXPECT_EQ(poison->Level(), c.levelAfter);
        EXPECT_EQ(Hp(*monster), 8 - (c.levelAfter + 1));
    }
}

// The target in the centre and the monsters directly beside it, in cells 1 and 5, each lose 4 of
// 8, while the one in corner 0 touches the centre diagonally and is spared. Healing is 2 for each
// neighbour hit, so two give 4, and the target itself gives nothing.
TEST_F(TargetedDamageItemTest, TheHolyGrenadeHitsTheNeighboursAndHealsForThemAlone)
{
    struct Case
    {
        const char* name;
        std::vector<int> neighbours;
        int healed;
    };
    for (const Case& c : {Case{"alone", {}, 0}, Case{"two neighbours", {1, 5}, 4}})
    {
        SCOPED_TRACE(c.name);
        // The board is emptied so that no monster from the case before can count as a neighbour.
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        // Starting at 10 of 20 leaves room for the healing, so the maximum cannot hide part of it.
        TheHero().Hp = std::make_unique<Stat>(10, 20);
        auto target = MonsterAt("Ogre", 4);
        auto corner = MonsterAt("Ogre", 0);
        std::vector<std::shared_ptr<Monster>> beside;
        for (const int cell : c.neighbours)
        {
            beside.push_back(MonsterAt("Ogre", cell));
        }
        auto grenade = CarryNew("HolyGrenade", 0);

        Use(*grenade, *target);

        EXPECT_EQ(TheHero().CurrentHp(), 10 + c.healed);
        EXPECT_EQ(Hp(*target), 4);
        EXPECT_EQ(Hp(*corner), 8);
        for (const auto& monster : beside)
        {
            EXPECT_EQ(Hp(*monster), 4);
        }
        // A grenade has one use.
        EXPECT_EQ(TheBelt().TileAt(0), nullptr);
    }
}

// The bracers judge the monster as it was before their use. If either status was missing they put
// it on and do no damage, which is why the surviving cases end both burning and frozen. A boss
// that already has both is not destroyed either.
TEST_F(TargetedDamageItemTest,
       SpellbenderBracersDestroyOnlyAnOrdinaryMonsterAlreadyBurningAndFrozen)
{
    struct Case
    {
        const char* name;
        const char* monster;
        bool burning;
        bool frozen;
        bool destroyed;
    };
    for (const Case& c : {Case{"burning and frozen", "Ogre", true, true, true},
                          Case{"a boss burning and frozen", "Boss", true, true, false},
                          Case{"only burning", "Ogre", true, false, false},
                          Case{"neither", "Ogre", false, false, false}})
    {
        SCOPED_TRACE(c.name);
        auto monster = MonsterAt(c.monster, 4);
        // The starting hit points are read from the monster, since the cases use different kinds.
        const int hp = Hp(*monster);
        if (c.burning)
        {
            monster->ApplyBuff(std::make_shared<Burn>());
        }
        if (c.frozen)
        {
            monster->ApplyBuff(std::make_shared<Frozen>());
        }
        auto bracers = CarryNew("SpellbenderBracers", 0);

        Use(*bracers, *monster);

        if (c.destroyed)
        {
            EXPECT_EQ(Hp(*monster), 0);
        }
        else
        {
            EXPECT_EQ(Hp(*monster), hp);
            EXPECT_TRUE(monster->IsBurned());
            EXPECT_TRUE(monster->IsFrozen());
        }
    }
}

// The first use links the doll to one Ogre and costs a use. From then on each use of the necklace
// takes 4 from that Ogre, 8 to 4 to 0, and leaves the other alone. The death costs the doll a
// second use, 3 to 2, and frees it to be aimed again.
TEST_F(TargetedDamageItemTest,
       TheVoodooDollHurtsItsLinkedMonsterAtEverySummonAndSpendsAUseOnItsDeath)
{
    auto linked = MonsterAt("Ogre", 1);
    auto other = MonsterAt("Ogre", 7);
    auto doll = CarryNew("VoodooDoll", 0);
    auto necklace = CarryNew("BoneNecklace", 1);

    Use(*doll, *linked);
    EXPECT_EQ(Durability(*doll), 3);
    toasts.clear();
    // While the link holds, the doll turns down a second target with its own text.
    Select(*doll);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::ONE_TARGET));

    Use(*necklace);
    EXPECT_EQ(Hp(*linked), 4);
    EXPECT_EQ(Hp(*other), 8);
    Use(*necklace);
    Settle();

    EXPECT_EQ(Hp(*linked), 0);
    EXPECT_EQ(Durability(*doll), 2);
    toasts.clear();
    // With the linked monster dead, the same selection that was refused above goes through without
    // a toast.
    Select(*doll);
    EXPECT_THAT(toasts, IsEmpty());
}

// The bolt kills the boss, the dungeon's last monster, whose death and removal let go of it at
// once and end the dungeon; the shot's other effects and the listeners still reach the monster
// it was fired at.
TEST_F(TargetedDamageItemTest, ABattleShotThatKillsItsMonsterFinishesOnTheMonsterItKilled)
{
    // The player waits at the bar after the dungeon, so the run stays between dungeons.
    Installed<BetweenDungeonScreens, StopAtUpgradeBar> bar;
    auto journey = std::make_unique<Journey>();
    // Two dungeons are queued, so finishing one does not finish the journey.
    journey->Dungeons.push_back(std::make_unique<SubDungeon>());
    journey->Dungeons.push_back(std::make_unique<SubDungeon>());
    Meta().CurrentJourney = std::move(journey);
    Meta().Hero = std::make_unique<Hero>();
    DungeonUtil::SetupDefaultProcessors();
    for (const TileBuilderEntry& entry : BaseWeaponTable())
    {
        // The id is turned into a string so that its text is compared and not its address.
        if (std::string(entry.id) == "Crossbow")
        {
            // The Crossbow is built by its catalogue entry, so the shot runs with the effects the
            // table gives it.
            standIns["Crossbow"] = entry.build;
        }
    }
    auto crossbow = CarryNew("Crossbow", 0);
    ASSERT_NE(crossbow, nullptr);
    auto boss = MonsterAt("Boss", 1);
    // One hit point left makes the shot a kill.
    boss->Hp->SetCurrent(1);
    // A weak pointer watches the boss without keeping it alive. The plain reference beside it
    // serves to aim once the test has given up its own pointer.
    const std::weak_ptr<Monster> target = boss;
    Monster& aimedAt = *boss;
    EnterBattle(*boss);
    // The test's own hold must end before the shot, or the boss could never expire and the last
    // check would fail whatever the game did.
    boss.reset();

    Use(*crossbow, aimedAt);

    EXPECT_EQ(Meta().DungeonsCompleted, 1);
    EXPECT_EQ(CurrentRun::Dungeon(), nullptr);
    EXPECT_TRUE(target.expired()) << "nothing holds the slain boss once the dungeon is gone";
}

// The link must survive as an identity and not as an address. A new Ogre with the same Guid is
// found again and keeps the doll occupied; with cell 4 empty the link is dropped and the doll can
// be used once more.
TEST_F(TargetedDamageItemTest, AResumedVoodooDollFindsItsMonsterByGuidOrLetsGo)
{
    for (const bool stillOnBoard : {true, false})
    {
        SCOPED_TRACE(stillOnBoard ? "still on the board" : "gone back into the deck");
        auto monster = MonsterAt("Ogre", 4);
        auto doll = CarryNew("VoodooDoll", 0);
        Use(*doll, *monster);
        // A reload rebuilds the board's tiles; the doll keeps only the Guid.
        auto reloaded = Make<Monster>("Ogre");
        // The shared Guid is what makes this different object count as the monster the doll was
        // linked to.
        reloaded->Guid = monster->Guid;
        TheBoard().Tiles[4] = stillOnBoard ? std::static_pointer_cast<Tile>(reloaded) : nullptr;
        monster.reset();

        Effect::NotifyGameResume();

        // Index 2 is the doll's own effect, after the two targeting effects in the list from
        // SetUp.
        auto* effect = dynamic_cast<VoodooDoll*>(doll->EffectsReadOnly()[2].get());
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->LinkedMonster(), stillOnBoard ? reloaded.get() : nullptr);
        EXPECT_EQ(effect->CanThisTileActivate(doll.get()), !stillOnBoard);
    }
}

} // namespace
} // namespace game::testing
