#include "bench/AllocationCounter.h"
#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "rules/ProcessorPipeline.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <string>

namespace
{

using namespace game;

// A listener that counts what it hears, through hooks and callbacks alike.
class CountingEffect final : public Effect
{
public:
    explicit CountingEffect(std::int64_t* heard) : _heard(heard)
    {
        OnGameResumeAction = [this] { ++*_heard; };
        OnMonsterDeathAction = [this](Monster*) { ++*_heard; };
    }
    void OnAddedToDungeon(Tile*) override { ++*_heard; }
    void OnMonsterDeath(Monster*) override { ++*_heard; }
    void OnTargeted(Tile*, Tile*) override { ++*_heard; }

private:
    std::int64_t* _heard;
};

// A full dungeon: nine board tiles and four belt tiles of five effects each, ten perks, and
// twenty global effects, ten for the dungeon and ten for the run.
class FullDungeon
{
public:
    static constexpr int EFFECTS_PER_TILE = 5;

    FullDungeon()
    {
        CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
        DungeonState& dungeon = *CurrentRun::Dungeon();
        dungeon.Board->Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        dungeon.Hero = std::make_unique<Hero>();
        dungeon.Hero->Hp = std::make_unique<Stat>(20);
        for (int cell = 0; cell < Board::BOARD_TILE_COUNT; ++cell)
        {
            std::shared_ptr<Tile> tile =
                cell == 4 ? std::make_shared<Monster>() : std::make_shared<Tile>();
            dungeon.Board->Tiles[static_cast<std::size_t>(cell)] = Filled(tile);
        }
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            dungeon.Belt->SetTileAt(slot, Filled(std::make_shared<Tile>()));
        }
        for (int i = 0; i < 10; ++i)
        {
            auto perk = std::make_shared<Trait>();
            perk->Effect = std::make_shared<CountingEffect>(&heard);
            dungeon.Hero->Perks.push_back(perk);
            dungeon.GlobalEffects.push_back(std::make_shared<CountingEffect>(&heard));
            CurrentRun::Meta()->AddGlobalEffect(std::make_shared<CountingEffect>(&heard));
        }
        monster = static_cast<Monster*>(dungeon.Board->Tiles[4].get());
        monster->Provider = &GlobalProvider::Provider();
        monster->Hp = std::make_unique<Stat>(5);
    }
    ~FullDungeon()
    {
        CurrentRun::ClearDungeonState();
        ProcessorPipeline::ClearInstance();
    }

    std::shared_ptr<Tile> Filled(std::shared_ptr<Tile> tile)
    {
        tile->Provider = &GlobalProvider::Provider();
        for (int i = 0; i < EFFECTS_PER_TILE; ++i)
        {
            tile->AddEffect(std::make_shared<CountingEffect>(&heard));
        }
        return tile;
    }

    std::int64_t heard = 0;
    Monster* monster = nullptr;
};

template <class Broadcast> void RunBroadcast(benchmark::State& state, Broadcast&& broadcast)
{
    FullDungeon dungeon;
    // One broadcast first, so that the reused walking lists have grown.
    broadcast(dungeon);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
    {
        broadcast(dungeon);
    }
    state.counters["allocs_per_broadcast"] =
        static_cast<double>(bench::AllocationCount() - before) /
        static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    benchmark::DoNotOptimize(dungeon.heard);
}

// Every holder through its callback: board, belt, dungeon, run and perks.
void BM_GameResumeOverAFullDungeon(benchmark::State& state)
{
    RunBroadcast(state, [](FullDungeon&) { Effect::NotifyGameResume(); });
}
BENCHMARK(BM_GameResumeOverAFullDungeon);

// Gathers every holder into one list and drops the repeats before calling each once.
void BM_AddedToDungeonOverAFullDungeon(benchmark::State& state)
{
    RunBroadcast(state, [](FullDungeon& d) { Effect::NotifyOnAddedToDungeon(d.monster); });
}
BENCHMARK(BM_AddedToDungeonOverAFullDungeon);

// The longest walk: ten steps, the processors and a tile list without repeats.
void BM_MonsterDeathOverAFullDungeon(benchmark::State& state)
{
    RunBroadcast(state, [](FullDungeon& d) { Effect::NotifyOnMonsterDeath(d.monster); });
}
BENCHMARK(BM_MonsterDeathOverAFullDungeon);

void BM_TargetedOverAFullDungeon(benchmark::State& state)
{
    RunBroadcast(state, [](FullDungeon& d) { Effect::NotifyOnTargeted(d.monster, d.monster); });
}
BENCHMARK(BM_TargetedOverAFullDungeon);

} // namespace
