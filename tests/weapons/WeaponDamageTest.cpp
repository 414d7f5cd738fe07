/*
 * Plays weapons through their damage rules and checks the number where it shows: in the item's own
 * damage, in the text on the card, and in the health a monster loses. The usual path is to build
 * an item from the catalogue, put it on the board or in the belt, select it and fight one or more
 * exchanges. The hero's attack is zeroed in the set-up, so what a blow takes off a monster comes
 * from the weapons. Tests that loop over cases undo the belt, battle or board selection they need
 * again before the next pass.
 */
#include "audio/Sounds.h"
#include "core/Stat.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/buffs/Corrupted.h"
#include "effects/items/weapons/Sharur.h"
#include "model/Ability.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/Hero.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Frozen.h"
#include "rules/BattleCalculator.h"
#include "rules/StealthUtil.h"
#include "rules/TileUtil.h"
#include "tasks/ApplyBuffTask.h"
#include "tests/weapons/WeaponFixture.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class WeaponDamageTest : public WeaponFixture
{
protected:
    void SetUp() override
    {
        WeaponFixture::SetUp();
        // Comes after the base set-up, which provides the hero. With attack at 0, a selected
        // weapon of 4 gives a blow of 4.
        TheHero().Attack = std::make_unique<Stat>(0);
    }

    // What the hero's blow would deal the monster now, with the belt as it is.
    int Blow(Monster* monster = nullptr)
    {
        // A null monster asks for the blow without a target. Selected weapons count here, merely
        // carried ones do not.
        return BattleCalculator::CalculateDamageDoneByHero(&TheHero(), monster, &TheBelt());
    }

    std::string Printed(const Item& item)
    {
        // Reads the last effect on the item, so the item needs at least one effect, and the one
        // that prints the number has to come last.
        return item.EffectsReadOnly().back()->PrimaryAttributeString();
    }

    int SoundsOf(const std::string& sound)
    {
        return static_cast<int>(std::count(views.sounds.begin(), views.sounds.end(), sound));
    }
};

TEST_F(WeaponDamageTest, TheCrusaderClubAddsItsBonusOnlyFromTheBeltAtFullHealth)
{
    auto club = Build("CrusaderClub");
    Place(club, 0);
    EXPECT_EQ(club->DamageAmount(), 4) << "on the board the bonus is off, even at full health";

    // The cell is emptied by hand so that the club is in one place when it enters the belt.
    TheBoard().Tiles[0] = nullptr;
    Carry(club, 0);
    EXPECT_EQ(Blow(), 0) << "an unselected weapon adds nothing";
    ASSERT_TRUE(Equip(club));
    EXPECT_EQ(Blow(), 6);
    // One lost point ends full health, so the blow falls from 4 + 2 to the plain 4.
    TheHero().Hp->Update(-1);
    EXPECT_EQ(Blow(), 4);
}

TEST_F(WeaponDamageTest, TheButchersCleaverBitesDeeperIntoAHurtMonster)
{
    auto cleaver = CarryBuilt("ButchersCleaver", 0);
    ASSERT_TRUE(Equip(cleaver));
    EXPECT_EQ(Printed(*cleaver), "2") << "outside battle";
    auto monster = AddMonster("Ogre", 20, {1}, 4);
    EnterBattle(*monster);
    EXPECT_EQ(Blow(monster.get()), 2) << "an unhurt monster";
    // This blow meets an unhurt monster: 20 - 2 = 18. The next one finds it hurt and deals double:
    // 18 - 4 = 14.
    Fight(*monster);
    EXPECT_EQ(monster->CurrentHp(), 18);
    EXPECT_EQ(Printed(*cleaver), "4") << "a monster missing even one point";
    Fight(*monster);
    EXPECT_EQ(monster->CurrentHp(), 14);
}

TEST_F(WeaponDamageTest, ConditionalBonusesFollowTheBattleAndTheHero)
{
    // The weapon's damage before and after arrange brings about its condition, with the battle
    // already begun.
    struct Case
    {
        const char* id;
        int plain;
        std::function<void(Monster&)> arrange;
        int boosted;
    };
    const Case cases[] = {
        {"IcePick", 1, [](Monster& m) { ApplyBuffTask::Execute(&m, std::make_shared<Frozen>()); },
         5},
        {"DragonFang", 6, [](Monster&) { StealthUtil::ApplyStealthToHero(); }, 10},
    };
    int round = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // The round number doubles as the belt slot, so the second weapon goes beside the first,
        // which is deselected at the end of its pass but stays carried.
        auto weapon = CarryBuilt(c.id, round);
        ASSERT_TRUE(Equip(weapon));
        auto monster = AddMonster("Target" + std::to_string(round), 30, {1}, -1);
        BeginBattle(*monster);
        EXPECT_EQ(weapon->DamageAmount(), c.plain);
        c.arrange(*monster);
        EXPECT_EQ(weapon->DamageAmount(), c.boosted);
        TheBelt().SelectTile(weapon, false);
        Dungeon().Battle.reset();
        ++round;
    }
}

