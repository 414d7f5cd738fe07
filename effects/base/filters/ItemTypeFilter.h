#pragma once

#include "model/ItemType.h"
#include "model/TileFilter.h"

namespace game
{

// Passes items of one kind.
class ItemTypeFilter final : public TileFilter
{
public:
    ItemTypeFilter();
    explicit ItemTypeFilter(game::ItemType itemType);
    ~ItemTypeFilter() override;

    void Describe(engine::ObjectMapper& mapper);
    bool Filter(Tile* tile) const override;

    game::ItemType ItemType = game::ItemType::Other;
};

} // namespace game
