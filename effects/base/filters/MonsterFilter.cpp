#include "effects/base/filters/MonsterFilter.h"

#include "model/Tile.h"

namespace game
{

bool MonsterFilter::Filter(Tile* tile) const
{
    return tile != nullptr && tile->AsMonster() != nullptr;
}

} // namespace game
