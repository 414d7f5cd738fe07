#pragma once

// A small world to play dungeons in without the content catalogue: a handful of tiles, a warrior,
// two dungeons per tier, and the player's inputs as the tasks their taps queue. Shared by the flow
// tests and the dungeon benchmark, so it holds no test assertions.

#include "content/Dungeons.h"
#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "engine/Engine.h"
#include "engine/MonotonicClock.h"
#include "engine/Random.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Journey.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "presenters/ReplaceScreenPresenter.h"
#include "presenters/headless/HeadlessReplaceScreenPresenter.h"
#include "rules/BeltManager.h"
#include "rules/DungeonUtil.h"
#include "rules/LocationUtil.h"
#include "rules/PostDungeon.h"
#include "rules/ProcessorPipeline.h"
#include "rules/TileUtil.h"
#include "rules/Zozedirudu.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/CreateNewRunTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tasks/ReplaceItemWithOneFromBoardTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tasks/SetupDungeonDeckTask.h"
#include "tests/support/StopAtUpgradeBar.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::flow
{

constexpr int RAT_HP = 3;
constexpr int HERO_HP = 10;
constexpr int RATS_PER_DUNGEON = 4;
constexpr int SWORD_COST = 1;
constexpr const char* RAT = "Rat";

inline std::shared_ptr<Tile> BuildRat()
{
    auto rat = std::make_shared<Monster>();
    rat->Name = "Rat";
    rat->Hp = std::make_unique<Stat>(RAT_HP);
    return rat;
}

inline std::shared_ptr<Tile> BuildItem(const std::string& name, ItemType type, int cost)
{
    auto item = std::make_shared<Item>();
    item->Name = name;
    item->ItemType = type;
    item->Cost = cost;
    return item;
}

// The warrior's starting deck holds these ids, so the run's own hero deck is built from them.
inline TileFactory::Builder FlowTileBuilder(const std::string& id)
{
    if (id == RAT)
    {
        return &BuildRat;
    }
    struct ItemEntry
    {
        const char* id;
        ItemType type;
        int cost;
    };
    // The sword has a price, so that taking it needs gold a discard brought in first.
    static const std::vector<ItemEntry> ITEMS = {
        {"ChainMail", ItemType::Armor, 0},    {"Slash", ItemType::Other, 0},
        {"BucketHelm", ItemType::Armor, 0},   {"ShortSword", ItemType::Attack, SWORD_COST},
        {"MinorHealth", ItemType::Potion, 0}, {"TreasureChest", ItemType::Other, 0},
    };
    for (const auto& entry : ITEMS)
    {
        if (id == entry.id)
        {
            return [entry] { return BuildItem(entry.id, entry.type, entry.cost); };
        }
    }
    return {};
}

inline std::unique_ptr<Hero> BuildWarrior()
{
    auto hero = std::make_unique<Hero>();
    hero->HeroClass = HeroClass::warrior;
    hero->Hp = std::make_unique<Stat>(HERO_HP);
    hero->Attack = std::make_unique<Stat>(2);
    hero->Provider = &GlobalProvider::Provider();
    return hero;
}

// Two dungeons of each tier, so that the journey's draw has a choice to make.
inline std::vector<std::unique_ptr<SubDungeon>> FlowSubDungeons()
{
    std::vector<std::unique_ptr<SubDungeon>> dungeons;
    for (int tier = Zozedirudu::FIRST_TIER; tier <= Zozedirudu::LAST_TIER; ++tier)
    {
        for (const char* kind : {"Cellar", "Crypt"})
        {
            auto dungeon = std::make_unique<SubDungeon>();
            dungeon->Id = std::string(kind) + std::to_string(tier);
            dungeon->Name = dungeon->Id;
            dungeon->Tier = tier;
            dungeon->AddMonster(RAT, RATS_PER_DUNGEON);
            dungeons.push_back(std::move(dungeon));
        }
    }
    return dungeons;
}

// A dungeon of the flow world by id, for a saved run's journey to be rebuilt from.
inline Dungeons::Builder FlowDungeonBuilder(const std::string& id)
{
    for (const auto& dungeon : FlowSubDungeons())
    {
        if (dungeon->Id == id)
        {
            return [id]
            {
                for (auto& candidate : FlowSubDungeons())
                {
                    if (candidate->Id == id)
                    {
                        return std::move(candidate);
                    }
                }
                return std::unique_ptr<SubDungeon>();
            };
        }
    }
    return {};
}

// The replace screen of a full belt as the player answers it: gives up the item in the chosen
// slot, or cancels for -1.
class GivingUpScreen final : public HeadlessReplaceScreenPresenter
{
public:
    explicit GivingUpScreen(const int* slot) : _slot(slot) {}

    void Show(Tile& incoming, Belt& belt, std::function<void()> dismissed) override
    {
        ++shown;
        lastIncoming = incoming.Id;
        if (*_slot >= 0 && belt.TileAt(*_slot) != nullptr)
        {
            ReplaceItemWithOneFromBoardTask::ChooseItemToReplace(belt, *belt.TileAt(*_slot));
        }
        dismissed();
    }

    int shown = 0;
    std::string lastIncoming;

private:
    const int* _slot;
};

class FlowWorld
{
public:
    // Frames stepped at most while waiting for the timeline to empty, so that a flow that never
    // ends fails instead of hanging. Long frames: the waits of the flow are presentation pauses
    // of tenths of a second, and the end of a dungeon alone holds several seconds of them.
    static constexpr int SETTLE_FRAME_LIMIT = 300;
    static constexpr double FRAME_SECONDS = 0.1;

    // How many times the run heard that a dungeon was completed.
    int completions = 0;
    // The belt slot the player gives up when the belt is full, or -1 to cancel.
    int replaceSlot = 0;
    engine::ManualClock clock;

    // Needs the engine installed (EngineHost): the board and belt tasks run routines on it.
    void Install()
    {
        TileFactory::SetBuilderLookup(&FlowTileBuilder);
        HeroFactory::SetBuilderLookup([](HeroClass) -> HeroFactory::Builder
                                      { return &BuildWarrior; });
        Zozedirudu::SetSubDungeonSource(&FlowSubDungeons);
        Dungeons::SetBuilderLookup(&FlowDungeonBuilder);
        DebounceHelper::Instance().SetClock(clock);
        DebounceHelper::Instance().Forget();
        auto screen = std::make_unique<GivingUpScreen>(&replaceSlot);
        replaceScreen = screen.get();
        ReplaceScreenPresenter::Slot::Install(std::move(screen));
        BetweenDungeonScreens::Slot::Install(std::make_unique<testing::StopAtUpgradeBar>());
    }

    void Uninstall()
    {
        Timeline::Instance().ClearQueue();
        CurrentRun::ClearDungeonState();
        BeltManager::Instance().SetCurrentBelt(nullptr);
        ProcessorPipeline::ClearInstance();
        TileFactory::SetBuilderLookup({});
        HeroFactory::SetBuilderLookup({});
        Zozedirudu::SetSubDungeonSource({});
        Dungeons::SetBuilderLookup({});
        SetupDungeonDeckTask::SetDeckBuilder({});
        DebounceHelper::Instance().Forget();
        DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
        ReplaceScreenPresenter::Slot::Install(nullptr);
        BetweenDungeonScreens::Slot::Install(nullptr);
        replaceScreen = nullptr;
    }

    // The player taking a moment before each press, so presses are never dropped as repeats.
    void Pause() { clock.Advance(std::chrono::seconds(2)); }

    // Steps frames until no task waits on any channel (or the limit is reached); answers whether
    // the timeline emptied.
    static bool Settle()
    {
        Timeline& timeline = Timeline::Instance();
        for (int frame = 0; frame < SETTLE_FRAME_LIMIT && timeline.QueuedEventCount() > 0; ++frame)
        {
            EngineHost::Get().Step(FRAME_SECONDS);
        }
        return timeline.QueuedEventCount() == 0;
    }

    // The go button between dungeons: the journey map, then the next dungeon.
    void Travel()
    {
        Pause();
        if (PostDungeon::IsAtUpgradeBar())
        {
            PostDungeon::Go();
        }
        else
        {
            // A run that begins between dungeons, before any bar: straight on.
            LocationUtil::ContinueToNextLocation();
        }
        Settle();
    }

    // What the menu, the hero confirmation and the journey map do for a standard warrior run,
    // with the run's seed chosen: the first dungeon ends up started and its board dealt.
    void StartRun(std::int32_t seed)
    {
        Pause();
        CreateNewRunTask::Execute();
        GameState& meta = *CurrentRun::Meta();
        meta.Seed = seed;
        meta.Rng = engine::Random(seed);
        meta.Hero = HeroFactory::CreateHero(HeroClass::warrior);
        meta.GameMode = std::make_unique<GameModeZozedirudu>();
        meta.CurrentJourney = Zozedirudu::GenerateZozedirudu(meta.Rng);
        auto counter = std::make_shared<Effect>();
        counter->OnDungeonCompletedAction = [this](SubDungeon*) { ++completions; };
        meta.AddGlobalEffect(counter);
        Timeline::Instance().QueueAction(
            std::make_shared<BeginDungeonRunTask>(HeroClass::warrior, nullptr));
        LocationUtil::StartShowMap();
        Settle();
    }

    static DungeonState* Dungeon() { return CurrentRun::Dungeon(); }
    static Board* TheBoard() { return Dungeon() != nullptr ? Dungeon()->Board.get() : nullptr; }

    // The tap on a board tile, then its take button, each queued on "main" as taps are.
    static void Take(const std::shared_ptr<Tile>& tile)
    {
        Tap(std::make_shared<SelectTileOnBoardTask>(tile, TheBoard()));
        Tap(std::make_shared<AddTileToBeltFromBoardTask>(tile, false));
        Settle();
    }

    // The tap on a board tile, then its discard button.
    static void Discard(const std::shared_ptr<Tile>& tile)
    {
        Tap(std::make_shared<SelectTileOnBoardTask>(tile, TheBoard()));
        Tap(std::make_shared<DiscardItemFromBoardTask>(TheBoard(), tile, nullptr, nullptr));
        Settle();
    }

    // What an effect that takes a tile away queues: off the board, and its column refilled.
    static void RemoveFromBoard(const std::shared_ptr<Tile>& tile)
    {
        Tap(std::make_shared<RemoveTileFromBoardTask>(tile, TheBoard(), false, true));
        Settle();
    }

    // A monster beaten down to 0 and taken off its cell.
    static void Slay(const std::shared_ptr<Tile>& monster)
    {
        monster->AsMonster()->Hp->SetCurrent(0);
        RemoveFromBoard(monster);
    }

    // Whether the take button would be answered: a free belt slot and the gold for the tile.
    static bool CanTakeIntoFreeSlot(const Tile& tile)
    {
        return Dungeon()->Belt->FindFirstEmptySlot() >= 0 && tile.CanAcquire();
    }

    // Plays the dungeon out as a player would, always at the first tile on the board: slays
    // monsters, takes items while the belt has room and the gold suffices, discards the rest.
    // Answers how many tiles were taken off. Bounded, so a flow that never ends fails instead of
    // hanging.
    static int ClearDungeon()
    {
        int removed = 0;
        for (int guard = 0; guard < 200 && Dungeon() != nullptr; ++guard)
        {
            std::shared_ptr<Tile> next;
            for (const auto& cell : Dungeon()->Board->Tiles)
            {
                if (cell != nullptr)
                {
                    next = cell;
                    break;
                }
            }
            if (next == nullptr)
            {
                break;
            }
            if (next->AsMonster() != nullptr)
            {
                Slay(next);
            }
            else if (CanTakeIntoFreeSlot(*next))
            {
                Take(next);
            }
            else
            {
                Discard(next);
            }
            ++removed;
        }
        return removed;
    }

    GivingUpScreen* replaceScreen = nullptr;

private:
    static void Tap(std::shared_ptr<Task> task)
    {
        Timeline::Instance().QueueAction(std::move(task));
    }
};

} // namespace game::flow
