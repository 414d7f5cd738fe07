#include "audio/Sounds.h"
#include "content/CardPools.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/base/providers/RandomAbilityForHero.h"
#include "effects/items/belt/AcquireOnSpawn.h"
#include "effects/items/belt/AcquireThis.h"
#include "effects/items/belt/DeselectThis.h"
#include "effects/items/belt/EscapeBattle.h"
#include "effects/items/belt/ExhaustThis.h"
#include "effects/items/belt/PutTileInHand.h"
#include "effects/items/belt/SpawnTileIntoBelt.h"
#include "effects/items/board/ConjureTileIntoDeck.h"
#include "effects/items/board/Cycle.h"
#include "effects/items/board/EmptyDungeonDeck.h"
#include "engine/Log.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/Processor.h"
#include "rules/ProcessorPipeline.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tasks/SpawnNextTileTask.h"
#include "tests/boardactions/BoardActionFixture.h"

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

class DeckAndBeltTest : public BoardActionFixture
{
protected:
    void SetUp() override
    {
        BoardActionFixture::SetUp();
        // A living monster keeps the dungeon open.
        ogre = PlaceNew("Ogre", 7);
    }
    void TearDown() override
    {
        Effect::SetConjuringFactory({});
        BoardActionFixture::TearDown();
    }

    // How many tiles of the id are in the deck and on the board together: a conjured card may
    // be dealt at once into an empty cell.
    int CountInDungeon(const std::string& id) const
    {
        int count = 0;
        for (const auto& card : CurrentRun::Dungeon()->DungeonDeck.Cards())
        {
            count += card->Id == id ? 1 : 0;
        }
        for (const auto& cell : CurrentRun::Dungeon()->Board->Tiles)
        {
            count += cell != nullptr && cell->Id == id ? 1 : 0;
        }
        return count;
    }
    // The effect on a spell carried in the first belt slot.
    template <class E> std::shared_ptr<E> OnSpell(std::shared_ptr<E> effect)
    {
        spell = Carry(Make("Spark"), 0);
        spell->AddEffect(effect);
        return effect;
    }

    std::shared_ptr<Tile> ogre;
    std::shared_ptr<Tile> spell;
};

TEST_F(DeckAndBeltTest, DelayedConjuringsFollowEachOtherInRealTime)
{
    // Game time stands still: the copies keep to real time.
    SetTimeScale(0.0);
    auto conjure =
        OnSpell(std::make_shared<ConjureTileIntoDeck>("Sword", nullptr, 3, 0.5f, true, true));
    EXPECT_TRUE(conjure->AsRequiresTarget()->Apply(ogre.get()));
    struct Mark
    {
        double at;
        int conjured;
    };
    double now = 0.0;
    for (const Mark& mark : {Mark{0.45, 0}, Mark{0.55, 1}, Mark{0.65, 2}, Mark{0.75, 3}})
    {
        SCOPED_TRACE(mark.at);
        while (now < mark.at)
        {
            Step(0.01);
            now += 0.01;
        }
        EXPECT_EQ(CountInDungeon("Sword"), mark.conjured);
    }
}

TEST_F(DeckAndBeltTest, ConjuringWithoutADelayQueuesEveryCopyAtOnce)
{
    DeckOf({"Potion"});
    auto conjure =
        OnSpell(std::make_shared<ConjureTileIntoDeck>("Sword", nullptr, 3, 0.0f, false, false));
    conjure->Apply();
    Settle();
    EXPECT_EQ(CountInDungeon("Sword"), 3);
    // Each copy is a tile of its own.
    std::vector<Tile*> seen;
    for (const auto& card : Dungeon().DungeonDeck.Cards())
    {
        EXPECT_EQ(std::count(seen.begin(), seen.end(), card.get()), 0);
        seen.push_back(card.get());
    }
}

TEST_F(DeckAndBeltTest, NothingIsConjuredOnceTheDungeonIsOver)
{
    auto waiting =
        OnSpell(std::make_shared<ConjureTileIntoDeck>("Sword", nullptr, 2, 0.5f, true, false));
    waiting->Apply();
    TheBoard().Tiles[7] = nullptr;
    Settle();
    EXPECT_EQ(CountInDungeon("Sword"), 0);

    auto late = std::make_shared<ConjureTileIntoDeck>("Sword", nullptr, 1, 0.0f, false, false);
    spell->AddEffect(late);
    EXPECT_FALSE(late->AsRequiresTarget()->Apply(nullptr));
    Settle();
    EXPECT_EQ(CountInDungeon("Sword"), 0);
}

