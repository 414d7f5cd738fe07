#include "content/TileFactory.h"

#include "content/CatalogueOrder.h"
#include "content/CatalogueTables.h"
#include "core/GlobalProvider.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Effect.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/Trait.h"

#include <array>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace game
{
namespace
{

TileFactory::BuilderLookup& InstalledLookup()
{
    static TileFactory::BuilderLookup lookup;
    return lookup;
}

TileFactory::PerkBuilderLookup& InstalledPerkLookup()
{
    static TileFactory::PerkBuilderLookup lookup;
    return lookup;
}

// The union of the category tables, in catalogue order, made once on first use.
struct Registry
{
    std::vector<const TileBuilderEntry*> tiles;
    std::vector<const PerkBuilderEntry*> perks;
    std::unordered_map<std::string_view, const TileBuilderEntry*> tileById;
    std::unordered_map<std::string_view, const PerkBuilderEntry*> perkById;
};

std::vector<std::span<const PerkBuilderEntry>> PerkTables()
{
    return {ClassPerkTable(), EveryHeroPerkTable()};
}

// Puts the entries into the order's sequence. An entry the order does not know is a builder
// added without its place: it still works, last in the enumeration, and says so in the log.
template <class Entry>
void Arrange(const std::vector<std::span<const Entry>>& tables,
             std::span<const std::string_view> order, std::vector<const Entry*>& sequence,
             std::unordered_map<std::string_view, const Entry*>& byId)
{
    for (const auto& table : tables)
    {
        for (const Entry& entry : table)
        {
            if (!byId.emplace(entry.id, &entry).second)
            {
                engine::Log::Error("Two catalogue builders share the id " + std::string(entry.id));
            }
        }
    }
    std::unordered_map<std::string_view, bool> placed;
    for (const std::string_view id : order)
    {
        const auto found = byId.find(id);
        if (found != byId.end())
        {
            sequence.push_back(found->second);
            placed[id] = true;
        }
    }
    for (const auto& table : tables)
    {
        for (const Entry& entry : table)
        {
            if (!placed[entry.id])
            {
                engine::Log::Error("The catalogue order has no place for " + std::string(entry.id));
                sequence.push_back(&entry);
                placed[entry.id] = true;
            }
        }
    }
}

const Registry& TheRegistry()
{
    static const Registry registry = []
    {
        Registry made;
        Arrange(AllTileTables(), CatalogueOrder::Tiles(), made.tiles, made.tileById);
        Arrange(PerkTables(), CatalogueOrder::Perks(), made.perks, made.perkById);
        return made;
    }();
    return registry;
}

const TileBuilderEntry* FindTileEntry(const std::string& id)
{
    const auto& byId = TheRegistry().tileById;
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

const PerkBuilderEntry* FindPerkEntry(const std::string& id)
{
    const auto& byId = TheRegistry().perkById;
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

struct AllTilesCache
{
    TileFactory::AllTilesLookup lookup;
    std::vector<std::shared_ptr<Tile>> tiles;
    bool isBuilt = false;
};

AllTilesCache& TheAllTilesCache()
{
    static AllTilesCache cache;
    return cache;
}

std::unordered_map<std::string, std::shared_ptr<Tile>>& ThePrototypes()
{
    static std::unordered_map<std::string, std::shared_ptr<Tile>> prototypes;
    return prototypes;
}

// The tile the id names, built and not yet handed out; none, logged, for anything else.
std::shared_ptr<Tile> BuildTile(const std::string& id)
{
    if (const auto& installed = InstalledLookup())
    {
        const TileFactory::Builder builder = installed(id);
        if (!builder)
        {
            engine::Log::Error(TileFactory::UNKNOWN_TILE_MESSAGE + id);
            return nullptr;
        }
        std::shared_ptr<Tile> tile = builder();
        if (tile == nullptr)
        {
            engine::Log::Error(TileFactory::NULL_DATA_MESSAGE + id);
        }
        return tile;
    }
    if (const TileBuilderEntry* entry = FindTileEntry(id))
    {
        return entry->build();
    }
    if (FindPerkEntry(id) != nullptr)
    {
        engine::Log::Error(TileFactory::NULL_DATA_MESSAGE + id);
        return nullptr;
    }
    engine::Log::Error(TileFactory::UNKNOWN_TILE_MESSAGE + id);
    return nullptr;
}

} // namespace

std::vector<std::span<const TileBuilderEntry>> AllTileTables()
{
    return {WishAbilityTable(),   PerkMockTileTable(),  BossTable(),
            CompanionTileTable(), CommonMonsterTable(), BaseOtherItemTable(),
            BaseWeaponTable(),    BaseArmorTable(),     NecromancerAbilityTable(),
            BaseAbilityTable(),   CurseTable(),         SpellAbilityTable(),
            MinionTable(),        SecondItemTable(),    ModeTileTable(),
            HunterTileTable(),    PriestTileTable()};
}

std::shared_ptr<Tile> TileFactory::TileById(const std::string& id, Provider* provider)
{
    std::shared_ptr<Tile> tile = BuildTile(id);
    if (tile == nullptr)
    {
        return nullptr;
    }
    tile->Guid = engine::NewGuid();
    tile->Id = id;
    tile->Provider = provider;
    if (Monster* monster = tile->AsMonster())
    {
        FinishMonster(*monster);
    }
    return tile;
}

Tile* TileFactory::Prototype(const std::string& id)
{
    auto& prototypes = ThePrototypes();
    const auto found = prototypes.find(id);
    if (found != prototypes.end())
    {
        return found->second.get();
    }
    std::shared_ptr<Tile> built = TileById(id, &GlobalProvider::Provider());
    if (built == nullptr)
    {
        return nullptr;
    }
    return prototypes.emplace(id, std::move(built)).first->second.get();
}

bool TileFactory::KnowsTile(const std::string& id)
{
    if (const auto& installed = InstalledLookup())
    {
        return static_cast<bool>(installed(id));
    }
    return FindTileEntry(id) != nullptr;
}

std::shared_ptr<Monster> TileFactory::MonsterById(const std::string& id, Provider* provider)
{
    std::shared_ptr<Tile> tile = TileById(id, provider);
    if (tile == nullptr)
    {
        return nullptr;
    }
    Monster* monster = tile->AsMonster();
    if (monster == nullptr)
    {
        engine::Log::Error("The tile " + id + " is not a monster");
        return nullptr;
    }
    FinishMonster(*monster);
    return std::shared_ptr<Monster>(tile, monster);
}

void TileFactory::FinishMonster(Monster& monster)
{
    for (const auto& attack : monster.Attacks)
    {
        attack->Owner = &monster;
        // A part's own effect acts for the monster that holds the attack, also when the
        // attacks were taken over from another build of the same monster.
        for (const auto& detail : attack->Details)
        {
            if (detail != nullptr && detail->Effect != nullptr)
            {
                detail->Effect->SetTile(&monster);
            }
        }
    }
}

std::shared_ptr<Trait> TileFactory::PerkPrototypeById(const std::string& id)
{
    std::shared_ptr<Trait> built;
    if (const auto& installed = InstalledPerkLookup())
    {
        const PerkBuilder builder = installed(id);
        built = builder ? builder() : nullptr;
    }
    else if (const PerkBuilderEntry* entry = FindPerkEntry(id))
    {
        built = entry->build();
    }
    if (built != nullptr)
    {
        built->Id = id;
    }
    return built;
}

std::shared_ptr<Trait> TileFactory::PerkById(const std::string& id)
{
    std::shared_ptr<Trait> built = PerkPrototypeById(id);
    if (built == nullptr)
    {
        engine::Log::Error(UNKNOWN_TILE_MESSAGE + id);
        return nullptr;
    }
    built->Context = &GlobalProvider::Provider();
    return built->Copy();
}

std::shared_ptr<Tile> TileFactory::PerkMockTile(const std::string& perkId)
{
    auto tile = std::make_shared<Tile>();
    tile->Id = perkId;
    if (const std::shared_ptr<Trait> perk = PerkById(perkId))
    {
        tile->Name = perk->Name;
        tile->Description = perk->Description;
    }
    tile->IsOmittedFromEncyclopedia = true;
    return tile;
}

const std::vector<std::shared_ptr<Tile>>& TileFactory::AllTiles()
{
    AllTilesCache& cache = TheAllTilesCache();
    if (!cache.isBuilt)
    {
        cache.isBuilt = true;
        if (cache.lookup)
        {
            cache.tiles = cache.lookup();
        }
        else
        {
            for (const TileBuilderEntry* entry : TheRegistry().tiles)
            {
                cache.tiles.push_back(entry->build());
            }
        }
    }
    return cache.tiles;
}

std::vector<std::shared_ptr<Trait>> TileFactory::AllTraits()
{
    std::vector<std::shared_ptr<Trait>> perks;
    for (const PerkBuilderEntry* entry : TheRegistry().perks)
    {
        perks.push_back(entry->build());
    }
    return perks;
}

std::vector<std::string> TileFactory::TileIds()
{
    std::vector<std::string> ids;
    for (const TileBuilderEntry* entry : TheRegistry().tiles)
    {
        ids.emplace_back(entry->id);
    }
    return ids;
}

std::vector<std::string> TileFactory::PerkIds()
{
    std::vector<std::string> ids;
    for (const PerkBuilderEntry* entry : TheRegistry().perks)
    {
        ids.emplace_back(entry->id);
    }
    return ids;
}

void TileFactory::SetAllTilesLookup(AllTilesLookup lookup)
{
    AllTilesCache& cache = TheAllTilesCache();
    cache.lookup = std::move(lookup);
    cache.tiles.clear();
    cache.isBuilt = false;
}

void TileFactory::SetBuilderLookup(BuilderLookup lookup)
{
    InstalledLookup() = std::move(lookup);
    // The kept builds came from the builders just replaced.
    ThePrototypes().clear();
}

void TileFactory::SetPerkBuilderLookup(PerkBuilderLookup lookup)
{
    InstalledPerkLookup() = std::move(lookup);
}

} // namespace game
