#pragma once

#include <span>
#include <string_view>

namespace engine
{
class AssetCatalog;
}

namespace game
{

// The code behind the game's asset packs: a recipe for every sprite and a builder for every
// template that the asset name tables list, plus the few pictures the packs hold beyond the
// tables (card frames, button faces, the inline icons, the stand-in figure).
struct GameAssetCatalog
{
    static void Register(engine::AssetCatalog& catalog);
    // The sprites a pack holds beyond the names its loader declares.
    static std::span<const char* const> ExtraSprites(std::string_view pack);
    // The templates a pack holds beyond the names its loader declares.
    static std::span<const char* const> ExtraTemplates(std::string_view pack);
};

} // namespace game
