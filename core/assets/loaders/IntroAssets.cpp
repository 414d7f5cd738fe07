#include "core/assets/loaders/IntroAssets.h"

#include <array>

namespace game
{
namespace
{

constexpr std::array<AssetName, 1> NAMES{{
    {"SPINE_INTRO", IntroAssets::SPINE_INTRO, AssetKind::Template},
}};

} // namespace

std::span<const AssetName> IntroAssets::Names()
{
    return NAMES;
}

} // namespace game
