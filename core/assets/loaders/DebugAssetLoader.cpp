#include "core/assets/loaders/DebugAssetLoader.h"

#include <array>

namespace game
{
namespace
{

constexpr std::array<AssetName, 1> NAMES{{
    {"DEBUG_DIALOG", DebugAssetLoader::DEBUG_DIALOG, AssetKind::Template},
}};

} // namespace

std::span<const AssetName> DebugAssetLoader::Names()
{
    return NAMES;
}

} // namespace game
