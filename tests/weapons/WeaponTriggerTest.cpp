/*
 * Plays weapons whose effect reaches past their own damage: poison, healing, stun, curses and
 * tombstones put in the deck, summoned skeletons, rewards for a kill. A test usually equips a
 * weapon, fights an exchange and looks at what changed in the hero, the belt, the deck or the
 * recorded sounds; a few checks call the effect's hook directly and leave the battle out. Tiles
 * that effects create by id are registered in extraTiles beforehand, so that they can be built on
 * demand. Recorded sounds add up over a whole test, so a count in a later pass includes the
 * earlier ones.
 */
#include "audio/Sounds.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "effects/items/attack/AddAttack.h"
#include "effects/items/trinkets/MonkeysPaw.h"
#include "engine/Random.h"
#include "model/Ability.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/buffs/Burn.h"
#include "rules/HeroUtil.h"
#include "rules/TileUtil.h"
#include "tasks/ApplyBuffTask.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tests/weapons/WeaponFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class WeaponTriggerTest : public WeaponFixture
{
protected:
    void SetUp() override
    {
        WeaponFixture::SetUp();
        TheHero().Attack = std::make_unique<Stat>(0);
    }

    int SoundsOf(const std::string& sound)
    {
        return static_cast<int>(std::count(views.sounds.begin(), views.sounds.end(), sound));
    }

    // The only curse of the catalogue.
    void InstallHex()
    {
        // The curse is offered in two ways: by id through extraTiles, which makes a new one on
        // each call, and through the list of all tiles, which holds a single prototype.
        extraTiles["Hex"] = []
        {
            auto curse = std::make_shared<Ability>();
            curse->IsCurse = true;
            curse->Name = "Hex";
            return curse;
        };
        // The maker has to be registered before it is called here. It sets no Id, so the prototype
        // gets one by hand.
        auto prototype = extraTiles["Hex"]();
        prototype->Id = "Hex";
        TileFactory::SetAllTilesLookup([prototype]
                                       { return std::vector<std::shared_ptr<Tile>>{prototype}; });
    }

    // The paw as a weapon of its own: four damage and the curse.
    static std::shared_ptr<Item> MakePaw()
    {
        auto paw = MakeTile<Item>("MonkeysPaw");
        paw->ItemType = ItemType::Attack;
        paw->Durability = std::make_unique<Stat>(5);
        paw->AddEffect(std::make_shared<AddAttack>(4));
        // Added last, because the seeded test reaches this effect through back().
        paw->AddEffect(std::make_shared<MonkeysPaw>());
        return paw;
    }

    // The ids of the dungeon deck and of the board's other tiles, sorted.
    std::vector<std::string> RemainingIds()
    {
        // Deck and board are taken together because a card drawn between two calls merely changes
        // place. Sorting then lets the two lists compare as equal.
        auto ids = DeckIds();
        for (const auto& cell : TheBoard().Tiles)
        {
            if (cell != nullptr && cell->AsMonster() == nullptr)
            {
                ids.push_back(cell->Id);
            }
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    std::vector<std::string> DeckIds()
    {
        std::vector<std::string> ids;
        for (const auto& card : Dungeon().DungeonDeck.CardsReadOnly())
        {
            ids.push_back(card->Id);
        }
        return ids;
    }
};

TEST_F(WeaponTriggerTest, TheVipersStingPoisonsAfterEachBlow)
{
    auto sting = CarryBuilt("ViperSting", 0);
    ASSERT_TRUE(Equip(sting));
    EXPECT_EQ(sting->EffectsReadOnly().back()->WillApplyPoison(), 2) << "the forecast knows";
    auto monster = AddMonster("Ogre", 30, {1}, 4);
    EnterBattle(*monster);
    Fight(*monster);
    EXPECT_TRUE(monster->HasBuff("Poison"));
    EXPECT_EQ(SoundsOf(Sounds::IMPACT_POISON), 1);

    // With no monster left to poison, the sound still plays and nothing else happens.
    Dungeon().Battle.reset();
    // The hook is called directly, as there is no battle left in which to fight an exchange.
    sting->EffectsReadOnly().back()->OnHeroFinishedAttack();
    EXPECT_EQ(SoundsOf(Sounds::IMPACT_POISON), 2);
}

TEST_F(WeaponTriggerTest, HealingWeaponsHealOnlyWhenTheirConditionHeldBeforeTheBlow)
{
    // The monster's state before the fight, and the healing that should follow from it.
    struct Case
    {
        const char* id;
        bool burning;
        bool hurtBeforeTheFight;
        int healed;
    };
    // Each monster falls to the one blow, so the hero's health shows the heal alone.
    const Case cases[] = {
        {"DragonPaw", true, false, 2},
        {"DragonPaw", false, false, 0},
        {"BloodyDagger", false, true, 3},
        // The dagger's own blow is the monster's first damage: no heal.
        {"BloodyDagger", false, false, 0},
    };
    int round = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.id) + (c.burning ? " burning" : "") +
                     (c.hurtBeforeTheFight ? " hurt" : ""));
        auto weapon = CarryBuilt(c.id, 0);
        ASSERT_TRUE(Equip(weapon));
        // Read before the monster is made, because the monster's health is built from this number.
        const int blow = weapon->DamageAmount();
        // A hurt monster starts one point higher and loses that point below, so both kinds enter
        // the fight with health equal to the blow.
        auto monster = AddMonster("Target" + std::to_string(round++),
                                  blow + (c.hurtBeforeTheFight ? 1 : 0), {1}, 4);
        if (c.burning)
        {
            ApplyBuffTask::Execute(monster.get(), std::make_shared<Burn>(0));
        }
        if (c.hurtBeforeTheFight)
        {
            monster->UpdateHp(-1);
        }
        // Well below the 20 the hero starts with, so a heal is not cut short: the hurt case ends
        // at 10 + 3 = 13.
        TheHero().Hp->Set(10);
        EnterBattle(*monster);
        Fight(*monster);
        ASSERT_EQ(monster->CurrentHp(), 0);
        EXPECT_EQ(TheHero().CurrentHp(), 10 + c.healed);
    }
}

