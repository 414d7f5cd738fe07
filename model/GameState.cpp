#include "model/GameState.h"

#include "model/Campaign.h"
#include "model/Catalogue.h"
#include "model/DailyChallenge.h"
#include "model/Effect.h"
#include "model/GameMode.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Reward.h"
#include "model/RunSaveFields.h"
#include "model/ShopViewModel.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "rules/PerkUtil.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace game
{
namespace
{

GameState::VoiceLineInstaller& Installer()
{
    static GameState::VoiceLineInstaller installer;
    return installer;
}

// Counters that would leave the int range stop at its ends.
int SaturatingAdd(int value, int delta)
{
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + delta,
                                                     std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

void GameState::SetVoiceLineInstaller(VoiceLineInstaller installer)
{
    Installer() = std::move(installer);
}

GameState::GameState()
{
    if (const auto& install = Installer())
    {
        install(*this);
    }
}

GameState::~GameState() = default;

SubDungeon* GameState::CurrentDungeon() const
{
    if (CurrentJourney == nullptr || CurrentDungeonIndex < 0 ||
        static_cast<std::size_t>(CurrentDungeonIndex) >= CurrentJourney->Dungeons.size())
    {
        return nullptr;
    }
    return CurrentJourney->Dungeons[static_cast<std::size_t>(CurrentDungeonIndex)].get();
}

void GameState::AddGlobalEffect(std::shared_ptr<Effect> effect)
{
    if (effect != nullptr)
    {
        _globalEffects.push_back(std::move(effect));
    }
}

void GameState::InitializePerksForHero(game::HeroClass heroClass)
{
    _perksToChooseFrom = PerkUtil::PerkListForHero(heroClass);
}

void GameState::RemovePerkFromAvailableList(const Trait& perk)
{
    const auto it = std::find_if(_perksToChooseFrom.begin(), _perksToChooseFrom.end(),
                                 [&perk](const auto& offered)
                                 { return offered != nullptr && offered->Id == perk.Id; });
    if (it != _perksToChooseFrom.end())
    {
        _perksToChooseFrom.erase(it);
    }
}

void GameState::SetGems(int value)
{
    _gems = value;
    GemsUpdated.Raise(value);
}

void GameState::UpdateGems(int delta)
{
    if (delta > 0)
    {
        _totalGemsEarned = SaturatingAdd(_totalGemsEarned, delta);
    }
    _gems = SaturatingAdd(_gems, delta);
    GemsUpdated.Raise(_gems);
}

void GameState::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("Hero", Hero);
    mapper.Field("GameMode", GameMode);
    mapper.Field("PrestigeLevel", PrestigeLevel);
    mapper.Field("CustomModifiers", CustomModifiers);
    mapper.Field("CurrentCampaign", CurrentCampaign);
    mapper.Field("CurrentDungeonIndex", CurrentDungeonIndex);
    mapper.Field("CurrentJourney", CurrentJourney);
    mapper.Field("DungeonsCompleted", DungeonsCompleted);
    if (mapper.Field("_globalEffects", _globalEffects) && mapper.IsReading())
    {
        RejectEmptyPlaces(_globalEffects, "_globalEffects");
    }
    mapper.Field("ElapsedTicks", ElapsedTicks);
    mapper.Field("MonstersDefeated", MonstersDefeated);
    mapper.Field("TilesInDeck", TilesInDeck);
    mapper.Field("TilesAcquired", TilesAcquired);
    mapper.Field("GemsEarned", GemsEarned);
    mapper.Field("OneHitKos", OneHitKos);
    mapper.Field("DamageDealt", DamageDealt);
    mapper.Field("DamageBlocked", DamageBlocked);
    mapper.Field("GoldEarned", GoldEarned);
    mapper.Field("IsVictory", IsVictory);
    if (mapper.Field("_perksToChooseFrom", _perksToChooseFrom) && mapper.IsReading())
    {
        RejectEmptyPlaces(_perksToChooseFrom, "_perksToChooseFrom");
    }
    mapper.Field("Seed", Seed);
    mapper.Field("ShopRerolls", ShopRerolls);
    mapper.Field("totalLeftoverGold", totalLeftoverGold);
    // Only the generator's own byte layout, as text: never an object of any other kind.
    HexBytesField(mapper, "_serializedRng", _serializedRng, engine::Random::STATE_SIZE);
    mapper.Field("CurrentShopViewModel", CurrentShopViewModel);
    mapper.Field("DungeonCompleteUnusedItemCount", DungeonCompleteUnusedItemCount);
    mapper.Field("_gems", _gems);
    mapper.Field("_totalGemsEarned", _totalGemsEarned);
    mapper.Field("PackCost", PackCost);
    DeckField(mapper, "HeroDeck", HeroDeck);
    mapper.Field("CurrentMapNodeIndex", CurrentMapNodeIndex);
    mapper.Field("CampaignLocation", CampaignLocation);
}

void GameState::OnBeforeSerialize()
{
    _serializedRng = Rng.SaveState();
}

namespace
{

// The journey's dungeons as the catalogue builds them, in the saved order, each with the saved
// completion and rewards (and, when keepIcons, its saved icon): only those are saved, so the
// name, tier, monster deck and special effects come back from the catalogue. Every dungeon is
// rebuilt before anything changes, so an unknown id leaves the journey as loaded.
std::vector<std::unique_ptr<SubDungeon>> RebuiltDungeons(Journey* journey, bool keepIcons)
{
    std::vector<std::unique_ptr<SubDungeon>> rebuilt;
    if (journey == nullptr)
    {
        return rebuilt;
    }
    for (const auto& saved : journey->Dungeons)
    {
        std::unique_ptr<SubDungeon> dungeon = Catalogue::Get().SubDungeonById(saved->Id);
        if (dungeon == nullptr)
        {
            throw std::runtime_error("The saved run names the unknown dungeon " + saved->Id);
        }
        dungeon->IsCompleted = saved->IsCompleted;
        if (keepIcons)
        {
            dungeon->IconPath = saved->IconPath;
        }
        rebuilt.push_back(std::move(dungeon));
    }
    for (std::size_t i = 0; i < rebuilt.size(); ++i)
    {
        rebuilt[i]->Rewards = std::move(journey->Dungeons[i]->Rewards);
    }
    return rebuilt;
}

} // namespace

void GameState::OnAfterDeserialize()
{
    Rng = _serializedRng.empty() ? engine::Random(Seed) : engine::Random::LoadState(_serializedRng);
    if (GameMode != nullptr && GameMode->Id == GameModeCampaign::ID)
    {
        // A campaign keeps its own journey (its id and icons), but its dungeons need their
        // monsters as much as a standard run's do.
        if (CurrentJourney != nullptr)
        {
            CurrentJourney->Dungeons = RebuiltDungeons(CurrentJourney.get(), true);
        }
        return;
    }
    if (GameMode == nullptr || GameMode->Id != GameModeZozedirudu::ID)
    {
        return;
    }
    auto journey = std::make_unique<Journey>();
    journey->Id = Journey::STANDARD_ID;
    journey->Dungeons = RebuiltDungeons(CurrentJourney.get(), false);
    GameMode = std::make_unique<GameModeZozedirudu>();
    CurrentJourney = std::move(journey);
}

} // namespace game
