#include "core/assets/loaders/DataAssetsLoader.h"

#include <array>

namespace game
{
namespace
{

constexpr std::array<AssetName, 7> NAMES{{
    {"HERO_CARD_POOLS", DataAssetsLoader::HERO_CARD_POOLS, AssetKind::Text},
    {"CARD_POOLS", DataAssetsLoader::CARD_POOLS, AssetKind::Text},
    {"STRINGS", DataAssetsLoader::STRINGS, AssetKind::Text},
    {"EN_STRINGS", DataAssetsLoader::EN_STRINGS, AssetKind::Text},
    {"EN_REMOTE_STRINGS", DataAssetsLoader::EN_REMOTE_STRINGS, AssetKind::Text},
    {"ZH_CN_STRINGS", DataAssetsLoader::ZH_CN_STRINGS, AssetKind::Text},
    {"ZH_CN_REMOTE_STRINGS", DataAssetsLoader::ZH_CN_REMOTE_STRINGS, AssetKind::Text},
}};

} // namespace

std::span<const AssetName> DataAssetsLoader::Names()
{
    return NAMES;
}

} // namespace game
