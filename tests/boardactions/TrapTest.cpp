#include "effects/items/forms/Trap.h"

#include "audio/Sounds.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "effects/base/composites/Select.h"
#include "effects/base/conditions/IfThisTile.h"
#include "effects/base/providers/StringLiteral.h"
#include "effects/base/selectors/EnemiesInSameRowAsTarget.h"
#include "effects/base/triggers/WhenTrapTriggered.h"
#include "effects/items/board/PushUp.h"
#include "effects/items/board/ReplaceTileWith.h"
#include "effects/items/damage/DirectDamage.h"
#include "engine/json/ObjectMapping.h"
#include "model/DungeonState.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tasks/SpawnNextTileTask.h"
#include "tests/boardactions/BoardActionFixture.h"
#include "text/strings/Errors.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

Trap& TrapOn(const Tile& tile)
{
    for (const auto& effect : tile.EffectsReadOnly())
    {
        if (auto* trap = dynamic_cast<Trap*>(effect.get()))
        {
            return *trap;
        }
    }
    throw std::logic_error("no trap on " + tile.Id);
}

// A dungeon-wide listener of traps being armed.
class ArmingWatcher final : public Effect
{
public:
    void OnTrapArmed(Provider* /*context*/, Tile* trap) override { armed.push_back(trap->Id); }
    std::vector<std::string> armed;
};

class TrapTest : public BoardActionFixture
{
protected:
    static constexpr int TRAP_CELL = 3;

    // The nine cells as ids, "T" for the trap, "-" for an empty cell.
    void Lay(const std::vector<std::string>& cells)
    {
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        for (int cell = 0; cell < Board::BOARD_TILE_COUNT; ++cell)
        {
            const std::string& id = cells[static_cast<std::size_t>(cell)];
            if (id != "-")
            {
                PlaceNew(id == "T" ? "BearTrap" : id, cell);
            }
        }
    }
    std::shared_ptr<Tile> TrapTile() { return TheBoard().Tiles[TRAP_CELL]; }
    // The player pays for the trap on the board, which arms it where it lies.
    void Buy(const std::shared_ptr<Tile>& trap)
    {
        Dungeon().Gold = trap->AsItem()->Cost;
        Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltFromBoardTask>(trap, false));
        Settle();
    }
    int Fired() const
    {
        return static_cast<int>(std::count_if(journal.begin(), journal.end(),
                                              [](const std::string& line)
                                              { return line.rfind("fired ", 0) == 0; }));
    }
    void Push(int cell)
    {
        auto push = std::make_shared<PushUp>();
        Make("Spark")->AddEffect(push);
        push->Apply(TheBoard().Tiles[static_cast<std::size_t>(cell)].get());
        Settle();
    }
};

TEST_F(TrapTest, BuyingArmsAFreshTrapInTheSameCell)
{
    auto watcher = std::make_shared<ArmingWatcher>();
    Dungeon().GlobalEffects.push_back(watcher);
    Lay({"-", "-", "-", "T", "-", "-", "Potion", "Potion", "Ogre"});
    auto bought = TrapTile();
    EXPECT_FALSE(TrapOn(*bought).IsArmed);
    EXPECT_EQ(bought->AsItem()->Durability->Current(), 0);
    EXPECT_TRUE(bought->IsAcquireable);
    EXPECT_EQ(TrapOn(*bought).CustomAcquireButtonIcon(), CoreUiAssetsLoader::AcquireTrapIcon);

    Buy(bought);

    auto armed = TrapTile();
    ASSERT_NE(armed, nullptr);
    EXPECT_NE(armed, bought);
    EXPECT_EQ(armed->Id, "BearTrap");
    EXPECT_TRUE(TrapOn(*armed).IsArmed);
    EXPECT_EQ(armed->AsItem()->Durability->Current(), 1);
    EXPECT_FALSE(armed->IsAcquireable);
    EXPECT_TRUE(armed->HideGoldCost);
    EXPECT_EQ(Dungeon().Gold, 0);
    EXPECT_EQ(views.CountSound(Sounds::TRAP_ARM), 1);
    EXPECT_EQ(watcher->armed, std::vector<std::string>{"BearTrap"});
    for (const auto& slot : TheBelt().Tiles)
    {
        EXPECT_EQ(slot, nullptr) << "a trap never enters the belt";
    }
}

