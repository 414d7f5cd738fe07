#pragma once

#include "core/assets/AssetName.h"
#include "core/assets/BaseAssetLoader.h"

#include <span>
#include <string_view>

namespace game
{

// The names in the "debug" pack: the debug panel. A name is read through
// this class's constants and made or read through its loader in Assets.
class DebugAssetLoader final : public BaseAssetLoader
{
public:
    std::string_view BUNDLE_KEY() const override { return "debug"; }

    static constexpr const char* DEBUG_DIALOG = "debug-panel";

    // Every name above with its field and kind, in field order.
    static std::span<const AssetName> Names();
};

} // namespace game
