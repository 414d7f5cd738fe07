#pragma once

#include "core/assets/AssetName.h"
#include "core/assets/BaseAssetLoader.h"

#include <span>
#include <string_view>

namespace game
{

// The names in the "data" pack: the text data: the card-pool table and the names of the language
// files. A name is read through this class's constants and made or read through its loader in
// Assets.
class DataAssetsLoader final : public BaseAssetLoader
{
public:
    std::string_view BUNDLE_KEY() const override { return "data"; }

    static constexpr const char* HERO_CARD_POOLS = "hero-card-pools";
    static constexpr const char* CARD_POOLS = "card-pools";
    static constexpr const char* STRINGS = "strings";
    static constexpr const char* EN_STRINGS = "strings_EN";
    static constexpr const char* EN_REMOTE_STRINGS = "strings_remote_EN";
    static constexpr const char* ZH_CN_STRINGS = "strings_zh-CN";
    static constexpr const char* ZH_CN_REMOTE_STRINGS = "strings_remote_zh_CN";

    // Every name above with its field and kind, in field order.
    static std::span<const AssetName> Names();
};

} // namespace game
