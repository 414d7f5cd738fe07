#pragma once

#include "core/assets/AssetName.h"
#include "core/assets/BaseAssetLoader.h"

#include <span>
#include <string_view>

namespace game
{

// The names in the "heroes" pack: the hero cards, bubbles and portraits, the prestige badges and
// the hero paths. A name is read through this class's constants and made or read through its loader
// in Assets.
class HeroAssets final : public BaseAssetLoader
{
public:
    std::string_view BUNDLE_KEY() const override { return "heroes"; }

    static constexpr const char* REVADERIV_CARD_TEMPLATE = "revaderiv-card-prefab";
    static constexpr const char* VAZIV_CARD_TEMPLATE = "vaziv-card-prefab";
    static constexpr const char* VADI_SPRITE_TEMPLATE = "vadi-card-prefab";
    static constexpr const char* VAVIVOVI_SPRITE_TEMPLATE = "vavivovi-card-prefab";
    static constexpr const char* DEVEVAD_SPRITE_TEMPLATE = "devevad-card-prefab";
    static constexpr const char* YorwenSpriteTemplate = "yorwen-card-prefab";
    static constexpr const char* HERO_CARD = "hero-card";
    static constexpr const char* ShadowVadiTemplate = "shadow-vadi-prefab";
    static constexpr const char* ShadowVadiBubbleTemplate = "shadow-vadi-bubble-prefab";
    static constexpr const char* HERO_BUBBLE = "hero-bubble";
    static constexpr const char* VAZIV_BUBBLE = "vaziv-bubble-prefab";
    static constexpr const char* VADI_BUBBLE = "vadi-bubble-prefab";
    static constexpr const char* REVADERIV_BUBBLE = "revaderiv-bubble-prefab";
    static constexpr const char* VAVIVOVI_BUBBLE = "vavivovi-bubble-prefab";
    static constexpr const char* DEVEVAD_BUBBLE = "devevad-bubble-prefab";
    static constexpr const char* YorwenBubble = "yorwen-bubble-prefab";
    static constexpr const char* LEVEL_BUTTON = "level-button";
    static constexpr const char* LEVEL_BUTTON0 = "button1";
    static constexpr const char* LEVEL_BUTTON1 = "button2";
    static constexpr const char* LEVEL_BUTTON2 = "button3";
    static constexpr const char* LEVEL_BUTTON3 = "button4";
    static constexpr const char* LEVEL_BUTTON4 = "button5";
    static constexpr const char* LEVEL_BUTTON5 = "button5";
    static constexpr const char* LEVEL_BUTTON6 = "button6";
    static constexpr const char* LEVEL_BUTTON7 = "button7";
    static constexpr const char* LEVEL_BUTTON8 = "button8";
    static constexpr const char* VAZIV_PORTRAIT = "vaziv_portrait";
    static constexpr const char* REVADERIV_PORTRAIT = "revaderiv_portrait";
    static constexpr const char* VAVIVOVI_PORTRAIT = "vavivovi_portrait";
    static constexpr const char* DEVEVAD_PORTRAIT = "devevad_portrait";
    static constexpr const char* YorwenPortrait = "yorwen_portrait";
    static constexpr const char* VadiPortrait = "vadi_potrait";
    static constexpr const char* WARRIOR_PATH = "warrior-path";
    static constexpr const char* PRIEST_PATH = "priest-path";
    static constexpr const char* ROGUE_PATH = "rogue-path";

    // Every name above with its field and kind, in field order.
    static std::span<const AssetName> Names();
};

} // namespace game
