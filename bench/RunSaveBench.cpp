#include "content/Dungeons.h"
#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "effects/base/composites/ApplyNTimes.h"
#include "effects/base/composites/DoMultipleTimes.h"
#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/Attack.h"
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
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/Processor.h"
#include "model/RunSave.h"
#include "model/ShopViewModel.h"
#include "model/SubDungeon.h"
#include "model/Trait.h"
#include "model/buffs/Poison.h"
#include "model/buffs/Stunned.h"
#include "model/buffs/TempBlockBuff.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace game;

// A few effects per tile, some with state of their own, as content gives them.
void AddEffects(Tile& tile, int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (i % 2 == 0)
        {
            tile.AddEffect(std::make_shared<ApplyNTimes>(3, std::make_shared<Effect>()));
        }
        else
        {
            tile.AddEffect(std::make_shared<DoMultipleTimes>(2, std::make_shared<Effect>()));
        }
    }
}

std::shared_ptr<Tile> BuildItem()
{
    auto item = std::make_shared<Item>();
    item->Name = "Longsword";
    item->Description = "Deal {0} damage";
    item->DescriptionArgs = std::vector<std::string>{"4"};
    item->Durability = std::make_unique<Stat>(3);
    item->Cost = 6;
    item->ItemType = ItemType::Attack;
    AddEffects(*item, 3);
    return item;
}

std::shared_ptr<Tile> BuildAbility()
{
    auto ability = std::make_shared<Ability>();
    ability->Name = "Fireball";
    ability->Durability = std::make_unique<Stat>(2);
    ability->Cost = 8;
    AddEffects(*ability, 2);
    return ability;
}

std::shared_ptr<Tile> BuildMonster()
{
    auto monster = std::make_shared<Monster>();
    monster->Name = "Ghoul";
    monster->Hp = std::make_unique<Stat>(14);
    monster->Attacks = {std::make_shared<Attack>(), std::make_shared<Attack>(),
                        std::make_shared<Attack>()};
    AddEffects(*monster, 2);
    return monster;
}

std::shared_ptr<Tile> BuildMinion()
{
    auto minion = std::make_shared<Minion>();
    minion->Name = "Skeleton";
    minion->Hp = std::make_unique<Stat>(4);
    AddEffects(*minion, 1);
    return minion;
}

std::shared_ptr<Trait> BuildPerk()
{
    auto perk = std::make_shared<Trait>();
    perk->Name = "Resilient";
    perk->Description = "Heal after each battle";
    perk->EffectGenerator = []
    { return std::make_shared<ApplyNTimes>(1, std::make_shared<Effect>()); };
    perk->ProcessorGenerator = [] { return std::make_shared<Processor>(); };
    return perk;
}

std::unique_ptr<Hero> BuildHero()
{
    auto hero = std::make_unique<Hero>();
    hero->Name = "Warrior";
    hero->Hp = std::make_unique<Stat>(30);
    hero->Attack = std::make_unique<Stat>(2);
    return hero;
}

void InstallCatalogue()
{
    TileFactory::SetBuilderLookup(
        [](const std::string& id) -> TileFactory::Builder
        {
            if (id == "Item")
            {
                return &BuildItem;
            }
            if (id == "Ability")
            {
                return &BuildAbility;
            }
            if (id == "Monster")
            {
                return &BuildMonster;
            }
            if (id == "Minion")
            {
                return &BuildMinion;
            }
            return {};
        });
    TileFactory::SetPerkBuilderLookup([](const std::string&)
                                      { return TileFactory::PerkBuilder(&BuildPerk); });
    HeroFactory::SetBuilderLookup([](HeroClass) { return HeroFactory::Builder(&BuildHero); });
    Dungeons::SetBuilderLookup(
        [](const std::string&)
        { return Dungeons::Builder([] { return std::make_unique<SubDungeon>(); }); });
}

std::shared_ptr<Tile> Make(const std::string& id)
{
    return TileFactory::TileById(id, &GlobalProvider::Provider());
}

void GiveBuffs(Unit& unit)
{
    for (const std::shared_ptr<Buff>& buff : {std::shared_ptr<Buff>(std::make_shared<Poison>(2)),
                                              std::shared_ptr<Buff>(std::make_shared<Stunned>())})
    {
        unit.Buffs().Set(buff->Id, buff);
        buff->Attach(&unit);
    }
}

