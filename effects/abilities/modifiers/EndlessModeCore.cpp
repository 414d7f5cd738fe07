#include "effects/abilities/modifiers/EndlessModeCore.h"

#include "core/Deck.h"
#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "effects/abilities/bosses/Collector.h"
#include "engine/Random.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Trait.h"
#include "presenters/BoardPresenter.h"
#include "presenters/DungeonHud.h"
#include "rules/DailyChallengeUtil.h"
#include "rules/DungeonUtil.h"
#include "rules/ProcessorPipeline.h"
#include "tasks/SpawnNextTileTask.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace game
{
namespace
{

constexpr const char* GIFT = "Gift";
constexpr int GIFT_INDEX = 1;
// Kills per tier step: tier 2 from the 5th kill, and so on up to the highest tier.
constexpr int KILLS_PER_TIER = 5;
// A kill count no run reaches; beyond it a save is taken for damaged.
constexpr int MOST_KILLS = 1'000'000;

std::shared_ptr<Tile> HeroCard()
{
    GameState* meta = CurrentRun::Meta();
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (meta == nullptr || dungeon == nullptr || dungeon->Hero == nullptr)
    {
        return nullptr;
    }
    return DailyChallengeUtil::BiasedRandomTileForHero(dungeon->Hero->HeroClass, meta->Rng);
}

} // namespace

EndlessModeCore::EndlessModeCore()
{
    PerkAcquiredAction = [](Trait* perk)
    {
        DungeonState* dungeon = CurrentRun::Dungeon();
        if (perk == nullptr || dungeon == nullptr || dungeon->Hero == nullptr)
        {
            return;
        }
        // The dungeon hero's own working copy: the run hero keeps the one it was given, and a
        // perk whose effect or processor were shared would act twice.
        std::shared_ptr<Trait> copy = perk->Copy();
        dungeon->Hero->Perks.push_back(copy);
        BoardPresenter::Get().Sync();
        if (copy->Processor != nullptr)
        {
            ProcessorPipeline::Instance().AddProcessor(copy->Processor);
        }
        DungeonHud::Get().ShowTopBar();
        DungeonHud::Get().HideSettingsBar();
    };
}

EndlessModeCore::~EndlessModeCore() = default;

void EndlessModeCore::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_monstersDefeated", _monstersDefeated);
    mapper.Field("SpawnCount", SpawnCount);
    mapper.Field("SpecialPoints", SpecialPoints);
    if (!mapper.IsReading())
    {
        return;
    }
    if (_monstersDefeated < 0 || _monstersDefeated > MOST_KILLS)
    {
        throw engine::JsonMappingError("the endless dungeon's kill count " +
                                       std::to_string(_monstersDefeated) + " is out of range");
    }
    if (SpawnCount < 0)
    {
        throw engine::JsonMappingError("the endless dungeon's monster count " +
                                       std::to_string(SpawnCount) + " is negative");
    }
}

const std::map<int, std::vector<std::string>>& EndlessModeCore::MonsterTiers()
{
    static const std::map<int, std::vector<std::string>> tiers{
        {0, {"Gobloid", "Skeleton", "Peasant"}},
        {1, {"Jackal", "Automaton", "Slime", "AncientSkeleton"}},
        {2, {"Harpy", "Viking", "Knave", "Treant", "PirateGirl", "JackalVagabond"}},
        {3,
         {"SkeletonKing", "Bramble", "GobloidKing", "RoyalGuardElite", "TrashGolem", "WindRunner",
          "JackalAssassin"}},
        {4, {"TheExile", "Swampalina", "GhostKing"}},
        {5, {"TheExile", "Swampalina", "GhostKing", "Dragon", "Elmer", "Itchitah"}},
        {6, {"Voduvavo", "Dragon", "TheExile", "Swampalina"}},
    };
    return tiers;
}

int EndlessModeCore::TierAfter(int monstersDefeated)
{
    return std::clamp(monstersDefeated / KILLS_PER_TIER + 1, 1, HIGHEST_TIER);
}

int EndlessModeCore::CurrentTier() const
{
    return TierAfter(_monstersDefeated);
}

