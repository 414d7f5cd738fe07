#include "content/CardPools.h"

#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "core/Gashapon.h"
#include "core/GlobalProvider.h"
#include "core/assets/AssetManager.h"
#include "core/assets/loaders/DataAssetsLoader.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/assets/AssetPack.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Injector.h"
#include "model/Tile.h"
#include "model/TileFilter.h"
#include "profile/HeroClassNames.h"
#include "rules/DailyChallengeUtil.h"
#include "rules/HeroUtil.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace game
{
namespace
{

constexpr const char* DATA_PACK = "data";
// Every real row is longer: shortest id, shortest class name and two one-digit numbers.
constexpr std::size_t SHORTEST_ROW = 10;
constexpr int TICKETS_OF_COMMON = 3;

std::string_view ClassName(HeroClass heroClass)
{
    for (const auto& entry : EnumNames(heroClass))
    {
        if (entry.value == heroClass)
        {
            return entry.name;
        }
    }
    return "unknown";
}

std::optional<HeroClass> ClassNamed(std::string_view name)
{
    for (const auto& entry : EnumNames(HeroClass::unknown))
    {
        if (entry.name == name)
        {
            return entry.value;
        }
    }
    return std::nullopt;
}

std::optional<int> Integer(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
    {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
        {
            return pieces;
        }
        start = end + 1;
    }
}

std::optional<CardPoolEntry> ParseRow(std::string_view line)
{
    const auto columns = Split(line, ',');
    if (columns.size() <= static_cast<std::size_t>(CardPoolEntry::RARITY))
    {
        return std::nullopt;
    }
    const auto heroClass = ClassNamed(columns[CardPoolEntry::HERO_CLASS_ID]);
    const auto unlockLevel = Integer(columns[CardPoolEntry::UNLOCK_LEVEL]);
    const auto rarity = Integer(columns[CardPoolEntry::RARITY]);
    // A negative rarity would give a row more tickets than a common one (or billions of them).
    if (!heroClass || !unlockLevel || !rarity || *rarity < 0)
    {
        return std::nullopt;
    }
    return CardPoolEntry{std::string(columns[CardPoolEntry::TILE_ID]), *heroClass, *unlockLevel,
                         *rarity};
}

int TicketsOf(const CardPoolEntry& entry)
{
    return TICKETS_OF_COMMON - entry.Rarity;
}

// The first kept row of the id: an id listed twice is weighted by its first listing.
const CardPoolEntry* FirstRowOf(const std::vector<CardPoolEntry>& rows, const std::string& id)
{
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&id](const CardPoolEntry& row) { return row.TileId == id; });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

CardPools::Pools& CardPools::Instance()
{
    static Pools pools;
    return pools;
}

void CardPools::Load()
{
    const std::string* text = nullptr;
    try
    {
        text = AssetManager::Instance().Asset(DATA_PACK).FindText(DataAssetsLoader::CARD_POOLS);
    }
    catch (const AssetKeyNotFoundError& error)
    {
        engine::Log::Error(std::string("The card pools cannot be read: ") + error.what());
    }
    if (text == nullptr)
    {
        engine::Log::Error("The card pools cannot be read: the data pack has no \"card-pools\"");
        LoadFromText({});
        return;
    }
    LoadFromText(*text);
}

void CardPools::LoadFromText(std::string_view text)
{
    Pools& pools = Instance();
    pools = Pools{};
    const std::vector<HeroClass> roster = HeroFactory::AllHeroes();
    const auto lines = Split(text, '\n');
    for (std::size_t index = 1; index < lines.size(); ++index)
    {
        if (lines[index].size() < SHORTEST_ROW)
        {
            continue;
        }
        std::string line(lines[index]);
        std::erase(line, '\r');
        const std::optional<CardPoolEntry> row = ParseRow(line);
        if (!row)
        {
            engine::Log::Warning("Card pool line " + std::to_string(index) +
                                 " is not a row of id, class, unlock level and rarity: " + line);
            continue;
        }
        pools._tileIdToCardPoolMap.try_emplace(row->TileId, *row);
        pools.HeroToCardPoolMap.try_emplace(row->HeroClass);
        if (row->HeroClass == HeroClass::neutral)
        {
            for (const HeroClass heroClass : roster)
            {
                if (heroClass != HeroClass::unknown && heroClass != HeroClass::neutral)
                {
                    pools.HeroToCardPoolMap[heroClass].push_back(*row);
                }
            }
        }
        else
        {
            pools.HeroToCardPoolMap[row->HeroClass].push_back(*row);
        }
    }
}

const std::vector<CardPoolEntry>& CardPools::CardEntriesForHero(HeroClass heroClass)
{
    auto& byClass = Instance().HeroToCardPoolMap;
    const auto found = byClass.find(heroClass);
    if (found != byClass.end())
    {
        return found->second;
    }
    engine::Log::Error(NO_POOL_MESSAGE + std::string(ClassName(heroClass)));
    return byClass[HeroClass::warrior];
}

CardPoolEntry CardPools::EntryForTileId(const std::string& tileId)
{
    const auto& byId = Instance()._tileIdToCardPoolMap;
    const auto found = byId.find(tileId);
    return found != byId.end() ? found->second : CardPoolEntry{tileId, HeroClass::warrior, 0, 0};
}

Gashapon CardPools::CreateGashaponForHero(HeroClass heroClass, const TilePredicate& filter,
                                          int minRarity)
{
    auto& byClass = Instance().HeroToCardPoolMap;
    if (byClass.find(heroClass) == byClass.end())
    {
        engine::Log::Warning("no hero found when creating gashapon " +
                             std::string(ClassName(heroClass)) + "; defaulting to warrior");
        heroClass = HeroClass::warrior;
    }
    std::vector<CardPoolEntry> pool = byClass[heroClass];
    const GameState* meta = CurrentRun::Meta();
    if (meta != nullptr && meta->CustomModifiers != nullptr)
    {
        pool = meta->CustomModifiers->ModifyCardPool(std::move(pool));
    }
    const int level = HeroUtil::GetLevelForHero(heroClass);
    engine::Log::Warning("Pool size before exclusion: " + std::to_string(pool.size()));
    std::vector<CardPoolEntry> kept;
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(kept),
                 [&](const CardPoolEntry& row)
                 { return row.Rarity >= minRarity && row.UnlockLevel <= level; });
    engine::Log::Warning("Pool size after exclusion: " + std::to_string(kept.size()));

    Gashapon gashapon;
    for (const CardPoolEntry& row : kept)
    {
        // The filters only read what the tile is, so one kept build per id serves every draw.
        if (filter)
        {
            Tile* tile = TileFactory::Prototype(row.TileId);
            if (tile == nullptr || !filter(tile))
            {
                continue;
            }
        }
        gashapon.AddTicket(row.TileId, TicketsOf(*FirstRowOf(kept, row.TileId)));
    }
    return gashapon;
}

