#pragma once

#include "engine/assets/AssetCatalog.h"

#include <optional>
#include <string_view>

namespace game
{

// The sides of the deck box in its four materials (wooden, copper, cardboard, demonic): a
// front and a lid that carry the box's trim and clasp, plain bottom and end pieces, all cut so
// that the five pieces fold into one box.
struct DeckBoxArt
{
    // For a name of the form "box_<side>_<material>"; none for any other name.
    static std::optional<engine::SpriteRecipe> Recipe(std::string_view name);
};

} // namespace game
