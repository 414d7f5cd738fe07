#include "content/TileFactory.h"
#include "core/Stat.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/base/filters/AbilityOnly.h"
#include "effects/base/filters/CompoundFilter.h"
#include "effects/base/filters/EnemiesWithBuffFilter.h"
#include "effects/base/filters/FilterAbilityWithCostLessThan.h"
#include "effects/base/filters/MarkedNonBossMonsters.h"
#include "effects/base/filters/MonsterFilter.h"
#include "effects/base/filters/NoTrapsFilter.h"
#include "effects/base/filters/TileCostFilterLessThanOrEqual.h"
#include "effects/base/filters/TrashCanFilter.h"
#include "effects/base/filters/VisibleItemsAndAbilitiesFilter.h"
#include "effects/base/providers/ConditionalConstant.h"
#include "effects/base/providers/ConstantSupplier.h"
#include "effects/base/providers/DrawMonsterFromDeckProvider.h"
#include "effects/base/providers/EmptyBeltSlotCount.h"
#include "effects/base/providers/Greater.h"
#include "effects/base/providers/IfOverwhelmed.h"
#include "effects/base/providers/IfValueGreater.h"
#include "effects/base/providers/MissingHeroHealth.h"
#include "effects/base/providers/RandomCurseProvider.h"
#include "effects/base/providers/RandomTrap.h"
#include "effects/base/providers/Subtraction.h"
#include "effects/base/providers/TotalCorruptedEnemyCount.h"
#include "effects/base/providers/ValidTargetCountProvider.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "model/Ability.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/buffs/Marked.h"
#include "tests/effects/engine/ProbeEffect.h"
#include "tests/support/RunFixture.h"

#include <functional>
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

class CheaperBy final : public Effect
{
public:
    explicit CheaperBy(int amount) : _amount(amount) {}
    int ModifyCost(Tile*, int cost) const override { return cost - _amount; }

private:
    int _amount;
};

class CountingFilter final : public TileFilter
{
public:
    explicit CountingFilter(bool answer) : _answer(answer) {}
    bool Filter(Tile*) const override
    {
        ++asked;
        return _answer;
    }
    mutable int asked = 0;

private:
    bool _answer;
};

class FilterTest : public RunFixture
{
protected:
    void TearDown() override
    {
        TileFactory::SetAllTilesLookup({});
        TileFactory::SetBuilderLookup({});
        RunFixture::TearDown();
    }

    std::shared_ptr<Monster> MonsterWithHp(const std::string& id, int hp = 5)
    {
        auto monster = MakeTile<Monster>(id);
        monster->Hp = std::make_unique<Stat>(hp);
        return monster;
    }
    std::shared_ptr<Item> ItemCosting(const std::string& id, int cost)
    {
        auto item = MakeTile<Item>(id);
        item->Cost = cost;
        return item;
    }
    std::shared_ptr<Ability> AbilityCosting(const std::string& id, int cost)
    {
        auto ability = MakeTile<Ability>(id);
        ability->Cost = cost;
        return ability;
    }
};

TEST_F(FilterTest, CompoundFormsAndTheirAnd)
{
    auto tile = MakeTile("Any");
    EXPECT_TRUE(CompoundFilter().Filter(tile.get())) << "the empty form with nothing added";
    EXPECT_TRUE(CompoundFilter(std::vector<std::shared_ptr<TileFilter>>{}).Filter(tile.get()));
    EXPECT_FALSE(CompoundFilter(std::nullopt).Filter(tile.get())) << "built from no array";
    CompoundFilter growing;
    growing.AddFilter(nullptr);
    growing.AddFilter([](Tile* t) { return t->Id == "Any"; });
    EXPECT_TRUE(growing.Filter(tile.get()));
    growing.AddFilter([](Tile*) { return false; });
    EXPECT_FALSE(growing.Filter(tile.get()));

    auto refuses = std::make_shared<CountingFilter>(false);
    auto later = std::make_shared<CountingFilter>(true);
    CompoundFilter ordered(std::vector<std::shared_ptr<TileFilter>>{refuses, later});
    EXPECT_FALSE(ordered.Filter(tile.get()));
    EXPECT_EQ(later->asked, 0) << "the first refusal ends the test";
    auto item = ItemCosting("Sword", 1);
    EXPECT_FALSE(CompoundFilter(std::vector<std::shared_ptr<TileFilter>>{
                                    std::make_shared<MonsterFilter>(),
                                    std::make_shared<MarkedNonBossMonsters>()})
                     .Filter(item.get()));
}