TEST_F(DeckAndBeltTest, CycleConjuresAFreshCopyOnlyWhileTheDeckHoldsACard)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> deck;
        int copiesAfter;
        bool hidden;
    };
    const std::vector<Case> cases{
        {"a card left in the deck", {"Potion"}, 1, false},
        {"an empty deck", {}, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DeckOf(c.deck);
        views.journal.clear();
        auto cycle = OnSpell(std::make_shared<Cycle>("Spark"));
        cycle->Apply(spell.get());
        EXPECT_EQ(CountInDungeon("Spark"), 0) << "the copy waits half a second";
        Settle();
        EXPECT_EQ(CountInDungeon("Spark"), c.copiesAfter);
        const bool hidden = std::find(views.journal.begin(), views.journal.end(), "hide Spark") !=
                            views.journal.end();
        EXPECT_EQ(hidden, c.hidden);
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        Place(ogre, 7);
    }
}

TEST_F(DeckAndBeltTest, SpawnsIntoTheBeltAreFreeAndMarkedSpawned)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<Effect> effect;
        bool aimed;
        std::string beltId;
        bool isTheTarget;
    };
    const std::vector<Case> cases{
        {"a tile of the id", std::make_shared<SpawnTileIntoBelt>("Potion", false), false, "Potion",
         false},
        {"a tile of the id, aimed", std::make_shared<SpawnTileIntoBelt>("Potion", true), true,
         "Potion", false},
        {"a copy of the target", std::make_shared<SpawnTileIntoBelt>("", true), true, "Sword",
         false},
        {"the target itself", std::make_shared<SpawnTileIntoBelt>("", false), true, "Sword", true},
        {"a tile put in hand", std::make_shared<PutTileInHand>("Potion"), false, "Potion", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            TheBelt().SetTileAt(slot, nullptr);
        }
        Dungeon().Gold = 0;
        auto target = Make("Sword");
        target->AsItem()->Cost = 5;
        auto source = Make("Spark");
        source->AddEffect(c.effect);
        if (c.aimed)
        {
            c.effect->AsRequiresTarget()->Apply(target.get());
        }
        else
        {
            c.effect->Apply();
        }
        Settle();

        const auto taken = TheBelt().TileAt(0);
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken->Id, c.beltId);
        EXPECT_EQ(taken == target, c.isTheTarget);
        EXPECT_EQ(taken->IsSpawned, !c.isTheTarget);
        EXPECT_EQ(Dungeon().Gold, 0);
    }
}

TEST_F(DeckAndBeltTest, PutTileInHandGivesNothingWhenItCannotBeKept)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        bool given;
    };
    auto lock = [this](int slots)
    {
        for (int slot = 0; slot < slots; ++slot)
        {
            Carry(Make("Sword"), slot)->IsReplaceable = false;
        }
    };
    const std::vector<Case> cases{
        {"three locked slots and a free one", [&] { lock(3); }, true},
        {"four locked slots", [&] { lock(4); }, false},
        {"a dead hero", [this] { TheHero().Hp->Set(0); }, false},
        {"a finished dungeon", [this] { TheBoard().Tiles[7] = nullptr; }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            TheBelt().SetTileAt(slot, nullptr);
        }
        TheHero().Hp->SetToMax();
        Place(ogre, 7);
        c.arrange();
        auto give = std::make_shared<PutTileInHand>("Potion");
        Make("Spark")->AddEffect(give);
        give->Apply();
        Settle();
        bool potion = false;
        for (const auto& tile : TheBelt().SafeNonNullTiles())
        {
            potion = potion || tile->Id == "Potion";
        }
        EXPECT_EQ(potion, c.given);
    }
}

