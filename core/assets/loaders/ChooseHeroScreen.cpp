/*
 * Keeps the pack's single name in a constexpr array with static storage, so the returned span
 * stays valid.
 */
#include "core/assets/loaders/ChooseHeroScreen.h"

#include <array>

namespace game
{
namespace
{

constexpr std::array<AssetName, 1> NAMES{{
    {"CONFIRM_HERO_SCREEN", ChooseHeroScreen::CONFIRM_HERO_SCREEN, AssetKind::Template},
}};

} // namespace

std::span<const AssetName> ChooseHeroScreen::Names()
{
    return NAMES;
}

} // namespace game
