#include "content/Dungeons.h"

#include "engine/Log.h"
#include "model/SubDungeon.h"

#include <utility>

namespace game
{
namespace
{

Dungeons::BuilderLookup& InstalledLookup()
{
    static Dungeons::BuilderLookup lookup;
    return lookup;
}

// The catalogue's dungeon builders join here as the dungeon content is written.
Dungeons::Builder CatalogueBuilder(const std::string& /*id*/)
{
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

void Dungeons::SetBuilderLookup(BuilderLookup lookup)
{
    InstalledLookup() = std::move(lookup);
}

} // namespace game
