#pragma once

#include "model/TileFilter.h"

#include <memory>

namespace game
{

// Passes a tile, usually a fresh catalogue copy offered in a draft, when a tile of the same id
// that the player can take lies on the current board (and passes the sub-filter, when there is
// one). Monsters never pass.
class VisibleItemsAndAbilitiesFilter final : public TileFilter
{
public:
    VisibleItemsAndAbilitiesFilter();
    explicit VisibleItemsAndAbilitiesFilter(std::shared_ptr<TileFilter> subFilter);
    ~VisibleItemsAndAbilitiesFilter() override;

    void Describe(engine::ObjectMapper& mapper);
    bool Filter(Tile* tile) const override;

    std::shared_ptr<TileFilter> SubFilter;
};

} // namespace game