// Runs the same test for both values of the parameter: true for a quick blow, false for a plain
// one.
class BrassKnucklesTest : public WeaponTriggerTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(BrassKnucklesTest, StunOnlyAQuickBlowAndTheForecastSaysSo)
{
    const bool quick = GetParam();
    auto knuckles = CarryBuilt("BrassKnuckles", 0);
    ASSERT_TRUE(Equip(knuckles));
    if (quick)
    {
        // The knuckles alone do not make a quick blow; the axe selected beside them does.
        ASSERT_TRUE(Equip(CarryBuilt("GoatAxe", 1)));
    }
    auto monster = AddMonster("Ogre", 40, {1}, 4);
    EnterBattle(*monster);
    // The forecast is asked before the fight and must agree with what the exchange then does.
    EXPECT_EQ(knuckles->EffectsReadOnly().back()->WillApplyStunOnAttack(&RunProvider()), quick);
    Fight(*monster);
    // The monster hits for 1, so the hero ends at 20 - 1 = 19 when it strikes back and at 20 when
    // it is stunned.
    EXPECT_EQ(TheHero().CurrentHp(), quick ? 20 : 19) << "a stunned monster does not strike back";
}

INSTANTIATE_TEST_SUITE_P(QuickOrNot, BrassKnucklesTest, ::testing::Bool());

