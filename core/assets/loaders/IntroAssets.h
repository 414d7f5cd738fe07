#pragma once

#include "core/assets/AssetName.h"
#include "core/assets/BaseAssetLoader.h"

#include <span>
#include <string_view>

namespace game
{

// The names in the "intro" pack: the animated intro. A name is read through
// this class's constants and made or read through its loader in Assets.
class IntroAssets final : public BaseAssetLoader
{
public:
    std::string_view BUNDLE_KEY() const override { return "intro"; }

    static constexpr const char* SPINE_INTRO = "spine-intro";

    // Every name above with its field and kind, in field order.
    static std::span<const AssetName> Names();
};

} // namespace game
