#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <memory>
#include <string>

namespace game
{

class Tile;

// A new tile of a fixed id under the global locator; none for an id the catalogue does not know.
class TileByNameProvider final : public IProvidesValue<std::shared_ptr<Tile>>
{
public:
    TileByNameProvider();
    explicit TileByNameProvider(std::string tileId);
    ~TileByNameProvider() override;

    void Describe(engine::ObjectMapper& mapper);
    std::shared_ptr<Tile> Value() const override;

    std::string TileId;
};

} // namespace game