// A pool without a single ability of the hero's class: the gift's draw answers no id, which the
// gift skips without asking the catalogue for it.
TEST_F(DeckAndBeltTest, PutTileInHandSkipsARandomDrawThatCameBackEmpty)
{
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\nPotion,warrior,0,0\n");
    std::vector<std::string> errors;
    const auto token = engine::Log::Received().Subscribe(
        [&errors](engine::LogLevel level, const std::string& message)
        {
            if (level == engine::LogLevel::Error)
            {
                errors.push_back(message);
            }
        });
    auto give = std::make_shared<PutTileInHand>(std::make_shared<RandomAbilityForHero>());
    Make("Spark")->AddEffect(give);
    give->Apply();
    Settle();
    engine::Log::Received().Unsubscribe(token);
    CardPools::LoadFromText({});

    EXPECT_TRUE(TheBelt().SafeNonNullTiles().empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DeckAndBeltTest, TilesTakenOnSpawnOrByThemselvesCostNothing)
{
    Dungeon().Gold = 1;
    auto gift = Make("Potion");
    gift->AsItem()->Cost = 4;
    gift->AddEffect(std::make_shared<AcquireOnSpawn>());
    EXPECT_TRUE(gift->IsAcquireOnSpawn);
    Dungeon().DungeonDeck.AddCard(gift);
    Timeline::Instance().QueueAction(
        std::make_shared<SpawnNextTileTask>(&Dungeon().DungeonDeck, &TheBoard(), 1, false));
    Settle();
    EXPECT_EQ(TheBelt().TileAt(0), gift);

    auto taker = PlaceNew("Sword", 4);
    taker->AsItem()->Cost = 4;
    auto acquire = std::make_shared<AcquireThis>();
    taker->AddEffect(acquire);
    acquire->Apply();
    Settle();
    EXPECT_EQ(TheBelt().TileAt(1), taker);
    EXPECT_EQ(TheBoard().IndexOfTile(taker.get()), -1);
    EXPECT_EQ(Dungeon().Gold, 1);
}

class CountingRemovals final : public Processor
{
public:
    void OnTileRemovedFromBoard() override { ++removals; }
    int removals = 0;
};

class DeckWatcher final : public Effect
{
public:
    void OnBeforeDeckEmptied(Provider* /*context*/) override
    {
        cardsWhenWarned = CurrentRun::Dungeon()->DungeonDeck.TotalCount();
    }
    int cardsWhenWarned = -1;
};

TEST_F(DeckAndBeltTest, EmptyingTheDeckWarnsTheRunFirstAndRechecksTheDungeonsEnd)
{
    DeckOf({"Potion", "Rat", "Sword"});
    auto watcher = std::make_shared<DeckWatcher>();
    Meta().AddGlobalEffect(watcher);
    auto removals = std::make_shared<CountingRemovals>();
    ProcessorPipeline::Instance().AddProcessor(removals);

    OnSpell(std::make_shared<EmptyDungeonDeck>())->Apply();
    EXPECT_EQ(watcher->cardsWhenWarned, 3);
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), 0);
    EXPECT_EQ(removals->removals, 1);
}

TEST_F(DeckAndBeltTest, ExhaustingAndDeselectingItsOwnTile)
{
    auto sword = Carry(Make("Sword"), 1);
    auto potion = Carry(Make("Potion"), 2);
    for (const auto& tile : {sword, potion})
    {
        auto exhaust = std::make_shared<ExhaustThis>();
        tile->AddEffect(exhaust);
        exhaust->Apply();
    }
    Settle();
    EXPECT_EQ(sword->AsItem()->Durability->Current(), 2);
    EXPECT_EQ(TheBelt().TileAt(2), nullptr) << "a spent potion leaves the belt";

    SelectTileInBeltTask::Execute(sword.get(), &TheBelt(), true);
    ASSERT_TRUE(TheBelt().IsTileSelected(sword.get()));
    auto deselect = std::make_shared<DeselectThis>();
    sword->AddEffect(deselect);
    deselect->Apply();
    EXPECT_FALSE(TheBelt().IsTileSelected(sword.get()));
}

TEST_F(DeckAndBeltTest, EscapingLeavesABattleWithoutAPartingBlow)
{
    auto escape = OnSpell(std::make_shared<EscapeBattle>());
    escape->Apply();
    Settle();
    EXPECT_EQ(views.CountSound(Sounds::FLEE), 0) << "no battle, nothing to leave";

    BeginBattle(*ogre->AsMonster());
    const int hp = TheHero().CurrentHp();
    escape->Apply();
    Settle();
    EXPECT_TRUE(Dungeon().Battle == nullptr || Dungeon().Battle->IsFleeing);
    EXPECT_EQ(TheHero().CurrentHp(), hp);
}

// A perk or a monster's own effect that names a tile for the slain monster's cell.
class LeavesBehind final : public Effect
{
public:
    explicit LeavesBehind(std::shared_ptr<Tile> tile) : _tile(std::move(tile)) {}
    std::shared_ptr<Tile> CreateTileInPlaceOfDeadMonster(Monster* /*monster*/) override
    {
        return _tile;
    }

private:
    std::shared_ptr<Tile> _tile;
};

TEST_F(DeckAndBeltTest, ASlainMonstersFurtherLeftoversAreConjuredIntoTheDeck)
{
    Effect::SetConjuringFactory(&ConjureTileIntoDeck::ForDeadMonsterCandidate);
    DeckOf({"Rat"});
    GivePerk(std::make_shared<LeavesBehind>(Make("Potion")));
    auto rat = PlaceNew("Rat", 4);
    rat->AddEffect(std::make_shared<LeavesBehind>(Make("Sword")));
    rat->AsMonster()->Hp->Set(0);

    const auto first = Effect::GetTileToCreateInPlaceOfDeadMonster(rat->AsMonster());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id, "Potion") << "the perk is asked first";
    EXPECT_EQ(CountInDungeon("Sword"), 0);
    Settle();
    EXPECT_EQ(CountInDungeon("Sword"), 1);
}

} // namespace
} // namespace game::testing
