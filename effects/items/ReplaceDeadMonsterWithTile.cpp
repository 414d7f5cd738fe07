/*
 * Holds a tag and a function that supplies the tile to put in a dead monster's place.
 */
#include "effects/items/ReplaceDeadMonsterWithTile.h"

#include "model/Tile.h"

#include <utility>

namespace game
{

ReplaceDeadMonsterWithTile::ReplaceDeadMonsterWithTile() = default;

ReplaceDeadMonsterWithTile::ReplaceDeadMonsterWithTile(TileProvider provider)
    : _provider(std::move(provider))
{
}

ReplaceDeadMonsterWithTile& ReplaceDeadMonsterWithTile::SetTag(std::string tag)
{
    _tag = std::move(tag);
    // Returning the effect itself lets the tag be set in the same expression that builds it.
    return *this;
}

std::shared_ptr<Tile> ReplaceDeadMonsterWithTile::ReplacementTile() const
{
    // Calling an empty function would throw, so without a provider the answer is null. Each call
    // runs the provider again.
    return _provider ? _provider() : nullptr;
}

} // namespace game
