#include "effects/base/filters/AbilityOnly.h"

#include "model/Tile.h"

namespace game
{

bool AbilityOnly::Filter(Tile* tile) const
{
    return tile != nullptr && tile->AsAbility() != nullptr && !tile->IsCurse && tile->IsReplaceable;
}

} // namespace game
