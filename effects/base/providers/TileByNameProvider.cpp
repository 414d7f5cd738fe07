#include "effects/base/providers/TileByNameProvider.h"

#include "core/GlobalProvider.h"
#include "engine/json/ObjectMapping.h"
#include "model/Catalogue.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

TileByNameProvider::TileByNameProvider() = default;

TileByNameProvider::TileByNameProvider(std::string tileId) : TileId(std::move(tileId)) {}

TileByNameProvider::~TileByNameProvider() = default;

void TileByNameProvider::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("TileId", TileId);
}

std::shared_ptr<Tile> TileByNameProvider::Value() const
{
    return Catalogue::Get().TileById(TileId, &GlobalProvider::Provider());
}

} // namespace game
