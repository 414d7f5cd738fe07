/*
 * Checks the rules that run modifiers bring into a run, mostly by calling one hook of one rule
 * object directly instead of playing a dungeon. The shared state is the fixture's run: a test sets
 * Meta(), Dungeon() or a local deck, fires the hook, and reads the same state back. The last two
 * tests go the other way and look inside whole modifiers to see which rule classes they hold.
 */
#include "content/TileFactory.h"
#include "core/Deck.h"
#include "core/Stat.h"
#include "effects/abilities/modifiers/AddGems.h"
#include "effects/abilities/modifiers/BossRushDeckSize.h"
#include "effects/abilities/modifiers/CarryGoldBetweenRounds.h"
#include "effects/abilities/modifiers/EvenTheOdds.h"
#include "effects/abilities/modifiers/HideTileSprite.h"
#include "effects/abilities/modifiers/ReduceBossHp.h"
#include "effects/abilities/modifiers/ReduceEnemyNumberInDeck.h"
#include "effects/abilities/modifiers/SetStartingDeck.h"
#include "effects/base/triggers/WhenDungeonStarts.h"
#include "effects/base/triggers/WhenRunBegins.h"
#include "effects/items/board/ReplaceDeadMonsterWithTile.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "rules/HeroUtil.h"
#include "rules/RunModifiers.h"
#include "tests/support/RunFixture.h"
#include "text/strings/Challenge.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace game
{
namespace
{

using testing::MakeTile;

class RunModifierEffectTest : public testing::RunFixture
{
protected:
    static std::shared_ptr<Monster> MonsterOf(const std::string& id, int hp, int armor = 0,
                                              bool isBoss = false)
    {
        auto monster = MakeTile<Monster>(id);
        monster->Hp = std::make_unique<Stat>(hp);
        monster->Armor = armor;
        monster->IsBoss = isBoss;
        return monster;
    }

    static std::vector<std::string> IdsOf(const Deck<Tile>& deck)
    {
        std::vector<std::string> ids;
        for (const auto& card : deck.CardsReadOnly())
        {
            ids.push_back(card->Id);
        }
        return ids;
    }
};

TEST_F(RunModifierEffectTest, ABossRushGrowsTheDeckLimitWithEachCompletedDungeon)
{
    const BossRushDeckSize rule;
    // Indexed by completed dungeons: none gives 26, one gives 14, then 20, 24 and 26. The argument
    // 3 leaves no trace in the results, so the rule sets the limit outright instead of adjusting
    // it.
    const int expected[] = {26, 14, 20, 24, 26, 26};
    for (int completed = 0; completed < 6; ++completed)
    {
        SCOPED_TRACE(completed);
        Meta().DungeonsCompleted = completed;
        EXPECT_EQ(rule.ModifyMaxDeckSize(3), expected[completed]) << "whatever the size before";
    }
}

TEST_F(RunModifierEffectTest, EveningTheOddsLowersOddPricesAndRaisesOddBlows)
{
    const EvenTheOdds rule;
    // An odd positive cost drops by one, so 3 becomes 2 and 1 becomes free, while 4 and 0 stay.
    // The -3 row pins the sign: a negative odd value passes through unchanged.
    const std::pair<int, int> costs[] = {{3, 2}, {5, 4}, {1, 0}, {4, 4}, {0, 0}, {-3, -3}};
    for (const auto& [cost, expected] : costs)
    {
        SCOPED_TRACE(cost);
        EXPECT_EQ(rule.ModifyCost(nullptr, cost), expected);
    }

    Attack attack;
    // Odd damage rises from 3 to 4 and even damage stays at 2, but self damage stays at 3 although
    // it is odd.
    attack.Details = {AttackDetail::Attack(3), AttackDetail::Attack(2),
                      AttackDetail::SetSelfDamage(3)};
    EvenTheOdds{}.ModifyMonsterAttack(nullptr, nullptr, &attack);
    EXPECT_EQ(attack.Details[0]->Damage, 4);
    EXPECT_EQ(attack.Details[1]->Damage, 2);
    EXPECT_EQ(attack.Details[2]->SelfDamage, 3) << "only damage parts change";
}

TEST_F(RunModifierEffectTest, FewerEnemiesDropsTheStrongestThreeInTenRoundedUpAndKeepsBosses)
{
    struct Case
    {
        int ordinary;
        int kept;
    };
    // Three tenths of the ordinary monsters go, rounded up: 10 loses 3, 7 loses 3 because 2.1
    // becomes 3, and a lone monster goes because 0.3 becomes 1. The boss and the item are outside
    // that count, which is why the final size is 2 + kept.
    for (const Case c : {Case{10, 7}, Case{7, 4}, Case{1, 0}, Case{0, 0}})
    {
        SCOPED_TRACE(c.ordinary);
        Deck<Tile> deck;
        deck.AddCard(MonsterOf("Boss", 99, 0, true));
        deck.AddCard(MakeTile<Item>("Sword"));
        // Monsters 2 and 3 both have 12 hit points and differ only by the armour of 3, so a
        // ranking by hit points alone would tie them.
        for (int i = 0; i < c.ordinary; ++i)
        {
            // Hit points and armour both count: monster i is worth 10 + i.
            deck.AddCard(MonsterOf("M" + std::to_string(i), 10 + i - i % 2, i % 2));
        }
        ReduceEnemyNumberInDeck{}.OnDungeonDeckCreated(deck);

        const auto ids = IdsOf(deck);
        ASSERT_EQ(static_cast<int>(ids.size()), 2 + c.kept);
        EXPECT_EQ(ids[0], "Boss");
        EXPECT_EQ(ids[1], "Sword");
        // With ten monsters, M7, M8 and M9 are gone and the order runs from M6 down to M0, the
        // reverse of how they were added.
        for (int k = 0; k < c.kept; ++k)
        {
            EXPECT_EQ(ids[static_cast<std::size_t>(2 + k)], "M" + std::to_string(c.kept - 1 - k))
                << "the rest follow, strongest first";
        }
    }
}

TEST_F(RunModifierEffectTest, LessBossHealthHalvesTheFirstBossRoundingDown)
{
    for (const auto& [hp, expected] : {std::pair{70, 35}, std::pair{45, 22}})
    {
        SCOPED_TRACE(hp);
        Deck<Tile> deck;
        deck.AddCard(MonsterOf("Goblin", 10));
        auto boss = MonsterOf("Dragon", hp, 0, true);
        deck.AddCard(boss);
        auto second = MonsterOf("Lich", 40, 0, true);
        deck.AddCard(second);
        // The wound tells the maximum from the current value: half of 45 is 22, whereas half of
        // the 40 left would be 20. It also gives the rule something to heal.
        boss->Hp->Update(-5);
        ReduceBossHp{}.OnDungeonDeckCreated(deck);

        EXPECT_EQ(boss->MaxHp(), expected);
        EXPECT_EQ(boss->CurrentHp(), expected) << "and healed to it";
        EXPECT_EQ(second->MaxHp(), 40) << "other bosses are untouched";
        EXPECT_EQ(deck.CardsReadOnly().front()->AsMonster()->MaxHp(), 10);
    }
}

TEST_F(RunModifierEffectTest, AStartingDeckReplacesTheHerosDeckAndMayLeaveItEmpty)
{
    // Each id gets a builder that makes a blank Item and ignores the id, so the ids checked below
    // must be put on the tiles after they are built.
    TileFactory::SetBuilderLookup([](const std::string& id) -> TileFactory::Builder
                                  { return [id] { return std::make_shared<Item>(); }; });
    Meta().HeroDeck.AddCard(MakeTile<Item>("Old"));

    SetStartingDeck({"GoldChest", "GoldChest", "LuckyAce"}).OnBeginRun(&testing::RunProvider());
    EXPECT_EQ(IdsOf(Meta().HeroDeck),
              (std::vector<std::string>{"GoldChest", "GoldChest", "LuckyAce"}));
    EXPECT_NE(Meta().HeroDeck.CardsReadOnly()[0], Meta().HeroDeck.CardsReadOnly()[1])
        << "repeated ids are distinct tiles";

    SetStartingDeck().OnBeginRun(&testing::RunProvider());
    EXPECT_EQ(Meta().HeroDeck.TotalCount(), 0);
}

TEST_F(RunModifierEffectTest, GemsComeAfterEachDungeonUntilTheRunIsWon)
{
    const int before = Meta().Gems();
    AddGems gift(90);
    gift.Apply();
    EXPECT_EQ(Meta().Gems(), before + 90);
    // The same object is applied twice, so only the victory flag can account for the second call
    // adding nothing.
    Meta().IsVictory = true;
    gift.Apply();
    EXPECT_EQ(Meta().Gems(), before + 90);
}

TEST_F(RunModifierEffectTest, TheBaronCarriesTheGoldLeftAtADungeonsEndIntoTheNext)
{
    // One object must see both hooks, because the amount waits in its GoldToCarry between them.
    // Completion stores 7, the dungeon's gold is then set to 3, and the start adds to that instead
    // of overwriting it: 3 + 7 = 10.
    CarryGoldBetweenRounds carry;
    Dungeon().Gold = 7;
    carry.OnDungeonCompletedAction(nullptr);
    Dungeon().Gold = 3;
    carry.OnDungeonStarted();
    EXPECT_EQ(Dungeon().Gold, 10);
    EXPECT_EQ(carry.GoldToCarry, 7) << "kept until the next completion";
}

TEST_F(RunModifierEffectTest, UnidentifiedLootHidesBoardAndDeckTilesUntilTaken)
{
    Meta().AddGlobalEffect(std::make_shared<HideTileSprite>());
    auto sword = Place(MakeTile<Item>("Sword"), 2);
    sword->Name = "Sword";
    auto inDeck = MakeTile<Item>("Shield");
    Dungeon().DungeonDeck.AddCard(inDeck);
    // The tile's name as shown, not the item's stored name of the shop listing.
    const Tile& shown = *sword;
    EXPECT_EQ(shown.Tile::GetName(), StringResource::Challenge::UnidentifiedItem);
    EXPECT_EQ(sword->GetDescription(), StringResource::Challenge::UnidentifiedDescription);
    EXPECT_TRUE(HideTileSprite::IsTileUnidentified(inDeck.get()));

    // Clears the board slot first, so the sword is in the belt and no longer on the board when its
    // name is read again.
    TheBoard().Tiles[2] = nullptr;
    Carry(sword, 0);
    EXPECT_EQ(shown.Tile::GetName(), "Sword") << "an acquired tile shows its own name again";
}

TEST_F(RunModifierEffectTest, ModifierRulesJoinTheirRunsRuleLists)
{
    // Looks for an exact class: typeid on a reference to a polymorphic object yields its dynamic
    // type, so a subclass of the rule would not match. Null entries are stepped over before the
    // dereference.
    const auto hasRule = [](DailyChallenge&& modifier, const std::type_info& rule)
    {
        for (const auto& effect : modifier.GetMods())
        {
            if (effect == nullptr)
            {
                continue;
            }
            const Effect& held = *effect;
            if (typeid(held) == rule)
            {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(hasRule(Archmage(), typeid(SetStartingDeck)));
    EXPECT_TRUE(hasRule(PiratesBooty(), typeid(SetStartingDeck)));
    EXPECT_TRUE(hasRule(UnidentifiedLoot(), typeid(HideTileSprite)));
    EXPECT_TRUE(hasRule(EveningTheOdds(), typeid(EvenTheOdds)));
    EXPECT_TRUE(hasRule(BossRush(), typeid(BossRushDeckSize)));
    EXPECT_TRUE(hasRule(Baron(), typeid(CarryGoldBetweenRounds)));
    EXPECT_TRUE(hasRule(Baron(), typeid(WhenRunBegins)));
    EXPECT_TRUE(hasRule(DungeonCrawler(), typeid(ReplaceDeadMonsterWithTile)));
}

TEST_F(RunModifierEffectTest, TheDungeonCrawlerGivesAHunterOneWeaponFewerAtEachDungeonStart)
{
    // The hero's class has to be set before DungeonCrawler is built, since its list of effects
    // depends on it. Counting WhenDungeonStarts entries gives the number of gifts without saying
    // what each one holds.
    const auto dungeonStartGifts = [this](HeroClass heroClass)
    {
        Meta().Hero = std::make_unique<Hero>();
        Meta().Hero->HeroClass = heroClass;
        int gifts = 0;
        for (const auto& effect : DungeonCrawler().GetMods())
        {
            if (effect == nullptr)
            {
                continue;
            }
            const Effect& held = *effect;
            gifts += typeid(held) == typeid(WhenDungeonStarts) ? 1 : 0;
        }
        return gifts;
    };
    EXPECT_EQ(dungeonStartGifts(HeroClass::warrior), 4) << "two weapons, an armour, an ability";
    EXPECT_EQ(dungeonStartGifts(HeroClass::hunter), 3) << "a hunter gets one weapon";
}

} // namespace
} // namespace game
