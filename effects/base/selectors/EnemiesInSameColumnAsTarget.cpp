#include "effects/base/selectors/EnemiesInSameColumnAsTarget.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

namespace game
{

EnemiesInSameColumnAsTarget::EnemiesInSameColumnAsTarget() = default;

EnemiesInSameColumnAsTarget::EnemiesInSameColumnAsTarget(bool excludeTarget)
    : _excludeTarget(excludeTarget)
{
}

EnemiesInSameColumnAsTarget::~EnemiesInSameColumnAsTarget() = default;

void EnemiesInSameColumnAsTarget::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_excludeTarget", _excludeTarget);
}

bool EnemiesInSameColumnAsTarget::Apply(game::Tile* target)
{
    _target = KeepAlive(target);
    return true;
}

Effect::TileList EnemiesInSameColumnAsTarget::ValidTargets() const
{
    const std::shared_ptr<game::Tile> target = _target.lock();
    const Provider* provider = target != nullptr ? target->Provider : nullptr;
    const Board* board = provider != nullptr ? provider->GetBoard() : nullptr;
    if (board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (const auto& tile : board->TilesInColumn(target.get()))
    {
        if (tile->AsMonster() != nullptr && !(_excludeTarget && tile == target))
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
