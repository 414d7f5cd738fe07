#include "effects/base/selectors/EnemiesInSameColumnAsTarget.h"

#include "model/Board.h"

namespace game
{

EnemiesInSameColumnAsTarget::EnemiesInSameColumnAsTarget() : EnemiesInSameColumnAsTarget(false) {}

EnemiesInSameColumnAsTarget::EnemiesInSameColumnAsTarget(bool excludeTarget)
    : EnemiesInLineOfTarget(excludeTarget)
{
}

EnemiesInSameColumnAsTarget::~EnemiesInSameColumnAsTarget() = default;

std::vector<std::shared_ptr<game::Tile>>
EnemiesInSameColumnAsTarget::Line(const Board& board, const game::Tile& target) const
{
    return board.TilesInColumn(&target);
}

} // namespace game