std::shared_ptr<Monster> EndlessModeCore::ChooseMonsterToAdd(int level)
{
    const GameState* meta = CurrentRun::Meta();
    const std::int32_t runSeed = meta != nullptr ? meta->Seed : 0;
    // The sum wraps as the run's seed and the count do, without overflowing.
    const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(SpawnCount) +
                                                static_cast<std::uint32_t>(runSeed));
    // The count starts again from 0 rather than overflow.
    SpawnCount = SpawnCount < std::numeric_limits<std::int32_t>::max() ? SpawnCount + 1 : 0;
    engine::Random generator(seed);
    const int tier = level < 0 ? CurrentTier() : std::clamp(level, 0, HIGHEST_TIER);
    const auto& ids = MonsterTiers().at(tier);
    const std::string& id =
        ids[static_cast<std::size_t>(generator.Next(static_cast<int>(ids.size())))];
    std::shared_ptr<Monster> monster =
        Catalogue::Get().MonsterById(id, &GlobalProvider::Provider());
    if (monster == nullptr)
    {
        return nullptr;
    }
    if (id == "GhostKing")
    {
        monster->Specials.clear();
    }
    else if (id == "TheExile")
    {
        // Without his collector's rule he can be picked and fought whatever else is on the board.
        const auto& effects = monster->EffectsReadOnly();
        const auto rule = std::find_if(
            effects.begin(), effects.end(),
            [](const auto& effect) { return dynamic_cast<Collector*>(effect.get()) != nullptr; });
        if (rule != effects.end())
        {
            monster->RemoveEffect(rule->get());
        }
    }
    return monster;
}

void EndlessModeCore::EmptyDungeonDeck()
{
    if (DungeonState* dungeon = CurrentRun::Dungeon())
    {
        while (dungeon->DungeonDeck.TotalCount() > 0)
        {
            dungeon->DungeonDeck.RemoveAt(0);
        }
    }
}

void EndlessModeCore::AddTileToDeck(std::shared_ptr<Tile> tile)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && tile != nullptr)
    {
        dungeon->DungeonDeck.AddCard(std::move(tile));
    }
}

void EndlessModeCore::BuildStartingDeck()
{
    for (int i = 0; i < STARTING_MONSTERS; ++i)
    {
        AddTileToDeck(ChooseMonsterToAdd(0));
    }
    for (int i = 0; i < STARTING_HERO_CARDS; ++i)
    {
        AddTileToDeck(HeroCard());
    }
    if (DungeonState* dungeon = CurrentRun::Dungeon())
    {
        dungeon->DungeonDeck.Shuffle(false);
    }
}

void EndlessModeCore::OnDungeonStarted()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    EmptyDungeonDeck();
    BuildStartingDeck();
    for (int i = 0; i < STARTING_MONSTERS; ++i)
    {
        Timeline::Instance().QueueAction(
            std::make_shared<SpawnNextTileTask>(&dungeon->DungeonDeck, dungeon->Board.get(),
                                                SpawnNextTileTask::EVERY_EMPTY_CELL, true));
    }
}

void EndlessModeCore::OnMonsterDeath(Monster* monster)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (monster == nullptr || dungeon == nullptr)
    {
        return;
    }
    ++_monstersDefeated;
    // What the monster is printed with, not what the fight left of it.
    if (auto printed = Catalogue::Get().MonsterById(monster->Id, &GlobalProvider::Provider()))
    {
        SpecialPoints += printed->MaxHp() + printed->Armor;
    }
    if (std::find(PERK_THRESHOLDS.begin(), PERK_THRESHOLDS.end(), _monstersDefeated) !=
        PERK_THRESHOLDS.end())
    {
        if (auto gift = Catalogue::Get().TileById(GIFT, &GlobalProvider::Provider()))
        {
            auto& deck = dungeon->DungeonDeck;
            deck.InsertCard(std::min(GIFT_INDEX, deck.TotalCount()), std::move(gift));
        }
    }
    AddTileToDeck(HeroCard());
    AddTileToDeck(ChooseMonsterToAdd(-1));
}

void EndlessModeCore::OnOtherTileRemovedFromBoard(Provider* /*provider*/, game::Tile* otherTile)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    const Monster* leaving = otherTile != nullptr ? otherTile->AsMonster() : nullptr;
    if (dungeon == nullptr || leaving == nullptr || leaving->CurrentHp() <= 0)
    {
        return;
    }
    for (const auto& tile : DungeonUtil::TotalRemainingTiles())
    {
        const Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
        if (monster != nullptr && monster != leaving && monster->CurrentHp() > 0)
        {
            return;
        }
    }
    AddTileToDeck(ChooseMonsterToAdd(-1));
    Timeline::Instance().QueueAction(std::make_shared<SpawnNextTileTask>(
        &dungeon->DungeonDeck, dungeon->Board.get(), SpawnNextTileTask::EVERY_EMPTY_CELL, true));
}

} // namespace game
