#include "core/Deck.h"
#include "core/GlobalProvider.h"
#include "core/MiscUtil.h"
#include "effects/abilities/modifiers/AcquireTile.h"
#include "effects/abilities/modifiers/AddGems.h"
#include "effects/abilities/modifiers/BossRushDeckSize.h"
#include "effects/abilities/modifiers/CarryGoldBetweenRounds.h"
#include "effects/abilities/modifiers/EndlessModeCore.h"
#include "effects/abilities/modifiers/EvenTheOdds.h"
#include "effects/abilities/modifiers/FilterRandomGeneratedTiles.h"
#include "effects/abilities/modifiers/HideTileSprite.h"
#include "effects/abilities/modifiers/ReapersCurseEffect.h"
#include "effects/abilities/modifiers/SetStartingDeck.h"
#include "effects/base/composites/ApplyNTimes.h"
#include "effects/base/composites/MakeCopy.h"
#include "effects/base/conditions/IfTileMatchesFilter.h"
#include "effects/base/filters/CompoundFilter.h"
#include "effects/base/filters/NotTombstoneFilter.h"
#include "effects/base/filters/ReplaceableTiles.h"
#include "effects/base/filters/TileCostFilterLessThanOrEqual.h"
#include "effects/base/providers/RandomAbilityForHero.h"
#include "effects/base/providers/RandomArmorForHero.h"
#include "effects/base/providers/RandomTileForHeroProvider.h"
#include "effects/base/providers/RandomWeaponForHero.h"
#include "effects/base/triggers/WhenDungeonCompleted.h"
#include "effects/base/triggers/WhenDungeonStarts.h"
#include "effects/base/triggers/WhenRunBegins.h"
#include "effects/base/triggers/WhenTileAcquired.h"
#include "effects/items/belt/PutTileInHand.h"
#include "effects/items/belt/SpawnTileIntoBelt.h"
#include "effects/items/board/ReplaceDeadMonsterWithTile.h"
#include "effects/items/drafts/GainPerkById.h"
#include "effects/items/gold/CostReduction.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/json/ObjectMapping.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Reward.h"
#include "model/RunSaveFields.h"
#include "model/SubDungeon.h"
#include "model/TilePredicate.h"
#include "rules/RunModifiers.h"
#include "text/strings/Challenge.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game
{
namespace
{

using Text = StringResource::Challenge;

constexpr int BARON_GEMS = 120;
constexpr int SEALED_DECK_SIZE = 20;
constexpr int BOSS_RUSH_GEMS = 90;
constexpr int PAUPER_MAX_COST = 2;

// Each id as many times as it says, in order.
std::vector<std::string> Repeated(std::initializer_list<std::pair<const char*, int>> counts)
{
    std::vector<std::string> ids;
    for (const auto& [id, count] : counts)
    {
        ids.insert(ids.end(), static_cast<std::size_t>(count), id);
    }
    return ids;
}

void Append(std::vector<std::string>& ids, const std::vector<std::string>& more)
{
    ids.insert(ids.end(), more.begin(), more.end());
}

// The pauper's rule: random tiles are drawn only among the cheap ones.
std::shared_ptr<Effect> ChallengeFilter()
{
    return std::make_shared<FilterRandomGeneratedTiles>(
        std::make_shared<TileCostFilterLessThanOrEqual>(PAUPER_MAX_COST));
}

void Describe(DailyChallenge& modifier, const std::string& name, const std::string& description)
{
    modifier.Name = name;
    modifier.Description = description;
}

void AddToHeroDeck(const char* tileId)
{
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        return;
    }
    if (auto tile = Catalogue::Get().TileById(tileId, &GlobalProvider::Provider()))
    {
        meta->HeroDeck.AddCard(std::move(tile));
    }
}

int PerkRewardCount(const SubDungeon& dungeon)
{
    return static_cast<int>(std::count_if(dungeon.Rewards.begin(), dungeon.Rewards.end(),
                                          [](const auto& reward)
                                          { return reward->Id == Academy::ID; }));
}

// The run begins after the skipped dungeons, without a dungeon state of its own yet.
void StartAfter(int skipped)
{
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        return;
    }
    meta->CurrentDungeonIndex = skipped;
    meta->DungeonsCompleted = skipped;
    CurrentRun::Instance().SetDungeonState(nullptr);
}

// The run-wide effect of the kind in the current run, if it has one.
template <class T> T* RunEffectOf()
{
    const GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        return nullptr;
    }
    for (const auto& effect : meta->GlobalEffectsReadOnly())
    {
        if (auto* found = dynamic_cast<T*>(effect.get()))
        {
            return found;
        }
    }
    return nullptr;
}