TEST_F(TrapTest, AnArmedTrapFiresOnAMonsterNewToItsRow)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> cells;
        bool arm;
        std::function<void()> move;
        bool fires;
    };
    const std::vector<Case> cases{
        {"gravity pulls a monster in",
         {"-", "Rat", "-", "T", "Sword", "-", "Potion", "Potion", "Ogre"},
         true,
         [this]
         {
             Timeline::Instance().QueueAction(std::make_shared<RemoveTileFromBoardTask>(
                 TheBoard().Tiles[4], &TheBoard(), true, true));
             Settle();
         },
         true},
        {"a push brings a monster in",
         {"-", "-", "-", "T", "Potion", "-", "Potion", "Rat", "Ogre"},
         true,
         [this] { Push(7); },
         true},
        {"a monster spawns into the row",
         {"-", "-", "-", "T", "-", "-", "Potion", "Potion", "Ogre"},
         true,
         [this]
         {
             DeckOf({"Rat"});
             Timeline::Instance().QueueAction(
                 std::make_shared<SpawnNextTileTask>(&Dungeon().DungeonDeck, &TheBoard(), 4, true));
             Settle();
         },
         true},
        {"a replacement puts a monster in",
         {"-", "-", "-", "T", "Potion", "-", "Potion", "Potion", "Ogre"},
         true,
         [this]
         {
             auto replace =
                 std::make_shared<ReplaceTileWith>(std::make_shared<StringLiteral>("Rat"));
             Make("Spark")->AddEffect(replace);
             replace->Apply(TheBoard().Tiles[4].get());
             Settle();
         },
         true},
        {"a monster leaving the row",
         {"-", "Potion", "-", "T", "Rat", "-", "Potion", "Potion", "Ogre"},
         true,
         [this] { Push(4); },
         false},
        {"a monster moving inside the row",
         {"-", "-", "-", "T", "Rat", "-", "Potion", "Potion", "Ogre"},
         true,
         [this]
         {
             TheBoard().SettleGravity();
             Settle();
         },
         false},
        {"an unarmed trap",
         {"-", "Rat", "-", "T", "Sword", "-", "Potion", "Potion", "Ogre"},
         false,
         [this]
         {
             Timeline::Instance().QueueAction(std::make_shared<RemoveTileFromBoardTask>(
                 TheBoard().Tiles[4], &TheBoard(), true, true));
             Settle();
         },
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        views.sounds.clear();
        DeckOf({});
        Lay(c.cells);
        if (c.arm)
        {
            Buy(TrapTile());
        }
        auto trap = TrapTile();
        ASSERT_NE(trap, nullptr);

        c.move();

        EXPECT_EQ(Fired(), c.fires ? 1 : 0);
        EXPECT_EQ(views.CountSound(Sounds::TRAP_TRIGGER), c.fires ? 1 : 0);
        if (c.fires)
        {
            EXPECT_EQ(journal.back(), "fired " + trap->Guid) << "the trap's own actions run";
            EXPECT_FALSE(TrapOn(*trap).IsArmed);
            EXPECT_EQ(trap->AsItem()->Durability->Current(), 0);
            EXPECT_TRUE(trap->IsAcquireable);
        }
    }
}

TEST_F(TrapTest, AFiredTrapSleepsUntilItIsBoughtAgain)
{
    DeckOf({});
    Lay({"-", "Rat", "Rat", "T", "Sword", "Potion", "Potion", "Potion", "Ogre"});
    Buy(TrapTile());
    auto removeFromRow = [this](int cell)
    {
        Timeline::Instance().QueueAction(std::make_shared<RemoveTileFromBoardTask>(
            TheBoard().Tiles[static_cast<std::size_t>(cell)], &TheBoard(), true, true));
        Settle();
    };
    removeFromRow(4);
    ASSERT_EQ(Fired(), 1);

    removeFromRow(5);
    EXPECT_EQ(TheBoard().Tiles[5]->Id, "Rat");
    EXPECT_EQ(Fired(), 1) << "a fired trap is unarmed";

    Buy(TrapTile());
    EXPECT_TRUE(TrapOn(*TrapTile()).IsArmed);
    EXPECT_EQ(views.CountSound(Sounds::TRAP_ARM), 2);
}

