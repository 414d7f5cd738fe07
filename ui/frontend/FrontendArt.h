#pragma once

#include "engine/assets/AssetCatalog.h"

#include <optional>
#include <string_view>

namespace game
{

// The painted pictures of the front end, in the pre-dungeon pack: the intro's night landscape
// with the narrator's cabin, and the menu's night window and candle.
struct FrontendArt
{
    static constexpr const char* INTRO_LANDSCAPE = "intro_landscape";
    static constexpr const char* MENU_WINDOW = "menu_window";
    static constexpr const char* MENU_CANDLE = "menu_candle";
    // The landscape's picture covers this much of the interface, centred this far below the
    // landscape's origin.
    static constexpr float LANDSCAPE_WIDTH = 2600.0f;
    static constexpr float LANDSCAPE_HEIGHT = 2200.0f;
    static constexpr float LANDSCAPE_CENTRE_Y = -300.0f;

    static std::optional<engine::SpriteRecipe> Recipe(std::string_view name);
    // The picture from the loaded pack; none before it is loaded.
    static const engine::Sprite* Sprite(std::string_view name);
};

} // namespace game
