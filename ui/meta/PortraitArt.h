#pragma once

#include "engine/assets/AssetCatalog.h"

#include <optional>
#include <string_view>

namespace game
{

// The pictures of the menu photo: the default portrait and the featured one, each with the
// blurred copy shown while the board is out.
struct PortraitArt
{
    // None for a name of the core interface pack that is not a portrait.
    static std::optional<engine::SpriteRecipe> Recipe(std::string_view name);
};

} // namespace game