TEST_F(WeaponTriggerTest, TheMonkeysPawTurnsAReplaceableAbilityOfTheDeckIntoACurse)
{
    extraTiles["Hex"] = []
    {
        auto curse = std::make_shared<Ability>();
        curse->IsCurse = true;
        curse->Name = "Hex";
        return curse;
    };
    auto prototype = extraTiles["Hex"]();
    prototype->Id = "Hex";
    TileFactory::SetAllTilesLookup([prototype]
                                   { return std::vector<std::shared_ptr<Tile>>{prototype}; });

    // The flags are curse, blessing and replaceable, in that order. Each card that must stay fails
    // one condition: OldCurse is a curse, Blessed a blessing, Fixed not replaceable, and Junk no
    // ability at all. Zap meets them all.
    auto ability = [](const char* id, bool curse, bool blessing, bool replaceable)
    {
        auto tile = MakeTile<Ability>(id);
        tile->IsCurse = curse;
        tile->IsBlessing = blessing;
        tile->IsReplaceable = replaceable;
        return tile;
    };
    Dungeon().DungeonDeck.AddCard(ability("OldCurse", true, false, true));
    Dungeon().DungeonDeck.AddCard(ability("Blessed", false, true, true));
    Dungeon().DungeonDeck.AddCard(ability("Fixed", false, false, false));
    Dungeon().DungeonDeck.AddCard(MakeTile<Item>("Junk"));
    Dungeon().DungeonDeck.AddCard(ability("Zap", false, false, true));

    // No belt on screen: the conjuring does not wait for one.
    auto paw = Carry(MakePaw(), 0);
    ASSERT_TRUE(Equip(paw));
    auto monster = AddMonster("Ogre", 40, {1}, 4);
    EnterBattle(*monster);
    Fight(*monster);
    EXPECT_EQ(monster->CurrentHp(), 36) << "the paw is a weapon too";
    // The board may have drawn from the deck meanwhile: count both.
    const auto deck = RemainingIds();
    EXPECT_EQ(std::count(deck.begin(), deck.end(), "Zap"), 0) << "the one ability it may take";
    EXPECT_EQ(std::count(deck.begin(), deck.end(), "Hex"), 1);
    for (const char* kept : {"OldCurse", "Blessed", "Fixed", "Junk"})
    {
        EXPECT_EQ(std::count(deck.begin(), deck.end(), kept), 1) << kept;
    }
    EXPECT_EQ(SoundsOf(Sounds::CURSE_APPEAR), 1);

    // With nothing left to take, a blow changes nothing.
    Fight(*monster);
    // The conjured Hex is a curse itself, so it is not taken in its turn, and the ids read the
    // same as after the first blow.
    EXPECT_EQ(RemainingIds(), deck);
}

TEST_F(WeaponTriggerTest, TheMonkeysPawChoosesWithTheRunsSeededGenerator)
{
    InstallHex();
    auto paw = Carry(MakePaw(), 0);
    std::vector<std::string> taken;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        // A new deck drops the lurker and the curse left by the first attempt, so both attempts
        // choose from the same four cards in the same order.
        Dungeon().DungeonDeck = Deck<Tile>();
        for (const char* id : {"Zap", "Hide", "Bash", "Leap"})
        {
            Dungeon().DungeonDeck.AddCard(MakeTile<Ability>(id));
        }
        // Starting again from the same seed is what makes the two choices comparable.
        Meta().Rng = engine::Random(1234);
        // Called without a battle, so no exchange adds draws of its own between the seeding and
        // the choice.
        paw->EffectsReadOnly().back()->OnHeroFinishedAttack();
        const auto left = DeckIds();
        for (const char* id : {"Zap", "Hide", "Bash", "Leap"})
        {
            // The ability missing from the deck is the one the paw took.
            if (std::find(left.begin(), left.end(), id) == left.end())
            {
                taken.push_back(id);
            }
        }
        // A generator that had not been drawn from would still give the first number of the seed,
        // and the two values would be equal.
        EXPECT_NE(Meta().Rng.Next(), engine::Random(1234).Next()) << "the draws came from it";
    }
    ASSERT_EQ(taken.size(), 2u);
    // One attempt cannot list the same id twice, so two equal entries mean one from each attempt.
    EXPECT_EQ(taken[0], taken[1]) << "the same seed takes the same ability";
}

TEST_F(WeaponTriggerTest, AKillWithTheRapierSelectedRaisesTheBaseAttack)
{
    auto rapier = CarryBuilt("RoyalRapier", 0);
    ASSERT_TRUE(Equip(rapier));
    auto victim = AddMonster("Victim", 6, {1}, 4);
    EnterBattle(*victim);
    // Six health outlasts the first blow and falls to the second, which tells a mere hit apart
    // from a kill.
    Fight(*victim);
    EXPECT_EQ(HeroUtil::GetBaseAttack(TheHero()), 0) << "no kill, no raise";
    Fight(*victim);
    EXPECT_EQ(victim->CurrentHp(), 0);
    EXPECT_EQ(HeroUtil::GetBaseAttack(TheHero()), 1);
}

