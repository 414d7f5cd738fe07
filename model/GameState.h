#pragma once

#include "core/Deck.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "profile/HeroClass.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
class ObjectMapper;
} // namespace engine

namespace game
{

class Campaign;
class DailyChallenge;
class Effect;
class GameMode;
class Hero;
class Journey;
class ShopViewModel;
class SubDungeon;
class Tile;
class Trait;

// The run-wide state: the run's hero, mode, journey and position on it, the run-wide effects,
// the gems, the statistics and the run's seeded generator. It lives from the start of a run to
// the return to the main menu.
class GameState
{
public:
    // Appends the narrator's run-level voice lines to a new run; installed by the narrator.
    // Every new GameState calls it once, and nothing else does.
    using VoiceLineInstaller = std::function<void(GameState&)>;
    static void SetVoiceLineInstaller(VoiceLineInstaller installer);

    GameState();
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // The journey's dungeon at CurrentDungeonIndex; none without a journey or past its end.
    SubDungeon* CurrentDungeon() const;
    const std::vector<std::shared_ptr<Effect>>& GlobalEffectsReadOnly() const
    {
        return _globalEffects;
    }
    // Run-wide effects are never removed.
    void AddGlobalEffect(std::shared_ptr<Effect> effect);
    int Gems() const { return _gems; }
    int TotalGemsEarned() const { return _totalGemsEarned; }
    bool IsRunActive() const { return CurrentJourney != nullptr; }

    void InitializePerksForHero(game::HeroClass heroClass);
    // The offered perks themselves; callers may change the list.
    std::vector<std::shared_ptr<Trait>>& GetAvailablePerks() { return _perksToChooseFrom; }
    // Removes the first offered perk with the same id, if any.
    void RemovePerkFromAvailableList(const Trait& perk);
    void SetGems(int value);
    // Gems have no floor; a positive change also counts towards the total earned.
    void UpdateGems(int delta);

    // The generator's complete state goes into the saved bytes just before a save; after a load
    // the generator continues from them, or starts again from Seed when they are missing.
    // A byte state that cannot be restored is an error (engine::RandomStateError).
    void OnBeforeSerialize();
    void OnAfterDeserialize();
    void Describe(engine::ObjectMapper& mapper);
    const std::vector<std::uint8_t>& SerializedRng() const { return _serializedRng; }
    void SetSerializedRng(std::vector<std::uint8_t> bytes) { _serializedRng = std::move(bytes); }

    std::unique_ptr<game::Hero> Hero;
    std::unique_ptr<game::GameMode> GameMode;
    int PrestigeLevel = 0;
    std::unique_ptr<DailyChallenge> CustomModifiers;
    std::unique_ptr<Campaign> CurrentCampaign;
    int CurrentDungeonIndex = 0;
    std::unique_ptr<Journey> CurrentJourney;
    int DungeonsCompleted = 0;
    std::int64_t ElapsedTicks = 0;
    int MonstersDefeated = 0;
    int TilesInDeck = 0;
    int GemsEarned = 0;
    int OneHitKos = 0;
    int DamageDealt = 0;
    int DamageBlocked = 0;
    int GoldEarned = 0;
    int TilesAcquired = 0;
    bool IsVictory = false;
    std::int32_t Seed = 0;
    int ShopRerolls = 0;
    int totalLeftoverGold = 0;
    engine::Random Rng{0};
    std::unique_ptr<ShopViewModel> CurrentShopViewModel;
    int DungeonCompleteUnusedItemCount = 0;
    engine::Event<int> GemsUpdated;
    int PackCost = 0;
    Deck<Tile> HeroDeck;
    int CurrentMapNodeIndex = 0;
    // The campaign map location (1 for a campaign's first journey) whose journey the run plays;
    // 0 outside a campaign.
    int CampaignLocation = 0;
    // The run is over and its save deleted: nothing may write it again. Not saved.
    bool HasEnded = false;

private:
    std::vector<std::shared_ptr<Effect>> _globalEffects;
    std::vector<std::shared_ptr<Trait>> _perksToChooseFrom;
    int _gems = 0;
    int _totalGemsEarned = 0;
    std::vector<std::uint8_t> _serializedRng;
};

} // namespace game