Gashapon CardPools::OfferGashapon(HeroClass heroClass, const TilePredicate& filter, int minRarity)
{
    const GameState* meta = CurrentRun::Meta();

    // The caller's test, then every run-wide effect's random-tile filter, in their order.
    std::vector<std::shared_ptr<TileFilter>> runFilters;
    if (meta != nullptr)
    {
        for (const auto& effect : meta->GlobalEffectsReadOnly())
        {
            if (auto runFilter = effect != nullptr ? effect->FilterRandomTiles() : nullptr)
            {
                runFilters.push_back(std::move(runFilter));
            }
        }
    }
    const TilePredicate passes = [&filter, &runFilters](Tile* tile)
    {
        if (filter && !filter(tile))
        {
            return false;
        }
        return std::all_of(runFilters.begin(), runFilters.end(),
                           [tile](const auto& runFilter) { return runFilter->Filter(tile); });
    };

    Gashapon gashapon = CreateGashaponForHero(heroClass, passes, minRarity);
    const DailyChallenge* modifier = meta != nullptr ? meta->CustomModifiers.get() : nullptr;
    if (modifier != nullptr && modifier->ModifyGashapon)
    {
        modifier->ModifyGashapon(&GlobalProvider::Provider(), gashapon);
    }
    if (modifier != nullptr && modifier->SecondClass)
    {
        Gashapon second = CreateGashaponForHero(*modifier->SecondClass, passes, minRarity);
        for (const Ticket& ticket : second.AllTickets())
        {
            gashapon.AddTicket(ticket);
        }
    }
    // The day's challenge is the run on today's seed.
    const bool isDailyChallenge = meta != nullptr && meta->Seed == DailyChallengeUtil::TodaysSeed();
    if (modifier != nullptr && isDailyChallenge)
    {
        // The map's keys are the ids; its flags are not read.
        for (const auto& entry : modifier->tileBlackList)
        {
            gashapon.RemoveTicketById(entry.first);
        }
    }
    return gashapon;
}

bool CardPools::HasCardsForHero(HeroClass heroClass, const TilePredicate& filter, int minRarity)
{
    return OfferGashapon(heroClass, filter, minRarity).TicketCount() > 0;
}

std::vector<std::shared_ptr<Tile>> CardPools::RandomCardsForHero(HeroClass heroClass, int quantity,
                                                                 const TilePredicate& filter,
                                                                 int minRarity,
                                                                 engine::Random* generator)
{
    engine::Random& random = generator != nullptr ? *generator : Injector::Rng();
    Gashapon gashapon = OfferGashapon(heroClass, filter, minRarity);

    std::vector<std::shared_ptr<Tile>> drawn;
    const int draws = std::min(quantity, gashapon.TicketCount());
    for (int i = 0; i < draws && gashapon.TicketCount() > 0; ++i)
    {
        const Ticket ticket = gashapon.DrawUnique(&random);
        if (auto tile = TileFactory::TileById(ticket.Id, &GlobalProvider::Provider()))
        {
            drawn.push_back(std::move(tile));
        }
    }
    return drawn;
}

std::shared_ptr<Tile> CardPools::RandomCardForHero(HeroClass heroClass)
{
    auto drawn = RandomCardsForHero(heroClass, 1, {}, 0, nullptr);
    return drawn.empty() ? nullptr : drawn.front();
}

} // namespace game