TEST_F(WeaponTriggerTest, AKillWithTheChillStaffBringsAnIceboltWhileTheDungeonLasts)
{
    extraTiles["Icebolt"] = [] { return std::make_shared<Ability>(); };
    for (const bool lastMonster : {false, true})
    {
        SCOPED_TRACE(lastMonster ? "the last monster" : "more monsters to come");
        // The staff takes slot 0 and the reward is looked for in slot 1, so that slot must be
        // empty when a pass begins.
        TheBelt().SetTileAt(1, nullptr);
        if (lastMonster)
        {
            // The lurker came up from the deck after the first kill; now it falls too.
            Dungeon().DungeonDeck.RemoveCard(lurker);
            lurker->Hp->Set(0);
        }
        auto staff = CarryBuilt("ChillStaff", 0);
        ASSERT_TRUE(Equip(staff));
        auto victim = AddMonster(lastMonster ? "Last" : "First", 5, {1}, 4);
        EnterBattle(*victim);
        Fight(*victim);
        ASSERT_EQ(victim->CurrentHp(), 0);
        const auto reward = TheBelt().TileAt(1);
        EXPECT_EQ(reward != nullptr && reward->Id == "Icebolt", !lastMonster);
        // Still 1 after the second pass: the count covers both kills, so the last one added no
        // sound.
        EXPECT_EQ(SoundsOf(Sounds::COMBAT_MEDITATE), 1);
    }
}

