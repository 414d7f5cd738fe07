#include "content/TileFactory.h"
#include "core/Timeline.h"
#include "effects/abilities/dungeons/Waggu.h"
#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "rules/HeroUtil.h"
#include "rules/Numbers.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tasks/SpawnTileOnBoardTask.h"
#include "tests/dungeons/DungeonRuleFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class DungeonRulesTest : public DungeonRuleFixture
{
protected:
    std::vector<std::string> DeckIds()
    {
        std::vector<std::string> ids;
        for (const auto& card : Dungeon().DungeonDeck.CardsReadOnly())
        {
            ids.push_back(card->Id);
        }
        return ids;
    }

    int CountInDeck(const std::string& id)
    {
        const auto ids = DeckIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
};

TEST_F(DungeonRulesTest, TheCapitalHidesThreeTranquilizersBehindTheTopCard)
{
    EnterDungeon("Waggu");
    StackDeck({"Skeleton", "Bear", "Slime", "Harpy", "Gobloid"});
    const auto top = Dungeon().DungeonDeck.CardsReadOnly().front();
    Effect::NotifyOnDungeonStarted();
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), 8);
    EXPECT_EQ(Dungeon().DungeonDeck.CardsReadOnly().front(), top);
    EXPECT_EQ(CountInDeck("Tranquilizer"), 3);
}

TEST_F(DungeonRulesTest, AGobloidThatLandsInTheCapitalHitsOneHarder)
{
    struct Case
    {
        const char* id;
        bool isBuffed;
    };
    for (const Case& c : {Case{"Gobloid", true}, Case{"GobloidKnucklehead", true},
                          Case{"GobloidKing", true}, Case{"Skeleton", false}})
    {
        SCOPED_TRACE(c.id);
        EnterDungeon("Waggu");
        StackDeck({"Bear"});
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        auto monster = TileFactory::MonsterById(c.id, &RunProvider());
        // The king's entrance is not what this is about.
        monster->IsIntroduced = true;
        SpawnTileOnBoardTask::Execute(monster, &TheBoard(), 4, 0.0f, false, nullptr, false);
        Settle();
        const auto buffs = monster->SafeBuffList();
        const auto buff = std::find_if(buffs.begin(), buffs.end(),
                                       [](const auto& b) { return b->Id == "WagguBuff"; });
        EXPECT_EQ(buff != buffs.end(), c.isBuffed);
        // The bonus is one at any level, however often the spawn told the dungeon's rules.
        BeginBattle(*monster);
        EXPECT_EQ(monster->Attacks.front()->ModifiedDamage(), c.isBuffed ? 2 : 1);
        Dungeon().Battle.reset();
    }
}

TEST_F(DungeonRulesTest, TheArenaHealsNothingForADiscardAndPaysMoreForAKill)
{
    struct Case
    {
        const char* dungeon;
        int healing;
        int goldBonus;
    };
    for (const Case& c : {Case{"GoblinDen", Numbers::Hero::BASE_HP_FROM_DISCARD + 5, 0},
                          Case{"BramblesArena", 0, 1}})
    {
        SCOPED_TRACE(c.dungeon);
        TheHero().Perks.clear();
        auto generous = std::make_shared<Effect>();
        generous->AdjustHealthRecoveryFromDiscarding = [](int health, Tile*) { return health + 5; };
        GivePerk(generous);
        auto monster = TileFactory::MonsterById("Skeleton", &RunProvider());
        EnterDungeon("GoblinDen");
        const int plainGold = Numbers::MonsterNumbers::GoldRewardForMonsterKill(monster.get());
        EnterDungeon(c.dungeon);
        auto discarded = MakeTile("Junk");
        EXPECT_EQ(HeroUtil::HealthFromDiscard(discarded.get()), c.healing);
        EXPECT_EQ(Numbers::MonsterNumbers::GoldRewardForMonsterKill(monster.get()),
                  plainGold + c.goldBonus);
    }
}

TEST_F(DungeonRulesTest, TheGrottoHidesFourBloodTilesOncePerDungeon)
{
    EnterDungeon("SanguineGrotto");
    StackDeck({"Skeleton", "Slime", "Knave", "Zealnut", "Knave"});
    const auto top = Dungeon().DungeonDeck.CardsReadOnly().front();
    Effect::NotifyOnDungeonStarted();
    EXPECT_EQ(CountInDeck("ToxicBlood"), 4);
    EXPECT_EQ(Dungeon().DungeonDeck.CardsReadOnly().front(), top);
    Effect::NotifyOnDungeonStarted();
    EXPECT_EQ(CountInDeck("ToxicBlood"), 4);
}

TEST_F(DungeonRulesTest, TheRetreatPlantsTheStormAsTheTenthCardOrAtTheBottom)
{
    for (const int size : {12, 9, 4, 0})
    {
        SCOPED_TRACE(size);
        EnterDungeon("GlowtechRetreat");
        for (int i = 0; i < size; ++i)
        {
            StackDeck({"Automaton"});
        }
        Effect::NotifyOnDungeonStarted();
        const auto ids = DeckIds();
        const auto storm = std::find(ids.begin(), ids.end(), "PerfectStorm");
        ASSERT_NE(storm, ids.end());
        EXPECT_EQ(storm - ids.begin(), std::min(size, 9));
        EXPECT_EQ(CountInDeck("PerfectStorm"), 1);
    }
}

