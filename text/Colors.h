#pragma once

#include "engine/Math.h"

#include <string_view>

namespace game
{

// An opaque colour from 8-bit channels, the form every named colour of the game is defined in.
constexpr engine::Color ColorFromBytes(int red, int green, int blue)
{
    return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
            static_cast<float>(blue) / 255.0f, 1.0f};
}

// The game's named colours, in one place so that tile builders, views and the markup expander
// agree on them. Everything is a compile-time constant.
struct Colors
{
    struct Perks
    {
        static constexpr engine::Color BrightRed = ColorFromBytes(255, 60, 0);
        static constexpr engine::Color BrightOrange = ColorFromBytes(248, 130, 34);
        static constexpr engine::Color Brown = ColorFromBytes(157, 71, 0);
        static constexpr engine::Color LightBlue = ColorFromBytes(0, 182, 255);
        static constexpr engine::Color Purple = ColorFromBytes(207, 0, 182);
        static constexpr engine::Color DarkGray = ColorFromBytes(64, 64, 64);
        static constexpr engine::Color DarkGreen = ColorFromBytes(41, 128, 13);
        static constexpr engine::Color Green = ColorFromBytes(37, 188, 17);
        static constexpr engine::Color ToxicGreen = ColorFromBytes(154, 188, 17);
        static constexpr engine::Color Gold = ColorFromBytes(225, 220, 22);
        static constexpr engine::Color Yellow = ColorFromBytes(255, 252, 0);
        static constexpr engine::Color Pink = ColorFromBytes(255, 120, 160);
        static constexpr engine::Color Indigo = ColorFromBytes(99, 57, 234);

        struct Ui
        {
            static constexpr engine::Color UnselectedTextColor = ColorFromBytes(125, 125, 125);
        };
    };

    // Six hexadecimal digits without a leading "#", inserted by the markup expander into colour
    // and underline tags. Letter case is kept as the renderer receives it.
    struct HexColorText
    {
        static constexpr std::string_view GreenButton = "579b7c";
        static constexpr std::string_view AttackIcon = "ffa701";
        static constexpr std::string_view Block = "aa74ce";
        static constexpr std::string_view Poison = "97c748";
        static constexpr std::string_view Burn = "f56b0f";
        static constexpr std::string_view Exhaust = "FF5151";
        static constexpr std::string_view Frozen = "67D4FF";
        static constexpr std::string_view Curse = "FF5151";
        static constexpr std::string_view Wound = "ff0000";
        static constexpr std::string_view Corruption = "BD5FFD";
    };

    struct Text
    {
        static constexpr engine::Color DarkBrownText = ColorFromBytes(53, 27, 14);
        static constexpr engine::Color CostDecreased = ColorFromBytes(58, 172, 58);
        static constexpr engine::Color CostIncreased = ColorFromBytes(200, 0, 0);
    };

    struct Ability
    {
        static constexpr engine::Color DefaultAbilityIconColor = ColorFromBytes(32, 13, 5);
        // The one colour that is not opaque: an ability without a tint of its own shows none.
        static constexpr engine::Color DefaultBackgroundTint = engine::Color::Clear();
        // An ability that spawns with exactly this icon colour counts as curse-like.
        static constexpr engine::Color Red = ColorFromBytes(180, 0, 0);
        static constexpr engine::Color Green = ColorFromBytes(0, 120, 0);
        static constexpr engine::Color Blessing = ColorFromBytes(0, 55, 0);
        static constexpr engine::Color Curse = ColorFromBytes(55, 0, 0);

        struct BackgroundTint
        {
            static constexpr engine::Color MagicalPurple = ColorFromBytes(185, 130, 253);
            static constexpr engine::Color FireRed = ColorFromBytes(231, 73, 45);
            static constexpr engine::Color ElectricYellow = ColorFromBytes(239, 192, 60);
            static constexpr engine::Color Green = ColorFromBytes(121, 198, 102);
            static constexpr engine::Color WarmGray = ColorFromBytes(111, 111, 111);
            static constexpr engine::Color CoolGray = ColorFromBytes(105, 112, 150);
            static constexpr engine::Color Brown = ColorFromBytes(193, 119, 72);
            static constexpr engine::Color BurningOrange = ColorFromBytes(231, 120, 45);
            static constexpr engine::Color FrozenBlue = ColorFromBytes(45, 205, 231);
            static constexpr engine::Color RichBlue = ColorFromBytes(100, 126, 222);
            static constexpr engine::Color ExecuteRed = ColorFromBytes(241, 101, 67);
            static constexpr engine::Color AttackYellow = ColorFromBytes(255, 171, 0);
            static constexpr engine::Color BlockPurple = ColorFromBytes(161, 108, 183);
            static constexpr engine::Color UpgradeGreen = ColorFromBytes(106, 181, 97);
            static constexpr engine::Color ToxicGreen = ColorFromBytes(153, 198, 102);
            static constexpr engine::Color HolyPink = ColorFromBytes(253, 130, 196);
            static constexpr engine::Color HolyYellow = ColorFromBytes(253, 212, 130);
            static constexpr engine::Color DemonicPurple = ColorFromBytes(105, 38, 255);
            static constexpr engine::Color Beige = ColorFromBytes(190, 158, 114);
        };
    };

    struct Misc
    {
        static constexpr engine::Color HealthPing = ColorFromBytes(239, 87, 87);
    };
};

} // namespace game
