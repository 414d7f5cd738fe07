#include "effects/items/armor/FoxMask.h"

#include "model/Tile.h"

namespace game
{

FoxMask::FoxMask() = default;

FoxMask::~FoxMask() = default;

int FoxMask::ModifyDirectDamage(game::Tile* tile, int damage, Monster* /*target*/) const
{
    return tile != nullptr && tile->Id == STAB_ID ? damage + 1 : damage;
}

} // namespace game