// Only the first dungeon stays, emptied and renamed.
void KeepOnlyTheFirstDungeon(Journey& journey, const std::string& name,
                             const std::string& description)
{
    if (journey.Dungeons.empty())
    {
        return;
    }
    journey.Dungeons.erase(journey.Dungeons.begin() + 1, journey.Dungeons.end());
    SubDungeon& only = *journey.Dungeons.front();
    only.Deck.Empty();
    only.Name = name;
    only.Description = description;
}

} // namespace

Archmage::Archmage()
{
    Describe(*this, Text::Archmage, Text::ArchmageDescription);
    AvailableClasses = {HeroClass::mage};
    IsDeckModifiable = false;
    IsShopAvailable = false;
    PerkIdBlacklist = {"Miner", "Intelligent", "Bandit"};
}

std::vector<std::shared_ptr<Effect>> Archmage::GetMods()
{
    auto mods = DailyChallenge::GetMods();
    std::vector<std::string> deck =
        Repeated({{"TreasureChest", 2}, {"GoldChest", 2}, {"ArchmagesOpus", 4}, {"LuckyAce", 2}});
    if (UseBossMode)
    {
        Append(deck, Repeated({{"GoldChest", 1}, {"ArchmagesOpus", 3}}));
    }
    mods.push_back(std::make_shared<SetStartingDeck>(std::move(deck)));
    return mods;
}

void Archmage::ModifyJourney(Journey& journey)
{
    DailyChallenge::ModifyJourney(journey);
    PerksOnly(journey);
}

void Archmage::AfterDungeonCompleted(SubDungeon& dungeon, int dungeonIndex)
{
    for (int i = 0; i < PerkRewardCount(dungeon); ++i)
    {
        AddToHeroDeck(dungeonIndex % 2 != 0 ? "ArchmagesOpus" : "GoldChest");
        AddToHeroDeck("ArchmagesOpus");
    }
}

PiratesBooty::PiratesBooty()
{
    Describe(*this, Text::PiratesBooty, Text::PiratesBootyDescription);
    IsDeckModifiable = false;
    IsShopAvailable = false;
    PerkIdBlacklist = {"Miner", "Intelligent", "Bandit"};
}

std::vector<std::shared_ptr<Effect>> PiratesBooty::GetMods()
{
    auto mods = DailyChallenge::GetMods();
    std::vector<std::string> deck = Repeated({{"TreasureChest", 3}, {"PirateLockbox", 7}});
    if (UseBossMode)
    {
        Append(deck, Repeated({{"TreasureChest", 1}, {"PirateLockbox", 3}}));
    }
    mods.push_back(std::make_shared<SetStartingDeck>(std::move(deck)));
    return mods;
}

void PiratesBooty::ModifyJourney(Journey& journey)
{
    DailyChallenge::ModifyJourney(journey);
    PerksOnly(journey);
}

void PiratesBooty::AfterDungeonCompleted(SubDungeon& dungeon, int /*dungeonIndex*/)
{
    for (int i = 0; i < PerkRewardCount(dungeon); ++i)
    {
        AddToHeroDeck(i % 2 != 0 ? "PirateLockbox" : "TreasureChest");
        AddToHeroDeck("PirateLockbox");
    }
}

UnidentifiedLoot::UnidentifiedLoot()
{
    Describe(*this, Text::UnidentifiedLoot, Text::UnidentifiedLootDescription);
    CanViewVelkinsNotes = false;
}

std::vector<std::shared_ptr<Effect>> UnidentifiedLoot::GetMods()
{
    auto mods = DailyChallenge::GetMods();
    mods.push_back(std::make_shared<CostReduction>(1));
    mods.push_back(std::make_shared<HideTileSprite>());
    return mods;
}

EveningTheOdds::EveningTheOdds()
{
    Describe(*this, Text::EvenTheOdds, Text::EvenTheOddsDescription);
}

std::vector<std::shared_ptr<Effect>> EveningTheOdds::GetMods()
{
    auto mods = DailyChallenge::GetMods();
    mods.push_back(std::make_shared<EvenTheOdds>());
    return mods;
}

Pauper::Pauper()
{
    Describe(*this, Text::Pauper, Text::PauperDescription);
}

std::vector<std::shared_ptr<Effect>> Pauper::GetMods()
{
    auto mods = DailyChallenge::GetMods();
    mods.push_back(ChallengeFilter());
    // Taking a replaceable tile that is not a tombstone brings a free copy of it; spawned tiles
    // bring none.
    auto copies = std::make_shared<IfTileMatchesFilter>(
        std::make_shared<CompoundFilter>(std::vector<std::shared_ptr<TileFilter>>{
            std::make_shared<ReplaceableTiles>(), std::make_shared<NotTombstoneFilter>()}),
        std::make_shared<MakeCopy>(std::make_shared<AcquireTile>()));
    mods.push_back(std::make_shared<WhenTileAcquired>(std::move(copies), false));
    return mods;
}

