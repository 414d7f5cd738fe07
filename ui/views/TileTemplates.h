#pragma once

#include "engine/assets/AssetPack.h"

#include <optional>
#include <string_view>

namespace game
{

// The object templates of the tile views, built in code with every child their views fill in:
// cards framed by kind, numbers on sockets, badges on the card's edges for every status.
struct TileTemplates
{
    // The builder of one of the tile-view templates, or none for any other name.
    static std::optional<engine::TemplateBuilder> For(std::string_view pack, std::string_view name);

    static constexpr float WIDTH = 300.0f;
    static constexpr float HEIGHT = 400.0f;
};

} // namespace game