TEST_F(WeaponDamageTest, GregorysHammerIsUselessAgainstTheSmallest)
{
    // The limit lies between 4 and 5 maximum health. At 4 the blow is 0 and the monster keeps its
    // 4; at 5 the blow is 6 and the health stops at 0.
    for (const auto& [maxHp, blow] : std::vector<std::pair<int, int>>{{4, 0}, {5, 6}})
    {
        SCOPED_TRACE(maxHp);
        auto hammer = CarryBuilt("GregorysHammer", 0);
        ASSERT_TRUE(Equip(hammer));
        auto monster = AddMonster("Target" + std::to_string(maxHp), maxHp, {1}, 4);
        EnterBattle(*monster);
        ASSERT_EQ(TheBoard().SelectedTile, monster.get());
        EXPECT_EQ(Printed(*hammer), std::to_string(blow));
        Fight(*monster);
        EXPECT_EQ(monster->CurrentHp(), std::max(0, maxHp - blow));
        Dungeon().Battle.reset();
        TheBoard().SelectedTile = nullptr;
        TheBelt().SetTileAt(0, nullptr);
    }
}

TEST_F(WeaponDamageTest, TheMysticDaggerCountsTheAbilitiesOnTheBoard)
{
    auto dagger = Build("MysticDagger");
    EXPECT_EQ(Printed(*dagger), "0") << "an empty board";
    Place(MakeTile<Ability>("Zap"), 1);
    Place(MakeTile<Ability>("Hide"), 2);
    EXPECT_EQ(dagger->DamageAmount(), 2);

    // Left to the end of the test, since the dungeon whose board the dagger counts is gone after
    // this.
    CurrentRun::ClearDungeonState();
    EXPECT_EQ(Printed(*dagger), "X") << "a card seen outside a dungeon";
}

TEST_F(WeaponDamageTest, TheMysticDaggerGlowsForAnAbilityAddedToTheDungeon)
{
    CarryBuilt("MysticDagger", 0);
    Effect::NotifyOnAddedToDungeon(MakeTile<Item>("Junk").get());
    EXPECT_EQ(SoundsOf(Sounds::MYSTICDAGGER_BUFF), 0);
    Effect::NotifyOnAddedToDungeon(MakeTile<Ability>("Zap").get());
    EXPECT_EQ(SoundsOf(Sounds::MYSTICDAGGER_BUFF), 1);
    // The journal holds exactly one line, so the item added first caused no visual effect either.
    EXPECT_EQ(views.journal, (std::vector<std::string>{"fx attack-up on MysticDagger"}));
}

// The weapons that bring a twin: the twin is a tile of its own beside the original, taken for
// free, and brings no third.
TEST_F(WeaponDamageTest, ATwinWeaponTakenFromTheBoardBringsOneTwinOfItsOwn)
{
    struct Case
    {
        const char* id;
        int cost;
        int damage;
    };
    for (const Case& c : {Case{"GildedSai", 5, 2}, Case{"Shredders", 4, 3}})
    {
        SCOPED_TRACE(c.id);
        // The pair from the previous case would still hold two slots, and the new weapon needs
        // room for itself and its twin.
        for (int slot = 0; slot < 4; ++slot)
        {
            TheBelt().SetTileAt(slot, nullptr);
        }
        Dungeon().Gold = 7;
        auto weapon = Place(Build(c.id), 4);
        TileUtil::AcquireTile(weapon, false, true);
        Settle();
        std::vector<std::shared_ptr<Tile>> twins;
        for (const auto& tile : TheBelt().SafeNonNullTiles())
        {
            if (tile->Id == c.id)
            {
                twins.push_back(tile);
            }
        }
        ASSERT_EQ(twins.size(), 2u) << "the weapon and one twin, and no more";
        // The twins share an Id, while the Guid must differ for the second to be a tile in its own
        // right.
        EXPECT_NE(twins[0]->Guid, twins[1]->Guid);
        // The sai leave 7 - 5 = 2 gold and the shredders 7 - 4 = 3; a paid twin would change that.
        EXPECT_EQ(Dungeon().Gold, 7 - c.cost) << "only the first one is paid for";
        for (const auto& tile : twins)
        {
            EXPECT_EQ(tile->AsItem()->DamageAmount(), c.damage);
        }
    }
}

