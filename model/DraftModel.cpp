#include "model/DraftModel.h"

#include "model/Tile.h"
#include "model/TileExt.h"

namespace game
{

DraftModel::DraftModel(const std::vector<std::shared_ptr<Tile>>& tiles)
{
    Tiles.reserve(tiles.size());
    for (const auto& tile : tiles)
    {
        Tiles.push_back(TileExt::Clone(tile.get()));
    }
}

} // namespace game
