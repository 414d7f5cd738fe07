#include "core/assets/loaders/HeroAssets.h"

#include <array>

namespace game
{
namespace
{

constexpr std::array<AssetName, 35> NAMES{{
    {"REVADERIV_CARD_TEMPLATE", HeroAssets::REVADERIV_CARD_TEMPLATE, AssetKind::Template},
    {"VAZIV_CARD_TEMPLATE", HeroAssets::VAZIV_CARD_TEMPLATE, AssetKind::Template},
    {"VADI_SPRITE_TEMPLATE", HeroAssets::VADI_SPRITE_TEMPLATE, AssetKind::Template},
    {"VAVIVOVI_SPRITE_TEMPLATE", HeroAssets::VAVIVOVI_SPRITE_TEMPLATE, AssetKind::Template},
    {"DEVEVAD_SPRITE_TEMPLATE", HeroAssets::DEVEVAD_SPRITE_TEMPLATE, AssetKind::Template},
    {"YorwenSpriteTemplate", HeroAssets::YorwenSpriteTemplate, AssetKind::Template},
    {"HERO_CARD", HeroAssets::HERO_CARD, AssetKind::Template},
    {"ShadowVadiTemplate", HeroAssets::ShadowVadiTemplate, AssetKind::Template},
    {"ShadowVadiBubbleTemplate", HeroAssets::ShadowVadiBubbleTemplate, AssetKind::Template},
    {"HERO_BUBBLE", HeroAssets::HERO_BUBBLE, AssetKind::Template},
    {"VAZIV_BUBBLE", HeroAssets::VAZIV_BUBBLE, AssetKind::Template},
    {"VADI_BUBBLE", HeroAssets::VADI_BUBBLE, AssetKind::Template},
    {"REVADERIV_BUBBLE", HeroAssets::REVADERIV_BUBBLE, AssetKind::Template},
    {"VAVIVOVI_BUBBLE", HeroAssets::VAVIVOVI_BUBBLE, AssetKind::Template},
    {"DEVEVAD_BUBBLE", HeroAssets::DEVEVAD_BUBBLE, AssetKind::Template},
    {"YorwenBubble", HeroAssets::YorwenBubble, AssetKind::Template},
    {"LEVEL_BUTTON", HeroAssets::LEVEL_BUTTON, AssetKind::Template},
    {"LEVEL_BUTTON0", HeroAssets::LEVEL_BUTTON0, AssetKind::Sprite},
    {"LEVEL_BUTTON1", HeroAssets::LEVEL_BUTTON1, AssetKind::Sprite},
    {"LEVEL_BUTTON2", HeroAssets::LEVEL_BUTTON2, AssetKind::Sprite},
    {"LEVEL_BUTTON3", HeroAssets::LEVEL_BUTTON3, AssetKind::Sprite},
    {"LEVEL_BUTTON4", HeroAssets::LEVEL_BUTTON4, AssetKind::Sprite},
    {"LEVEL_BUTTON5", HeroAssets::LEVEL_BUTTON5, AssetKind::Sprite},
    {"LEVEL_BUTTON6", HeroAssets::LEVEL_BUTTON6, AssetKind::Sprite},
    {"LEVEL_BUTTON7", HeroAssets::LEVEL_BUTTON7, AssetKind::Sprite},
    {"LEVEL_BUTTON8", HeroAssets::LEVEL_BUTTON8, AssetKind::Sprite},
    {"VAZIV_PORTRAIT", HeroAssets::VAZIV_PORTRAIT, AssetKind::Sprite},
    {"REVADERIV_PORTRAIT", HeroAssets::REVADERIV_PORTRAIT, AssetKind::Sprite},
    {"VAVIVOVI_PORTRAIT", HeroAssets::VAVIVOVI_PORTRAIT, AssetKind::Sprite},
    {"DEVEVAD_PORTRAIT", HeroAssets::DEVEVAD_PORTRAIT, AssetKind::Sprite},
    {"YorwenPortrait", HeroAssets::YorwenPortrait, AssetKind::Sprite},
    {"VadiPortrait", HeroAssets::VadiPortrait, AssetKind::Sprite},
    {"WARRIOR_PATH", HeroAssets::WARRIOR_PATH, AssetKind::Template},
    {"PRIEST_PATH", HeroAssets::PRIEST_PATH, AssetKind::Template},
    {"ROGUE_PATH", HeroAssets::ROGUE_PATH, AssetKind::Template},
}};

} // namespace

std::span<const AssetName> HeroAssets::Names()
{
    return NAMES;
}

} // namespace game
