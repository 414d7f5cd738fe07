#pragma once

#include "model/TileFilter.h"

#include <string>

namespace game
{

// Passes every tile whose id differs from one id.
class NotTileId final : public TileFilter
{
public:
    NotTileId();
    explicit NotTileId(std::string id);
    ~NotTileId() override;

    void Describe(engine::ObjectMapper& mapper);
    bool Filter(Tile* tile) const override;

    std::string Id;
};

} // namespace game
