#pragma once

#include "core/assets/AssetName.h"
#include "core/assets/BaseAssetLoader.h"

#include <span>
#include <string_view>

namespace game
{

// The names in the "choosehero" pack: the hero confirmation screen. A name is read through
// this class's constants and made or read through its loader in Assets.
class ChooseHeroScreen final : public BaseAssetLoader
{
public:
    std::string_view BUNDLE_KEY() const override { return "choosehero"; }

    static constexpr const char* CONFIRM_HERO_SCREEN = "confirm-hero-screen";

    // Every name above with its field and kind, in field order.
    static std::span<const AssetName> Names();
};

} // namespace game
