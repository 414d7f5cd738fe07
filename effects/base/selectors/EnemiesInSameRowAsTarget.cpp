#include "effects/base/selectors/EnemiesInSameRowAsTarget.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

namespace game
{

EnemiesInSameRowAsTarget::EnemiesInSameRowAsTarget() = default;

EnemiesInSameRowAsTarget::EnemiesInSameRowAsTarget(bool excludeTarget)
    : _excludeTarget(excludeTarget)
{
}

EnemiesInSameRowAsTarget::~EnemiesInSameRowAsTarget() = default;

void EnemiesInSameRowAsTarget::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_excludeTarget", _excludeTarget);
}

bool EnemiesInSameRowAsTarget::Apply(game::Tile* target)
{
    _target = KeepAlive(target);
    return true;
}

Effect::TileList EnemiesInSameRowAsTarget::ValidTargets() const
{
    const std::shared_ptr<game::Tile> target = _target.lock();
    const Provider* provider = target != nullptr ? target->Provider : nullptr;
    const Board* board = provider != nullptr ? provider->GetBoard() : nullptr;
    if (board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (const auto& tile : board->TilesInRow(target.get()))
    {
        if (tile->AsMonster() != nullptr && !(_excludeTarget && tile == target))
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