TEST_F(TrapTest, RestoringTheDurabilityArmsAndTakingIsRefusedWithTheCoinsText)
{
    Lay({"-", "-", "-", "T", "-", "-", "Potion", "Potion", "Ogre"});
    auto trap = TrapTile();
    Trap& effect = TrapOn(*trap);
    EXPECT_EQ(effect.CantAcquireReason(), StringResource::Errors::NOT_ENOUGH_COINS);
    trap->AsItem()->Durability->Update(1);
    Effect::NotifyOnDurabilityRestored(trap->AsItem());
    EXPECT_TRUE(effect.IsArmed);
    EXPECT_FALSE(trap->IsAcquireable);
    EXPECT_TRUE(trap->HideGoldCost);
}

TEST_F(TrapTest, AnArmedTrapStaysArmedThroughASaveAndReload)
{
    Lay({"-", "-", "-", "T", "-", "-", "Potion", "Potion", "Ogre"});
    Buy(TrapTile());
    std::shared_ptr<Tile> saved = TrapTile();
    const std::string text = engine::ToJsonText(saved);
    std::shared_ptr<Tile> loaded;
    engine::FromJsonText(text, loaded);
    ASSERT_NE(loaded, nullptr);
    loaded->OnAfterDeserialize();
    // Loading a run hands every tile its effects again, which must not disarm the trap.
    loaded->Provider = saved->Provider;
    loaded->SetEffects(loaded->EffectsReadOnly());
    Place(loaded, TRAP_CELL);
    EXPECT_TRUE(TrapOn(*loaded).IsArmed);
    EXPECT_EQ(loaded->AsItem()->Durability->Current(), 1);
    EXPECT_FALSE(loaded->IsAcquireable);
}

// A trap set off by a card as it lands, whose blast kills a monster of its row: the cell the
// dead monster leaves is refilled from the deck while the landed card still tops it. The
// landed card has left the deck by then and is never dealt a second time.
TEST_F(TrapTest, ABlastSetOffByALandingCardRefillsFromTheRestOfTheDeck)
{
    catalogue["BlastTrap"] = [this]
    {
        auto trap = catalogue.at("BearTrap")();
        trap->AddEffect(std::make_shared<WhenTrapTriggered>(std::make_shared<IfThisTile>(
            std::make_shared<Select>(std::make_shared<EnemiesInSameRowAsTarget>())
                ->AndApply(std::make_shared<DirectDamage>(5, DamageType::Fire, true)))));
        return trap;
    };
    Lay({"-", "-", "-", "-", "-", "Rat", "Potion", "Potion", "Potion"});
    PlaceNew("BlastTrap", TRAP_CELL);
    Buy(TrapTile());
    const std::shared_ptr<Tile> rat = TheBoard().Tiles[5];
    DeckOf({"Ogre", "Sword", "Spark"});
    const std::shared_ptr<Tile> ogre = Dungeon().DungeonDeck.CardsReadOnly().front();

    // Dealt with nothing else running, as the refill after a removal deals.
    SpawnNextTileTask::Execute(&Dungeon().DungeonDeck, &TheBoard(), 4, nullptr, true);
    Settle();

    ASSERT_EQ(Fired(), 1);
    EXPECT_EQ(TheBoard().IndexOfTile(rat.get()), -1) << "the blast kills the rat";
    ASSERT_EQ(TheBoard().Tiles[4], ogre) << "the ogre outlives the blast where it landed";
    std::vector<std::string> cells;
    for (const auto& cell : TheBoard().Tiles)
    {
        cells.push_back(cell == nullptr ? "-" : cell->Id);
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"-", "-", "-", "BlastTrap", "Ogre", "Sword",
                                               "Potion", "Potion", "Potion"}));
    ASSERT_EQ(Dungeon().DungeonDeck.TotalCount(), 1);
    EXPECT_EQ(Dungeon().DungeonDeck.CardsReadOnly().front()->Id, "Spark");

    // The board settles as before: the ogre falls when the potion under it leaves.
    Timeline::Instance().QueueAction(
        std::make_shared<RemoveTileFromBoardTask>(TheBoard().Tiles[7], &TheBoard(), true, true));
    Settle();
    EXPECT_EQ(TheBoard().Tiles[7], ogre);
}

} // namespace
} // namespace game::testing
