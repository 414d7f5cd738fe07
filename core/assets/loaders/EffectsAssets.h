#pragma once

#include "core/assets/AssetName.h"
#include "core/assets/BaseAssetLoader.h"

#include <span>
#include <string_view>

namespace game
{

// The names in the "effects" pack: the visual effects shown on tiles, units and screens. A name is
// read through this class's constants and made or read through its loader in Assets.
class EffectsAssets final : public BaseAssetLoader
{
public:
    std::string_view BUNDLE_KEY() const override { return "effects"; }

    static constexpr const char* FIREBALL = "fire";
    static constexpr const char* ICE = "ice";
    static constexpr const char* SHADOWBOLT = "shadow-particles";
    static constexpr const char* SMITE = "smite";
    static constexpr const char* LIGHTNING = "lightning";
    static constexpr const char* POISON = "poison";
    static constexpr const char* UPGRADE = "upgrade";
    static constexpr const char* SPAWN = "fireball";
    static constexpr const char* STAB = "stab";
    static constexpr const char* STEALTH = "stealth";
    static constexpr const char* ANGRY = "angry";
    static constexpr const char* STUNNED = "stunned";
    static constexpr const char* Hide = "hide";
    static constexpr const char* MAGICAL_EFFECT = "magical-effect";
    static constexpr const char* SPECIAL_TRIGGER = "special-trigger";
    static constexpr const char* Rain = "rain";
    static constexpr const char* AttackUp = "attack-up";
    static constexpr const char* DefenseUp = "defense-up";
    static constexpr const char* SoulBlast = "soul-blast";
    static constexpr const char* Confetti = "confetti";
    static constexpr const char* GroundBurst = "ground-burst";
    static constexpr const char* Regenerate = "gain-regenerate";
    static constexpr const char* VadiTransform = "vadi-transform";
    static constexpr const char* VadiTransformChosen = "vadi-transform-chosen";
    static constexpr const char* RechargeVfx = "recharge-vfx";

    // Every name above with its field and kind, in field order.
    static std::span<const AssetName> Names();
};

} // namespace game
