#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <string_view>

namespace game
{

// The colours every recipe draws with, so that the whole game keeps one look: dark slate
// grounds, warm parchment panels, brass trim, and one colour per kind of card.
struct ArtPalette
{
    static constexpr engine::Color INK{0.09f, 0.08f, 0.11f, 1.0f};
    static constexpr engine::Color SLATE{0.16f, 0.17f, 0.22f, 1.0f};
    static constexpr engine::Color SLATE_LIGHT{0.27f, 0.29f, 0.36f, 1.0f};
    static constexpr engine::Color PARCHMENT{0.93f, 0.87f, 0.72f, 1.0f};
    static constexpr engine::Color PARCHMENT_DARK{0.78f, 0.69f, 0.51f, 1.0f};
    static constexpr engine::Color BRASS{0.85f, 0.66f, 0.28f, 1.0f};
    static constexpr engine::Color BRASS_DARK{0.55f, 0.39f, 0.14f, 1.0f};
    static constexpr engine::Color BONE{0.95f, 0.93f, 0.86f, 1.0f};
    static constexpr engine::Color STEEL{0.78f, 0.82f, 0.88f, 1.0f};
    static constexpr engine::Color STEEL_DARK{0.42f, 0.46f, 0.53f, 1.0f};
    static constexpr engine::Color WOOD{0.55f, 0.36f, 0.20f, 1.0f};
    static constexpr engine::Color GOLD{0.98f, 0.80f, 0.25f, 1.0f};

    // Stats and statuses.
    static constexpr engine::Color ATTACK{0.90f, 0.30f, 0.22f, 1.0f};
    static constexpr engine::Color HEALTH{0.86f, 0.16f, 0.26f, 1.0f};
    static constexpr engine::Color ARMOR{0.45f, 0.62f, 0.85f, 1.0f};
    static constexpr engine::Color POISON{0.45f, 0.80f, 0.25f, 1.0f};
    static constexpr engine::Color BURN{1.0f, 0.55f, 0.12f, 1.0f};
    static constexpr engine::Color ICE{0.62f, 0.86f, 1.0f, 1.0f};
    static constexpr engine::Color SHOCK{1.0f, 0.90f, 0.30f, 1.0f};
    static constexpr engine::Color SHADOW{0.55f, 0.35f, 0.78f, 1.0f};
    static constexpr engine::Color HOLY{1.0f, 0.93f, 0.62f, 1.0f};
    static constexpr engine::Color NATURE{0.35f, 0.68f, 0.32f, 1.0f};
    static constexpr engine::Color BLOOD{0.66f, 0.06f, 0.10f, 1.0f};
    static constexpr engine::Color XP{0.40f, 0.85f, 0.95f, 1.0f};

    // Card kinds: the frame of every tile view takes its kind's colour.
    static constexpr engine::Color KIND_MONSTER{0.72f, 0.18f, 0.20f, 1.0f};
    static constexpr engine::Color KIND_ITEM{0.78f, 0.55f, 0.22f, 1.0f};
    static constexpr engine::Color KIND_ABILITY{0.25f, 0.48f, 0.82f, 1.0f};
    static constexpr engine::Color KIND_MINION{0.30f, 0.62f, 0.38f, 1.0f};
    static constexpr engine::Color KIND_CURSE{0.42f, 0.20f, 0.52f, 1.0f};
    static constexpr engine::Color KIND_BUFF{0.30f, 0.70f, 0.40f, 1.0f};
    static constexpr engine::Color KIND_DEBUFF{0.80f, 0.28f, 0.25f, 1.0f};

    static constexpr engine::Color Shade(engine::Color color, float factor)
    {
        return {color.r * factor, color.g * factor, color.b * factor, color.a};
    }
    static constexpr engine::Color Tint(engine::Color color, float towardsWhite)
    {
        return {color.r + (1.0f - color.r) * towardsWhite,
                color.g + (1.0f - color.g) * towardsWhite,
                color.b + (1.0f - color.b) * towardsWhite, color.a};
    }
    // A colour from hue (0 to 360), saturation and value (0 to 1).
    static engine::Color Hsv(float hue, float saturation, float value);
    // A stable number for a name (FNV-1a), for choosing a hue that stays the same every run.
    static std::uint32_t NameHash(std::string_view name);
};

} // namespace game
