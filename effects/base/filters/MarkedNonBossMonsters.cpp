#include "effects/base/filters/MarkedNonBossMonsters.h"

#include "model/Monster.h"

namespace game
{

bool MarkedNonBossMonsters::Filter(Tile* tile) const
{
    const Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
    return monster != nullptr && !monster->IsBoss && monster->HasBuff(MARKED);
}

} // namespace game
