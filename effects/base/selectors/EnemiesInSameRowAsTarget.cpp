#include "effects/base/selectors/EnemiesInSameRowAsTarget.h"

#include "model/Board.h"

namespace game
{

EnemiesInSameRowAsTarget::EnemiesInSameRowAsTarget() : EnemiesInSameRowAsTarget(false) {}

EnemiesInSameRowAsTarget::EnemiesInSameRowAsTarget(bool excludeTarget)
    : EnemiesInLineOfTarget(excludeTarget)
{
}

EnemiesInSameRowAsTarget::~EnemiesInSameRowAsTarget() = default;

std::vector<std::shared_ptr<game::Tile>>
EnemiesInSameRowAsTarget::Line(const Board& board, const game::Tile& target) const
{
    return board.TilesInRow(&target);
}

} // namespace game