TEST_F(DungeonRulesTest, TheCryptBurnsTheTopCardOfEachDiscardButNeverTheGhostKing)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> deck;
        std::vector<const char*> discards;
        // Taken off the top by something else before the burn lands.
        bool drawnMeanwhile;
        std::vector<std::string> left;
    };
    const std::vector<Case> cases = {
        {"OneDiscard", {"Skeleton", "Bear", "GhostKing"}, {"Junk"}, false, {"Bear", "GhostKing"}},
        {"ATombstone", {"Skeleton", "GhostKing"}, {"Tombstone"}, false, {"Skeleton", "GhostKing"}},
        {"TheKingOnTop", {"GhostKing", "Skeleton"}, {"Junk"}, false, {"GhostKing", "Skeleton"}},
        {"AnEmptyDeck", {}, {"Junk"}, false, {}},
        {"TwoQuickDiscards",
         {"Skeleton", "Bear", "GhostKing"},
         {"Junk", "Junk"},
         false,
         {"GhostKing"}},
        {"TwoQuickDiscardsBeforeTheKing",
         {"Skeleton", "GhostKing", "Bear"},
         {"Junk", "Junk"},
         false,
         {"GhostKing", "Bear"}},
        {"TheCheckedCardDrawnMeanwhile", {"Skeleton", "Bear", "Slime"}, {"Junk"}, true, {"Slime"}},
        {"TheLastCardDrawnMeanwhile", {"Skeleton"}, {"Junk"}, true, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EnterDungeon("GhostKingsCrypt");
        for (const char* id : c.deck)
        {
            StackDeck({id});
        }
        for (const char* id : c.discards)
        {
            auto discarded = MakeTile(id);
            Effect::NotifyTileDiscarded(discarded.get());
        }
        if (c.drawnMeanwhile)
        {
            Dungeon().DungeonDeck.DrawCard();
        }
        Settle();
        EXPECT_EQ(DeckIds(), c.left);
    }
}

TEST_F(DungeonRulesTest, TheVaultsSlimesPoisonWithTheirFirstAttackInEveryBattle)
{
    struct Case
    {
        const char* id;
        std::size_t details;
    };
    for (const Case& c : {Case{"Slime", 2}, Case{"Skeleton", 1}})
    {
        SCOPED_TRACE(c.id);
        EnterDungeon("ToxicVault");
        StackDeck({"Trickster"});
        for (int battle = 0; battle < 2; ++battle)
        {
            auto monster = TileFactory::MonsterById(c.id, &RunProvider());
            TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
            TheBoard().Tiles[4] = monster;
            Timeline::Instance().QueueAction(
                std::make_shared<SelectTileOnBoardTask>(monster, &TheBoard()));
            Settle();
            ASSERT_NE(Dungeon().Battle, nullptr);
            const Attack& first = *monster->Attacks.front();
            EXPECT_EQ(first.Details.size(), c.details);
            EXPECT_EQ(first.IsPoisonous(), c.details == 2);
            Timeline::Instance().QueueAction(
                std::make_shared<SelectTileOnBoardTask>(monster, &TheBoard()));
            Settle();
        }
    }
}

TEST_F(DungeonRulesTest, TheVaultPoisonsTheHeroForEveryMonsterArrivingAfterTheOpening)
{
    struct Case
    {
        const char* name;
        const char* tile;
        bool isOpeningDone;
        bool poisons;
    };
    for (const Case& c :
         {Case{"OpeningMonster", "Slime", false, false}, Case{"LaterMonster", "Slime", true, true},
          Case{"LaterItem", "Tranquilizer", true, false}})
    {
        SCOPED_TRACE(c.name);
        EnterDungeon("ToxicVault");
        TheHero().Buffs().Clear();
        Dungeon().AreInitialTasksCompleted = c.isOpeningDone;
        auto tile = TileFactory::TileById(c.tile, &RunProvider());
        Effect::NotifyOnAddedToDungeon(tile.get());
        EXPECT_EQ(TheHero().IsPoisoned(), c.poisons);
    }
}

TEST_F(DungeonRulesTest, SectorZeroRaisesEveryPriceButACursesByOne)
{
    struct Case
    {
        const char* dungeon;
        bool isCurse;
        int cost;
    };
    for (const Case& c :
         {Case{"GoblinDen", false, 3}, Case{"SectorZero", false, 4}, Case{"SectorZero", true, 3}})
    {
        SCOPED_TRACE(std::string(c.dungeon) + (c.isCurse ? " curse" : ""));
        EnterDungeon(c.dungeon);
        auto item = MakeTile<Item>("Trinket");
        item->Cost = 3;
        item->IsCurse = c.isCurse;
        EXPECT_EQ(item->GetAdjustedGoldCost(), c.cost);
    }
}

} // namespace
} // namespace game::testing