void Pauper::AfterInit()
{
    AddAdditionalRandomHero(ChallengeFilter());
}

SealedDeck::SealedDeck()
{
    Describe(*this, Text::Sealed, Text::SealedDescription);
}

void SealedDeck::ModifyJourney(Journey& journey)
{
    DailyChallenge::ModifyJourney(journey);
    if (journey.Dungeons.empty())
    {
        return;
    }
    SubDungeon& first = *journey.Dungeons.front();
    first.IsCompleted = true;
    for (std::size_t i = 0; i < first.Rewards.size() && i < 2; ++i)
    {
        first.Rewards[i]->IsCompleted = true;
    }
    StartAfter(1);
}

void SealedDeck::AfterInit()
{
    AddAdditionalRandomHero(nullptr);
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr || meta->Hero == nullptr)
    {
        return;
    }
    engine::Random generator(meta->Seed);
    meta->HeroDeck.Empty();
    for (int i = 0; i < SEALED_DECK_SIZE; ++i)
    {
        const auto drawn = Catalogue::Get().RandomCardsForHero(meta->Hero->HeroClass, 1,
                                                               TilePredicate(), 0, &generator);
        if (!drawn.empty())
        {
            meta->HeroDeck.AddCard(drawn.front());
        }
    }
}

DungeonCrawler::DungeonCrawler()
{
    Describe(*this, Text::DungeonCrawler, Text::DungeonCrawlerDescription);
    IsShopAvailable = false;
    IsDeckModifiable = false;
    IsDeckViewable = false;
    PerkIdBlacklist = {"Miner", "Adventurer", "Intelligent", "StreetRat", "Bandit"};
}

std::vector<std::shared_ptr<Effect>> DungeonCrawler::GetMods()
{
    auto mods = DailyChallenge::GetMods();
    // Every dungeon starts with two weapons (one for a hunter, who shoots), an armour and an
    // ability in hand, in place of a deck; each trigger finds its own stand-in tile under the
    // global locator when it fires.
    const GameState* meta = CurrentRun::Meta();
    const bool isHunter =
        meta != nullptr && meta->Hero != nullptr && meta->Hero->HeroClass == HeroClass::hunter;
    auto gift = [&mods](std::shared_ptr<IProvidesValue<std::string>> provider) {
        mods.push_back(
            std::make_shared<WhenDungeonStarts>(std::make_shared<PutTileInHand>(provider)));
    };
    gift(std::make_shared<RandomWeaponForHero>());
    if (!isHunter)
    {
        gift(std::make_shared<RandomWeaponForHero>());
    }
    gift(std::make_shared<RandomArmorForHero>());
    gift(std::make_shared<RandomAbilityForHero>());
    mods.push_back(std::make_shared<SetStartingDeck>());
    // Each slain monster leaves a random tile of the hero's pool.
    mods.push_back(std::make_shared<ReplaceDeadMonsterWithTile>(
        std::make_shared<RandomTileForHeroProvider>()));
    return mods;
}

void DungeonCrawler::ModifyJourney(Journey& journey)
{
    DailyChallenge::ModifyJourney(journey);
    PerksOnly(journey);
}

BossRush::BossRush()
{
    Describe(*this, Text::BossRush, Text::BossRushDescriptions);
    SupportsBossMode = false;
    UseBossMode = true;
}

std::vector<std::shared_ptr<Effect>> BossRush::GetMods()
{
    auto mods = DailyChallenge::GetMods();
    mods.push_back(
        std::make_shared<WhenDungeonCompleted>(std::make_shared<AddGems>(BOSS_RUSH_GEMS)));
    mods.push_back(std::make_shared<BossRushDeckSize>());
    return mods;
}

ReapersCurse::ReapersCurse()
{
    Describe(*this, Text::ReapersCurse, Text::ReapersCurseDescription);
    HasSpecialScoring = true;
    SupportsBossMode = false;
    IsDungeonFinishedOverrideFunction = [] { return false; };
}

std::vector<std::shared_ptr<Effect>> ReapersCurse::GetMods()
{
    if (_spire != nullptr && RunEffectOf<ReapersCurseEffect>() == _spire.get())
    {
        return _mods;
    }
    // A new run: a fresh spire, and the end that the last one's Ghost King decided is undone.
    IsDungeonFinishedOverrideFunction = [] { return false; };
    _spire = std::make_shared<ReapersCurseEffect>();
    _mods = {_spire};
    for (auto& effect : DailyChallenge::GetMods())
    {
        _mods.push_back(std::move(effect));
    }
    return _mods;
}

