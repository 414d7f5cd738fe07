#pragma once

#include "engine/assets/AssetCatalog.h"

#include <optional>
#include <span>
#include <string_view>

namespace game
{

// The icons of the core interface pack: one per stat and status, the buff icons, the marks
// that views put on tiles, and the sheet of icons that rich text shows inline by number.
struct IconArt
{
    struct InlineIcon
    {
        int index;
        const char* sprite;
    };

    // 96 pixels square, transparent around the picture; none for a name that is not an icon.
    static std::optional<engine::SpriteRecipe> Recipe(std::string_view name);
    // Every icon name, the table's and the extra ones.
    static std::span<const char* const> Names();
    // The numbers rich text uses ("<sprite=8>" is the coin) and the icon each stands for.
    static std::span<const InlineIcon> InlineSheet();
};

} // namespace game
