#pragma once

#include <span>
#include <string_view>

namespace game
{

// The order of the catalogue: every tile id and every perk id, each list in the order its
// enumeration walks. A builder's id takes its place here when the builder is written; the
// category tables supply the builders.
class CatalogueOrder
{
public:
    static std::span<const std::string_view> Tiles();
    static std::span<const std::string_view> Perks();
};

} // namespace game