TEST_F(FilterTest, EachFilterPassesItsTiles)
{
    auto marked = MonsterWithHp("Marked");
    marked->ApplyBuff(std::make_shared<Marked>());
    auto unmarked = MonsterWithHp("Plain");
    auto trap = ItemCosting("Snare", 1);
    trap->isTrap = true;
    auto cheapened = ItemCosting("Axe", 5);
    cheapened->AddEffect(std::make_shared<CheaperBy>(1));
    auto curse = AbilityCosting("Hex", 1);
    curse->IsCurse = true;
    auto fixed = AbilityCosting("Rite", 1);
    fixed->IsReplaceable = false;
    struct Case
    {
        const char* name;
        std::shared_ptr<TileFilter> filter;
        std::shared_ptr<Tile> tile;
        bool passes;
    };
    const Case cases[] = {
        {"cost below 3: 3", std::make_shared<FilterAbilityWithCostLessThan>(3),
         AbilityCosting("Bolt", 3), false},
        {"cost below 3: 2", std::make_shared<FilterAbilityWithCostLessThan>(3),
         AbilityCosting("Bolt", 2), true},
        {"cost below 3: item", std::make_shared<FilterAbilityWithCostLessThan>(3),
         ItemCosting("Dagger", 1), false},
        {"adjusted cost", std::make_shared<TileCostFilterLessThanOrEqual>(4), cheapened, true},
        {"adjusted cost: monster", std::make_shared<TileCostFilterLessThanOrEqual>(4), unmarked,
         false},
        {"no traps: trap", std::make_shared<NoTrapsFilter>(), trap, false},
        {"no traps: monster", std::make_shared<NoTrapsFilter>(), unmarked, true},
        {"no traps: ability", std::make_shared<NoTrapsFilter>(), AbilityCosting("Bolt", 1), true},
        {"no traps: item", std::make_shared<NoTrapsFilter>(), ItemCosting("Dagger", 1), true},
        {"unmarked: unmarked", std::make_shared<EnemiesWithBuffFilter>("Marked", true), unmarked,
         true},
        {"unmarked: marked", std::make_shared<EnemiesWithBuffFilter>("Marked", true), marked,
         false},
        {"unmarked: item", std::make_shared<EnemiesWithBuffFilter>("Marked", true), trap, false},
        {"ability only: curse", std::make_shared<AbilityOnly>(), curse, false},
        {"ability only: fixed", std::make_shared<AbilityOnly>(), fixed, false},
        {"ability only: plain", std::make_shared<AbilityOnly>(), AbilityCosting("Bolt", 1), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.filter->Filter(c.tile.get()), c.passes);
        EXPECT_FALSE(c.filter->Filter(nullptr)) << "no tile never passes";
    }
}

TEST_F(FilterTest, VisibleItemsFollowTheBoard)
{
    VisibleItemsAndAbilitiesFilter visible;
    auto offered = ItemCosting("Sword", 2);
    EXPECT_FALSE(visible.Filter(offered.get()));
    auto onBoard = Place(ItemCosting("Sword", 2), 4);
    EXPECT_TRUE(visible.Filter(offered.get()));
    onBoard->IsAcquireable = false;
    EXPECT_FALSE(visible.Filter(offered.get()));
    auto monster = Place(MonsterWithHp("Sword"), 5);
    EXPECT_FALSE(visible.Filter(monster.get()));
}

TEST_F(FilterTest, TrashCanPassesWhatWasDiscardedInThisDungeon)
{
    TrashCanFilter trash;
    auto potion = MakeTile("Potion");
    EXPECT_FALSE(trash.Filter(potion.get())) << "no statistics listener";
    auto listener = std::make_shared<GlobalStatListener>();
    listener->DiscardedTileList = {MakeTile("TrashCan"), MakeTile("Potion")};
    Dungeon().GlobalEffects.push_back(listener);
    EXPECT_TRUE(trash.Filter(potion.get()));
    EXPECT_FALSE(trash.Filter(MakeTile("TrashCan").get()));
    EXPECT_FALSE(trash.Filter(MakeTile("Sword").get()));
}

using ProviderTest = FilterTest;

TEST_F(ProviderTest, ArithmeticAndComparisons)
{
    using Constant = ValueProvider::ConstantSupplier;
    EXPECT_EQ(Subtraction(25, std::make_shared<Constant>(30)).Value(), 0);
    EXPECT_EQ(Subtraction(25, std::make_shared<Constant>(3)).Value(), 22);
    auto greater = std::make_shared<ValueProvider::Greater>(5);
    EXPECT_TRUE(greater->Value()) << "no threshold compares with 0";
    EXPECT_FALSE(greater->Than(5)->Value());
    EXPECT_TRUE(greater->Than(4)->Value());
    auto counted = std::make_shared<CountedNumber>(0);
    IfValueGreater positive(counted, 0);
    EXPECT_FALSE(positive.Value());
    counted->value = 1;
    EXPECT_TRUE(positive.Value());
    ConditionalConstant conditional(1, 3, std::make_shared<IfValueGreater>(counted, 0));
    EXPECT_EQ(conditional.Value(), 3);
    counted->value = 0;
    EXPECT_EQ(conditional.Value(), 1);
}

