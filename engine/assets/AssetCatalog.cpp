/*
 * Keeps recipes and builders in maps nested by pack name, then asset name. The first sprite or
 * template added for a pack creates its entry, and the Find methods return pointers into the maps.
 * Such a pointer survives later additions, but registering the same name again changes what it
 * points to.
 */
#include "engine/assets/AssetCatalog.h"

namespace engine
{

void AssetCatalog::AddSprite(std::string_view pack, std::string name, SpriteRecipe recipe)
{
    auto entry = _packs.find(pack);
    if (entry == _packs.end())
    {
        // A key string is built only for a new pack; the lookup compares the view directly.
        entry = _packs.emplace(std::string(pack), PackEntries{}).first;
    }
    entry->second.sprites[std::move(name)] = std::move(recipe);
}

void AssetCatalog::AddTemplate(std::string_view pack, std::string name, TemplateBuilder builder)
{
    auto entry = _packs.find(pack);
    if (entry == _packs.end())
    {
        entry = _packs.emplace(std::string(pack), PackEntries{}).first;
    }
    entry->second.templates[std::move(name)] = std::move(builder);
}

const SpriteRecipe* AssetCatalog::FindSprite(std::string_view pack, std::string_view name) const
{
    const auto entry = _packs.find(pack);
    // An unknown pack gives the same null as an unknown name.
    if (entry == _packs.end())
    {
        return nullptr;
    }
    const auto found = entry->second.sprites.find(name);
    return found == entry->second.sprites.end() ? nullptr : &found->second;
}

const TemplateBuilder* AssetCatalog::FindTemplate(std::string_view pack,
                                                  std::string_view name) const
{
    const auto entry = _packs.find(pack);
    if (entry == _packs.end())
    {
        return nullptr;
    }
    const auto found = entry->second.templates.find(name);
    return found == entry->second.templates.end() ? nullptr : &found->second;
}

} // namespace engine
