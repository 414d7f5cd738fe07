#include "rules/RunModifiers.h"

#include "content/CardPools.h"
#include "content/TileFactory.h"
#include "core/Deck.h"
#include "core/GlobalProvider.h"
#include "engine/Random.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "rules/Reward.h"
#include "text/strings/Challenge.h"

#include <algorithm>

namespace game
{
namespace
{

using Text = StringResource::Challenge;

constexpr int BARON_GEMS = 120;
constexpr int SEALED_DECK_SIZE = 20;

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
    if (auto tile = TileFactory::TileById(tileId, &GlobalProvider::Provider()))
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

} // namespace

// TODO: the modifiers' own rule effects (starting decks, cost reductions, hidden tiles, the odd
// numbers rule, the tile filter and copies, the dungeon-start gifts, the dead-monster tiles, the
// boss-rush gems and deck sizes, the spire, the baron's perks, bribe and gold) join their
// GetMods lists as those effects are built; the lists hold the base so far.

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
    return DailyChallenge::GetMods();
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
    return DailyChallenge::GetMods();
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
    return DailyChallenge::GetMods();
}

EveningTheOdds::EveningTheOdds()
{
    Describe(*this, Text::EvenTheOdds, Text::EvenTheOddsDescription);
}

std::vector<std::shared_ptr<Effect>> EveningTheOdds::GetMods()
{
    return DailyChallenge::GetMods();
}

Pauper::Pauper()
{
    Describe(*this, Text::Pauper, Text::PauperDescription);
}

std::vector<std::shared_ptr<Effect>> Pauper::GetMods()
{
    return DailyChallenge::GetMods();
}

void Pauper::AfterInit()
{
    // TODO: the challenge's tile filter is handed over once the filter effect exists; the
    // argument is not used anyway.
    AddAdditionalRandomHero(nullptr);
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
        const auto drawn =
            CardPools::RandomCardsForHero(meta->Hero->HeroClass, 1, TilePredicate(), 0, &generator);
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
    return DailyChallenge::GetMods();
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
    return DailyChallenge::GetMods();
}

ReapersCurse::ReapersCurse()
{
    Describe(*this, Text::ReapersCurse, Text::ReapersCurseDescription);
    HasSpecialScoring = true;
    SupportsBossMode = false;
    IsDungeonFinishedOverrideFunction = [] { return false; };
}

void ReapersCurse::ModifyJourney(Journey& journey)
{
    DailyChallenge::ModifyJourney(journey);
    if (journey.Dungeons.empty())
    {
        return;
    }
    journey.Dungeons.erase(journey.Dungeons.begin() + 1, journey.Dungeons.end());
    SubDungeon& spire = *journey.Dungeons.front();
    spire.Deck.Empty();
    spire.Name = Text::ReapersSpire;
    spire.Description = Text::ReapersSpireDescription;
}

void ReapersCurse::AfterInit()
{
    if (GameState* meta = CurrentRun::Meta())
    {
        meta->HeroDeck.Empty();
    }
}

Baron::Baron()
{
    Describe(*this, Text::Baron, Text::BaronDescription);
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

} // namespace game
