#pragma once

namespace game
{

// The sprites of the buff icons, by their names in the asset packs.
// TODO: read from the asset name tables once they exist.
struct BuffIcons
{
    static constexpr const char* POISON = "icon_poison";
    static constexpr const char* BURN = "icon_burn";
    static constexpr const char* BLEED = "bleed";
    static constexpr const char* CORRUPTED = "icon_corrupted";
    static constexpr const char* DISARM = "icon_disarm";
};

} // namespace game
