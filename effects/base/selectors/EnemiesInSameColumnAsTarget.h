#pragma once

#include "effects/base/selectors/EnemiesInLineOfTarget.h"

namespace game
{

// Lists the monsters of the column of its last target, top to bottom, the target itself left out
// when asked.
class EnemiesInSameColumnAsTarget final : public EnemiesInLineOfTarget
{
public:
    EnemiesInSameColumnAsTarget();
    explicit EnemiesInSameColumnAsTarget(bool excludeTarget);
    ~EnemiesInSameColumnAsTarget() override;

protected:
    std::vector<std::shared_ptr<game::Tile>> Line(const Board& board,
                                                  const game::Tile& target) const override;
};

} // namespace game
