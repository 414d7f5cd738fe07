#pragma once

#include "engine/assets/AssetCatalog.h"

#include <optional>
#include <string_view>

namespace game
{

// The pictures of the screens around the cards: button faces, panels, bars and banners; hero
// portraits and prestige badges; the map's icons and bottle caps; the logo; the slash and glow
// of the effects and the stand-in figure of an animated character.
struct InterfaceArt
{
    // None for a name this pack has no interface picture for.
    static std::optional<engine::SpriteRecipe> Recipe(std::string_view pack, std::string_view name);
};

} // namespace game
