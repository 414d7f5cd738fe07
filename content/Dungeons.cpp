#include "content/Dungeons.h"

#include "engine/Log.h"
#include "model/SubDungeon.h"

#include <utility>
#include <vector>

namespace game
{
namespace
{

Dungeons::BuilderLookup& InstalledLookup()
{
    static Dungeons::BuilderLookup lookup;
    return lookup;
}

// The catalogue's dungeons in catalogue order; the dungeon content adds its builders here.
const std::vector<std::pair<const char*, Dungeons::Builder>>& CatalogueTable()
{
    static const std::vector<std::pair<const char*, Dungeons::Builder>> TABLE;
    return TABLE;
}

Dungeons::Builder CatalogueBuilder(const std::string& id)
{
    for (const auto& [entryId, builder] : CatalogueTable())
    {
        if (id == entryId)
        {
            return builder;
        }
    }
    return {};
}

} // namespace

std::unique_ptr<SubDungeon> Dungeons::SubDungeonById(const std::string& id)
{
    const auto& installed = InstalledLookup();
    const Builder builder = installed ? installed(id) : CatalogueBuilder(id);
    std::unique_ptr<SubDungeon> dungeon = builder ? builder() : nullptr;
    if (dungeon == nullptr)
    {
        engine::Log::Error(UNKNOWN_DUNGEON_MESSAGE + id);
        return nullptr;
    }
    dungeon->Id = id;
    return dungeon;
}

std::vector<std::unique_ptr<SubDungeon>> Dungeons::GetAllSubDungeons()
{
    std::vector<std::unique_ptr<SubDungeon>> dungeons;
    for (const auto& [id, builder] : CatalogueTable())
    {
        if (std::unique_ptr<SubDungeon> dungeon = builder())
        {
            dungeon->Id = id;
            dungeons.push_back(std::move(dungeon));
        }
    }
    return dungeons;
}

void Dungeons::SetBuilderLookup(BuilderLookup lookup)
{
    InstalledLookup() = std::move(lookup);
}

} // namespace game