// The fourth dungeon of a standard run: a full board and belt, a hero deck of 30 tiles, 25 tiles
// left in the dungeon deck, eight perks on each hero, a shop of six and run-wide effects.
void InstallMidRun()
{
    InstallCatalogue();
    CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
    GameState& meta = *CurrentRun::Meta();
    DungeonState& dungeon = *CurrentRun::Dungeon();
    const std::vector<std::string> kinds = {"Item", "Ability", "Monster", "Minion"};

    meta.Hero = HeroFactory::CreateHero(HeroClass::warrior);
    meta.GameMode = std::make_unique<GameModeZozedirudu>();
    auto journey = std::make_unique<Journey>();
    for (int i = 0; i < 9; ++i)
    {
        journey->Dungeons.push_back(Dungeons::SubDungeonById("Dungeon" + std::to_string(i)));
        journey->Dungeons.back()->IsCompleted = i < 3;
    }
    meta.CurrentJourney = std::move(journey);
    meta.CurrentDungeonIndex = 3;
    for (int i = 0; i < 10; ++i)
    {
        meta.AddGlobalEffect(std::make_shared<ApplyNTimes>(5, std::make_shared<Effect>()));
    }
    for (int i = 0; i < 8; ++i)
    {
        meta.Hero->Perks.push_back(TileFactory::PerkById("Perk" + std::to_string(i)));
        meta.GetAvailablePerks().push_back(TileFactory::PerkById("Offer" + std::to_string(i)));
    }
    for (int i = 0; i < 30; ++i)
    {
        meta.HeroDeck.AddCard(Make(kinds[static_cast<std::size_t>(i) % 2]));
    }
    auto shop = std::make_unique<ShopViewModel>();
    for (int i = 0; i < 6; ++i)
    {
        shop->Items.push_back(i == 2 ? nullptr : Make(kinds[static_cast<std::size_t>(i) % 4]));
    }
    meta.CurrentShopViewModel = std::move(shop);

    dungeon.Hero = HeroFactory::CreateHero(HeroClass::warrior);
    dungeon.Hero->Perks = meta.Hero->Perks;
    GiveBuffs(*dungeon.Hero);
    dungeon.Board->Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
    for (int cell = 0; cell < Board::BOARD_TILE_COUNT; ++cell)
    {
        std::shared_ptr<Tile> tile = Make(cell % 2 == 0 ? "Monster" : "Item");
        if (Monster* monster = tile->AsMonster())
        {
            GiveBuffs(*monster);
        }
        dungeon.Board->Tiles[static_cast<std::size_t>(cell)] = tile;
    }
    for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
    {
        dungeon.Belt->SetTileAt(slot, Make(kinds[static_cast<std::size_t>(slot)]));
    }
    for (int i = 0; i < 25; ++i)
    {
        dungeon.DungeonDeck.AddCard(Make(i % 3 == 0 ? "Item" : "Monster"));
    }
    dungeon.GlobalEffects.push_back(
        std::make_shared<DoMultipleTimes>(2, std::make_shared<Effect>()));
}

// The main thread's part of a background save: the gates, the stamps and the JSON tree.
void BM_RunSnapshot(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    InstallMidRun();
    CurrentRun& run = CurrentRun::Instance();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(RunSave::ShouldBlockSave(run));
        RunSave::PreSave(run);
        engine::JsonTree tree = RunSave::Snapshot(run);
        benchmark::DoNotOptimize(tree);
    }
    CurrentRun::ClearDungeonState();
}
BENCHMARK(BM_RunSnapshot)->Unit(benchmark::kMicrosecond);

// What the writer thread and a load add to it: printing the tree, then reading the text back
// into a run with its re-binding.
void BM_RunSerialiseAndParse(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    InstallMidRun();
    const engine::JsonTree tree = RunSave::Snapshot(CurrentRun::Instance());
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        const std::string text = engine::DumpJson(tree, engine::JsonLayout::Pretty);
        bytes = text.size();
        std::unique_ptr<CurrentRun> loaded;
        engine::FromJsonText(text, loaded);
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    CurrentRun::ClearDungeonState();
}
BENCHMARK(BM_RunSerialiseAndParse)->Unit(benchmark::kMicrosecond);

} // namespace
