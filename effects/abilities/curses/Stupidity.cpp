#include "effects/abilities/curses/Stupidity.h"

#include "model/Tile.h"

namespace game
{

Stupidity::Stupidity() = default;

Stupidity::~Stupidity() = default;

int Stupidity::ModifyCost(game::Tile* tileToCheck, int cost) const
{
    return tileToCheck != nullptr && tileToCheck->AsAbility() != nullptr ? cost + EXTRA_COST : cost;
}

} // namespace game
