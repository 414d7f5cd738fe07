#pragma once

#include "effects/base/selectors/EnemiesInLineOfTarget.h"

namespace game
{

// Lists the monsters of the row of its last target, left to right, the target itself left out when
// asked.
class EnemiesInSameRowAsTarget final : public EnemiesInLineOfTarget
{
public:
    EnemiesInSameRowAsTarget();
    explicit EnemiesInSameRowAsTarget(bool excludeTarget);
    ~EnemiesInSameRowAsTarget() override;

protected:
    std::vector<std::shared_ptr<game::Tile>> Line(const Board& board,
                                                  const game::Tile& target) const override;
};

} // namespace game
