#pragma once

#include "effects/base/selectors/TargetRelativeSelector.h"

#include <memory>
#include <vector>

namespace engine
{
class ObjectMapper;
}

namespace game
{

class Board;

// Lists the monsters of one line of the board through its last target, in the line's order, the
// target itself left out when asked. The board is reached through the target.
class EnemiesInLineOfTarget : public TargetRelativeSelector
{
public:
    ~EnemiesInLineOfTarget() override;

    void Describe(engine::ObjectMapper& mapper);
    TileList ValidTargets() const override;

protected:
    explicit EnemiesInLineOfTarget(bool excludeTarget);

    // The present tiles of the target's line, the target included.
    virtual std::vector<std::shared_ptr<game::Tile>> Line(const Board& board,
                                                          const game::Tile& target) const = 0;

private:
    bool _excludeTarget = false;
};

} // namespace game