// Weapons whose rule is the wiring of shared effects: what each exchange deals, and what the
// hero gains or loses after the blow, over two exchanges with the weapon selected.
TEST_F(WeaponTriggerTest, WeaponsBuiltFromSharedEffectsActAfterEveryBlow)
{
    // The list dealt has one entry per exchange. For WaggusHand, {7, 5} takes the target from 30
    // to 23 and then to 18.
    struct Case
    {
        const char* id;
        std::vector<int> dealt;
        int heroChangeEachExchange;
    };
    const std::vector<Case> cases{
        {"WaggusHand", {7, 5}, 0}, {"SpikedClub", {4, 4}, -1}, {"DemonicDagger", {1, 1}, 2},
        {"Scythe", {1, 1}, 2},     {"Spear", {4, 4}, 0},       {"GoatAxe", {1, 1}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // Leaves room both ways, for the 2 points some weapons give per exchange and the 1 that
        // another takes.
        TheHero().Hp->Set(10);
        auto weapon = CarryBuilt(c.id, 0);
        ASSERT_TRUE(Equip(weapon));
        // The target hits for 0, so a change in the hero's health comes from the weapon. Its 30
        // health outlasts both exchanges in each case.
        auto target = AddMonster(std::string("Target") + c.id, 30, {0}, 4);
        EnterBattle(*target);
        int hp = target->CurrentHp();
        int heroHp = TheHero().CurrentHp();
        for (const int blow : c.dealt)
        {
            // A weapon may be put down after an exchange, so it is selected again where needed.
            if (!IsEquipped(weapon))
            {
                ASSERT_TRUE(Equip(weapon));
            }
            Fight(*target);
            EXPECT_EQ(hp - target->CurrentHp(), blow);
            EXPECT_EQ(TheHero().CurrentHp() - heroHp, c.heroChangeEachExchange);
            // Both marks move forward, so each exchange is measured alone and not as a running
            // total.
            hp = target->CurrentHp();
            heroHp = TheHero().CurrentHp();
        }
        // The target is still alive, so the battle has to be left before the weapon is taken away.
        LeaveBattle();
        SelectTileInBeltTask::Execute(weapon.get(), &TheBelt(), false);
        TheBelt().SetTileAt(0, nullptr);
    }
}

// Summoning through a weapon: the staff raises two skeletons when taken, the kris grows with
// each one, and the bone-shard dagger counts the minions it finds in the belt when taken.
TEST_F(WeaponTriggerTest, SummoningWeaponsRaiseTheirSkeletonsAndCountThem)
{
    extraTiles["MinionSkeleton"] = []
    {
        auto minion = std::make_shared<Minion>();
        minion->Hp = std::make_unique<Stat>(2);
        minion->Attack = 1;
        return minion;
    };
    // Carried before the staff is taken, because the kris grows as each skeleton is summoned.
    auto kris = CarryBuilt("KrisOfTheAbyss", 0);
    ASSERT_EQ(kris->DamageAmount(), 4);

    auto staff = Place(Build("SummoningStaff"), 4);
    TileUtil::AcquireTile(staff, true, true);
    Settle();
    int skeletons = 0;
    for (const auto& tile : TheBelt().SafeNonNullTiles())
    {
        skeletons += tile->Id == "MinionSkeleton" ? 1 : 0;
    }
    EXPECT_EQ(skeletons, 2);
    EXPECT_EQ(kris->DamageAmount(), 4 + 2) << "one more for each summon";
    // One sound covers the pair of skeletons.
    EXPECT_EQ(SoundsOf(Sounds::SUMMON_MINION_SKELETON), 1);

    // The staff leaves the belt to free a slot for the dagger, while the two skeletons stay to be
    // counted.
    TheBelt().SetTileAt(TheBelt().IndexOfTile(staff.get()), nullptr);
    auto dagger = Place(Build("BoneShardDagger"), 4);
    // Still 3 with two skeletons in the belt: the dagger does not count them while it lies on the
    // board.
    ASSERT_EQ(dagger->DamageAmount(), 3);
    TileUtil::AcquireTile(dagger, true, true);
    Settle();
    ASSERT_TRUE(TheBelt().ContainsTile(dagger.get()));
    EXPECT_EQ(dagger->DamageAmount(), 3 + 2);
}

// Buba's shovel digs a royal tombstone into the deck for each kill it took part in.
TEST_F(WeaponTriggerTest, TheShovelBuriesARoyalTombstoneForEachKillItMade)
{
    extraTiles["RoyalTombstone"] = [] { return std::make_shared<Item>(); };
    auto tombstones = [this]
    {
        int count = 0;
        // The refill after the kill may already have drawn it onto the board.
        for (const auto& card : Dungeon().DungeonDeck.CardsReadOnly())
        {
            count += card != nullptr && card->Id == "RoyalTombstone" ? 1 : 0;
        }
        for (const auto& cell : TheBoard().Tiles)
        {
            count += cell != nullptr && cell->Id == "RoyalTombstone" ? 1 : 0;
        }
        return count;
    };
    for (const bool equipped : {true, false})
    {
        SCOPED_TRACE(equipped ? "the shovel struck" : "the shovel stayed in the belt");
        // The first pass leaves its tombstone behind, so each pass compares with its own start.
        // The second goes from 1 to 1, a difference of 0.
        const int before = tombstones();
        auto shovel = CarryBuilt("Shovel", 0);
        auto sword = CarryBuilt("Sword", 1);
        // Both weapons are carried but one is selected, which shows that lying in the belt does
        // not count as taking part in the kill.
        ASSERT_TRUE(Equip(equipped ? shovel : sword));
        auto victim = AddMonster(equipped ? "Dug" : "Cut", 2, {0}, 4);
        EnterBattle(*victim);
        Fight(*victim);
        ASSERT_EQ(victim->CurrentHp(), 0);
        Settle();
        EXPECT_EQ(tombstones() - before, equipped ? 1 : 0);
        // Deselected before its slot is emptied, so that no selection is left on a tile that has
        // gone from the belt.
        SelectTileInBeltTask::Execute((equipped ? shovel : sword).get(), &TheBelt(), false);
        TheBelt().SetTileAt(0, nullptr);
        TheBelt().SetTileAt(1, nullptr);
    }
}

} // namespace
} // namespace game::testing
