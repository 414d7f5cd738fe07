#include "effects/base/selectors/EnemiesInSameRowAndColumn.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Tile.h"

#include <algorithm>

namespace game
{

EnemiesInSameRowAndColumn::EnemiesInSameRowAndColumn() = default;

EnemiesInSameRowAndColumn::EnemiesInSameRowAndColumn(bool includeBosses)
    : _includeBosses(includeBosses)
{
}

EnemiesInSameRowAndColumn::~EnemiesInSameRowAndColumn() = default;

void EnemiesInSameRowAndColumn::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_includeBosses", _includeBosses);
}

bool EnemiesInSameRowAndColumn::Apply(game::Tile* target)
{
    _target = KeepAlive(target);
    return true;
}

Effect::TileList EnemiesInSameRowAndColumn::ValidTargets() const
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
        if (tile->AsMonster() != nullptr)
        {
            targets.push_back(tile);
        }
    }
    for (const auto& tile : board->TilesInRow(target.get()))
    {
        if (tile->AsMonster() != nullptr)
        {
            targets.push_back(tile);
        }
    }
    if (!_includeBosses)
    {
        std::erase_if(targets, [](const auto& tile) { return tile->AsMonster()->IsBoss; });
    }
    TileList unique;
    for (const auto& tile : targets)
    {
        if (std::find(unique.begin(), unique.end(), tile) == unique.end())
        {
            unique.push_back(tile);
        }
    }
    return unique;
}

} // namespace game
