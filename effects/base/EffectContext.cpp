#include "effects/base/EffectContext.h"

#include "core/Provider.h"
#include "model/BattleState.h"
#include "model/HolderWalk.h"
#include "model/Tile.h"
#include "model/Unit.h"
#include "rules/ActiveHeroManager.h"

namespace game
{

Provider* ProviderOf(const Tile* tile)
{
    return tile != nullptr ? tile->Provider : nullptr;
}

Belt* BeltOf(const Tile* tile)
{
    const Provider* provider = ProviderOf(tile);
    return provider != nullptr ? provider->GetBelt() : nullptr;
}

Monster* BattleMonsterOf(const Provider* provider)
{
    const BattleState* battle = provider != nullptr ? provider->Battle() : nullptr;
    return battle != nullptr ? battle->Monster : nullptr;
}

bool IsActiveUnitAMinion()
{
    Unit* unit = ActiveHeroManager::Instance().ActiveUnit;
    Tile* tile = unit != nullptr ? unit->AsTile() : nullptr;
    return tile != nullptr && tile->AsMinion() != nullptr;
}

std::shared_ptr<Tile> KeepAlive(Tile* tile)
{
    return walk::Shared(tile);
}

} // namespace game
