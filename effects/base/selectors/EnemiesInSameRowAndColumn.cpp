#include "effects/base/selectors/EnemiesInSameRowAndColumn.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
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

Effect::TileList EnemiesInSameRowAndColumn::ValidTargets() const
{
    const std::shared_ptr<game::Tile> target = Target();
    const Board* board = selection::BoardAround(target.get());
    if (board == nullptr)
    {
        return {};
    }
    TileList lines = board->TilesInColumn(target.get());
    const TileList row = board->TilesInRow(target.get());
    lines.insert(lines.end(), row.begin(), row.end());
    // A monster target stands in both lines and is kept once, at its place in the column.
    TileList unique;
    for (const auto& tile : lines)
    {
        const Monster* monster = tile->AsMonster();
        if (monster != nullptr && (_includeBosses || !monster->IsBoss) &&
            std::find(unique.begin(), unique.end(), tile) == unique.end())
        {
            unique.push_back(tile);
        }
    }
    return unique;
}

} // namespace game
