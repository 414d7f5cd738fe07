#include "effects/base/filters/NotTileId.h"

#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

NotTileId::NotTileId() = default;

NotTileId::NotTileId(std::string id) : Id(std::move(id)) {}

NotTileId::~NotTileId() = default;

void NotTileId::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("Id", Id);
}

bool NotTileId::Filter(Tile* tile) const
{
    return tile != nullptr && tile->Id != Id;
}

} // namespace game