int ReapersCurse::SpecialScore() const
{
    // A resumed run holds the spire it saved, not the one this modifier built.
    if (const auto* spire = RunEffectOf<ReapersCurseEffect>())
    {
        return spire->SpecialPoints;
    }
    return _spire != nullptr ? _spire->SpecialPoints : 0;
}

void ReapersCurse::ModifyJourney(Journey& journey)
{
    DailyChallenge::ModifyJourney(journey);
    KeepOnlyTheFirstDungeon(journey, Text::ReapersSpire, Text::ReapersSpireDescription);
}

void ReapersCurse::AfterInit()
{
    if (GameState* meta = CurrentRun::Meta())
    {
        meta->HeroDeck.Empty();
    }
}

Endless::Endless()
{
    Describe(*this, Text::Endless, Text::EndlessDescription);
    HasSpecialScoring = true;
    IsDeckModifiable = false;
    IsShopAvailable = false;
    SupportsBossMode = false;
    PerkIdBlacklist = {"Miner",     "Adventurer", "StreetRat",  "Champion", "Acolyte",
                       "Alchemist", "Rich",       "Privileged", "Devoted",  "Intelligent"};
}

std::vector<std::shared_ptr<Effect>> Endless::GetMods()
{
    auto mods = DailyChallenge::GetMods();
    mods.push_back(std::make_shared<EndlessModeCore>());
    return mods;
}

int Endless::SpecialScore() const
{
    const auto* core = RunEffectOf<EndlessModeCore>();
    return core != nullptr ? core->SpecialPoints : 0;
}

void Endless::ModifyJourney(Journey& journey)
{
    DailyChallenge::ModifyJourney(journey);
    KeepOnlyTheFirstDungeon(journey, Text::TheEndlessDungeon, Text::TheEndlessDungeonDescription);
}

Baron::Baron()
{
    Describe(*this, Text::Baron, Text::BaronDescription);
}

void Describe(engine::ObjectMapper& mapper, Baron& modifiers)
{
    Describe(mapper, static_cast<DailyChallenge&>(modifiers));
    mapper.Field("TotalGold", modifiers.TotalGold);
}

std::vector<std::shared_ptr<Effect>> Baron::GetMods()
{
    auto mods = DailyChallenge::GetMods();
    // A run that starts between dungeons announces its beginning twice; once is enough.
    for (const char* perk : {"Privileged", "GreedyPerk"})
    {
        mods.push_back(std::make_shared<WhenRunBegins>(
            std::make_shared<ApplyNTimes>(1, std::make_shared<GainPerkById>(perk))));
    }
    mods.push_back(
        std::make_shared<WhenDungeonStarts>(std::make_shared<SpawnTileIntoBelt>("Bribe", true)));
    mods.push_back(std::make_shared<CarryGoldBetweenRounds>());
    return mods;
}

void Baron::ModifyJourney(Journey& journey)
{
    DailyChallenge::ModifyJourney(journey);
    auto& dungeons = journey.Dungeons;
    if (dungeons.size() > 1 && !dungeons[1]->HasBoss())
    {
        dungeons[1]->Rewards.push_back(std::make_unique<LocationTreasure>());
    }
    int skipped = 0;
    for (std::size_t i = 0; i < dungeons.size() && i < 2; ++i)
    {
        if (dungeons[i]->HasBoss())
        {
            continue;
        }
        dungeons[i]->IsCompleted = true;
        for (const auto& reward : dungeons[i]->Rewards)
        {
            if (reward->Id == Academy::ID)
            {
                reward->IsCompleted = true;
            }
        }
        ++skipped;
    }
    StartAfter(skipped);
    if (GameState* meta = CurrentRun::Meta())
    {
        meta->UpdateGems(BARON_GEMS);
    }
}

std::vector<std::shared_ptr<Effect>> CustomChallenge::GetMods()
{
    std::vector<std::shared_ptr<Effect>> mods;
    for (const auto& mod : Mods)
    {
        if (mod == nullptr)
        {
            continue;
        }
        std::shared_ptr<Effect> copy;
        try
        {
            copy = MiscUtil::Clone(mod);
        }
        catch (const engine::JsonMappingError& error)
        {
            engine::Log::Warning(std::string("an explorer help is shared with its run: ") +
                                 error.what());
        }
        mods.push_back(copy != nullptr ? std::move(copy) : mod);
    }
    return mods;
}

} // namespace game
