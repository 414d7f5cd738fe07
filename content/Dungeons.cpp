#include "content/Dungeons.h"

#include "content/dungeons/DungeonTable.h"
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

Dungeons::Builder CatalogueBuilder(const std::string& id)
{
    for (const DungeonBuilderEntry& entry : DungeonTable())
    {
        if (id == entry.id)
        {
            return entry.build;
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
    for (const DungeonBuilderEntry& entry : DungeonTable())
    {
        if (std::unique_ptr<SubDungeon> dungeon = entry.build())
        {
            dungeon->Id = std::string(entry.id);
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
