#include "core/assets/loaders/EffectsAssets.h"

#include <array>

namespace game
{
namespace
{

constexpr std::array<AssetName, 25> NAMES{{
    {"FIREBALL", EffectsAssets::FIREBALL, AssetKind::Template},
    {"ICE", EffectsAssets::ICE, AssetKind::Template},
    {"SHADOWBOLT", EffectsAssets::SHADOWBOLT, AssetKind::Template},
    {"SMITE", EffectsAssets::SMITE, AssetKind::Template},
    {"LIGHTNING", EffectsAssets::LIGHTNING, AssetKind::Template},
    {"POISON", EffectsAssets::POISON, AssetKind::Template},
    {"UPGRADE", EffectsAssets::UPGRADE, AssetKind::Template},
    {"SPAWN", EffectsAssets::SPAWN, AssetKind::Template},
    {"STAB", EffectsAssets::STAB, AssetKind::Template},
    {"STEALTH", EffectsAssets::STEALTH, AssetKind::Template},
    {"ANGRY", EffectsAssets::ANGRY, AssetKind::Template},
    {"STUNNED", EffectsAssets::STUNNED, AssetKind::Template},
    {"Hide", EffectsAssets::Hide, AssetKind::Template},
    {"MAGICAL_EFFECT", EffectsAssets::MAGICAL_EFFECT, AssetKind::Template},
    {"SPECIAL_TRIGGER", EffectsAssets::SPECIAL_TRIGGER, AssetKind::Template},
    {"Rain", EffectsAssets::Rain, AssetKind::Template},
    {"AttackUp", EffectsAssets::AttackUp, AssetKind::Template},
    {"DefenseUp", EffectsAssets::DefenseUp, AssetKind::Template},
    {"SoulBlast", EffectsAssets::SoulBlast, AssetKind::Template},
    {"Confetti", EffectsAssets::Confetti, AssetKind::Template},
    {"GroundBurst", EffectsAssets::GroundBurst, AssetKind::Template},
    {"Regenerate", EffectsAssets::Regenerate, AssetKind::Template},
    {"VadiTransform", EffectsAssets::VadiTransform, AssetKind::Template},
    {"VadiTransformChosen", EffectsAssets::VadiTransformChosen, AssetKind::Template},
    {"RechargeVfx", EffectsAssets::RechargeVfx, AssetKind::Template},
}};

} // namespace

std::span<const AssetName> EffectsAssets::Names()
{
    return NAMES;
}

} // namespace game