TEST_F(ProviderTest, CountsOfTheBoardAndTheBelt)
{
    for (int cell = 0; cell < 5; ++cell)
    {
        Place(MonsterWithHp("Rat"), cell);
    }
    EXPECT_FALSE(IfOverwhelmed().Value());
    Place(MonsterWithHp("Rat"), 5);
    EXPECT_TRUE(IfOverwhelmed().Value());

    ValueProvider::EmptyBeltSlotCount empty;
    EXPECT_EQ(empty.Value(), 4);
    for (int slot = 0; slot < 4; ++slot)
    {
        Carry(MakeTile("Potion"), slot);
    }
    EXPECT_EQ(empty.Value(), 0);

    auto selector = std::make_shared<TargetTypeAllMonsters>();
    ValidTargetCountProvider count(selector);
    EXPECT_EQ(count.Value(), 6);
    TheBoard().RemoveTile(TheBoard().Tiles[0].get());
    EXPECT_EQ(count.Value(), 5);
    CurrentRun::Instance().SetDungeonState(nullptr);
    EXPECT_EQ(empty.Value(), 0) << "between dungeons";
    EXPECT_FALSE(IfOverwhelmed().Value());
}

TEST_F(ProviderTest, HeroAndStatisticsQueries)
{
    TheHero().Hp = std::make_unique<Stat>(10);
    TheHero().Hp->BonusMax = 2;
    EXPECT_EQ(ValueProvider::MissingHeroHealth().Value(), 2);
    TotalCorruptedEnemyCount corrupted;
    EXPECT_EQ(corrupted.Value(), 0);
    auto listener = std::make_shared<GlobalStatListener>();
    Dungeon().GlobalEffects.push_back(listener);
    listener->RecordBuffAppliedToMonster("Corrupted", "ogre");
    listener->RecordBuffAppliedToMonster("Corrupted", "ogre");
    listener->RecordBuffAppliedToMonster("Corrupted", "rat");
    listener->RecordBuffAppliedToMonster("Poison", "bat");
    EXPECT_EQ(corrupted.Value(), 2);
}

TEST_F(ProviderTest, DrawingAMonsterTakesAnotherOneOnEveryRead)
{
    auto& deck = Dungeon().DungeonDeck;
    deck.AddCard(MakeTile("Potion"));
    deck.AddCard(MonsterWithHp("Bat"));
    deck.AddCard(MonsterWithHp("Rat"));
    DrawMonsterFromDeckProvider draw;
    const auto first = draw.Value();
    const auto second = draw.Value();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->Id, second->Id);
    EXPECT_EQ(draw.Value(), nullptr) << "no monster left";
    EXPECT_EQ(deck.TotalCount(), 1) << "the deck keeps its other cards";
}

TEST_F(ProviderTest, RandomPicksReplayWithTheRunsSeedAndAnswerNoneWithoutCandidates)
{
    TileFactory::SetAllTilesLookup([] { return std::vector<std::shared_ptr<Tile>>{}; });
    EXPECT_EQ(RandomTrap().Value(), "") << "an empty catalogue";
    EXPECT_EQ(RandomCurseProvider().Value(), nullptr);
    TileFactory::SetAllTilesLookup(
        []
        {
            std::vector<std::shared_ptr<Tile>> all;
            for (const char* id : {"Snare", "Pit", "Spikes", "Net", "Doom"})
            {
                auto tile = std::make_shared<Tile>();
                tile->Id = id;
                tile->isTrap = std::string(id) != "Doom";
                tile->IsCurse = !tile->isTrap;
                all.push_back(tile);
            }
            return all;
        });
    TileFactory::SetBuilderLookup([](const std::string&) -> TileFactory::Builder
                                  { return [] { return std::make_shared<Tile>(); }; });
    const auto picks = [this](std::int32_t seed)
    {
        Meta().Rng = engine::Random(seed);
        std::vector<std::string> ids;
        for (int i = 0; i < 8; ++i)
        {
            ids.push_back(RandomTrap().Value());
        }
        return ids;
    };
    const auto first = picks(99);
    EXPECT_EQ(picks(99), first);
    EXPECT_NE(picks(100), first);
    const auto curse = RandomCurseProvider().Value();
    ASSERT_NE(curse, nullptr);
    EXPECT_EQ(curse->Id, "Doom");
}

} // namespace
} // namespace game::testing