TEST_F(WeaponDamageTest, TheTentacleGrowsEachExchangeAndShrinksAfterTheBattle)
{
    auto tentacle = CarryBuilt("Tentacle", 0);
    tentacle->Durability = std::make_unique<Stat>(10); // enough uses for two battles
    ASSERT_TRUE(Equip(tentacle));
    // The health is the sum of the three expected blows, so the third one kills exactly: 18, 13,
    // 7, 0.
    auto kraken = AddMonster("Kraken", 5 + 6 + 7, {1}, 4);
    EnterBattle(*kraken);
    std::vector<int> blows;
    for (int exchange = 0; exchange < 3; ++exchange)
    {
        const int before = kraken->CurrentHp();
        Fight(*kraken);
        blows.push_back(before - kraken->CurrentHp());
    }
    EXPECT_EQ(blows, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(SoundsOf(Sounds::COMBAT_BUFF_OFFENSIVE), 2) << "no flourish after the killing blow";
    ASSERT_EQ(Dungeon().Battle, nullptr) << "the kill ended the battle";
    EXPECT_EQ(Printed(*tentacle), "5");

    auto next = AddMonster("Squid", 30, {1}, 1);
    EnterBattle(*next);
    // The selection may or may not have outlasted the first battle. Either is accepted, as long as
    // the tentacle is selected for the blow.
    ASSERT_TRUE(IsEquipped(tentacle) || Equip(tentacle));
    Fight(*next);
    EXPECT_EQ(next->CurrentHp(), 25) << "the next battle starts from the base damage";
}

TEST_F(WeaponDamageTest, SmashgudGrowsEachTimeAnAttackWearsItDown)
{
    auto smashgud = CarryBuilt("Smashgud", 0);
    ASSERT_TRUE(Equip(smashgud));
    auto monster = AddMonster("Ogre", 50, {1}, 4);
    EnterBattle(*monster);
    Fight(*monster);
    // The blow lands with the old damage of 6, and the wear then raises the printed number to 7.
    EXPECT_EQ(monster->CurrentHp(), 44);
    EXPECT_EQ(smashgud->Durability->Current(), 2);
    EXPECT_EQ(Printed(*smashgud), "7");
    smashgud->OnBattleEnd();
    EXPECT_EQ(Printed(*smashgud), "7") << "the growth lasts beyond the battle";
}

TEST_F(WeaponDamageTest, RedbeardsGloveGrowsWithEveryBurnFromTheBoardOrTheBelt)
{
    auto onBoard = Place(Build("RedbeardsGlove"), 0);
    auto inBelt = CarryBuilt("RedbeardsGlove", 0);
    auto monster = AddMonster("Ogre", 50, {1}, 4);
    // One burn goes on the monster and one on the hero; both count, for the glove on the board as
    // well as for the carried one.
    ApplyBuffTask::Execute(monster.get(), std::make_shared<Burn>(0));
    ApplyBuffTask::Execute(&TheHero(), std::make_shared<Burn>(0));
    EXPECT_EQ(onBoard->DamageAmount(), 4);
    EXPECT_EQ(inBelt->DamageAmount(), 4);
    // Read from the first effect and not through Printed, which takes the last.
    EXPECT_EQ(inBelt->EffectsReadOnly().front()->PrimaryAttributeString(), "4");
}

TEST_F(WeaponDamageTest, SharurGlowsOnlyForAMonstersFirstCorruption)
{
    auto listener = std::make_shared<GlobalStatListener>();
    Dungeon().GlobalEffects.push_back(listener);
    auto sharur = MakeTile<Item>("Sharur");
    sharur->AddEffect(std::make_shared<game::Sharur>());
    Carry(sharur, 0);
    auto monster = AddMonster("Ogre", 50, {1}, 4);
    // The listener hears each application before the belt does.
    for (int application = 0; application < 2; ++application)
    {
        // When the belt is told of the first application, the listener's record already has one
        // entry, and at the second it has two. The sound is expected for the first alone.
        ApplyBuffTask::Execute(monster.get(), std::make_shared<Corrupted>());
    }
    EXPECT_EQ(listener->BuffAppliedToMonsters("Corrupted").size(), 2u);
    EXPECT_EQ(SoundsOf(Sounds::COMBAT_BUFF_OFFENSIVE), 1);
}

TEST_F(WeaponDamageTest, TheKatanaIsUnlockedByAParryForTwoExchanges)
{
    auto katana = CarryBuilt("DeathblowKatana", 0);
    auto mail = CarryBuilt("ChainMail", 1);
    EXPECT_FALSE(Equip(katana));
    EXPECT_EQ(Toasts().back(), StringResource::Errors::USABLE_AFTER_PARRY);

    auto monster = AddMonster("Ogre", 50, {2, 2, 2, 2}, 4);
    EnterBattle(*monster);
    ASSERT_TRUE(Equip(mail));
    Fight(*monster);
    // A parry is what unlocks the katana, and a health still at 20 shows that the hit of 2 was
    // stopped.
    ASSERT_EQ(TheHero().CurrentHp(), 20) << "the mail parried the blow";

    ASSERT_TRUE(Equip(katana));
    Fight(*monster);
    // The 0 is the exchange fought with the mail alone and the 9 is the katana's, which leaves 41.
    EXPECT_EQ(monster->CurrentHp(), 50 - 0 - 9);
    EXPECT_FALSE(IsEquipped(katana)) << "each exchange puts it down";
    ASSERT_TRUE(Equip(katana)) << "one more use is left";
    // The mail is put down so that it cannot parry in this exchange, as a new parry could unlock
    // the katana again.
    TheBelt().SelectTile(mail, false);
    Fight(*monster);
    EXPECT_FALSE(IsEquipped(katana));
    EXPECT_FALSE(Equip(katana)) << "both uses are spent";

    katana->OnBattleEnd();
    EXPECT_FALSE(Equip(katana)) << "locked again";
}

} // namespace
} // namespace game::testing
