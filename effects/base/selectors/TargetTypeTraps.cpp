#include "effects/base/selectors/TargetTypeTraps.h"

#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

namespace game
{

TargetTypeTraps::TargetTypeTraps() = default;

TargetTypeTraps::TargetTypeTraps(bool unarmedOnly) : _unarmedOnly(unarmedOnly) {}

TargetTypeTraps::~TargetTypeTraps() = default;

void TargetTypeTraps::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_unarmedOnly", _unarmedOnly);
}

Effect::TileList TargetTypeTraps::ValidTargets() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
    if (board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (const auto& tile : board->SafeNonNullTiles())
    {
        if (tile->isTrap && (!_unarmedOnly || IsUnarmed(*tile)))
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

bool TargetTypeTraps::IsUnarmed(const game::Tile& trap)
{
    for (const auto& effect : trap.EffectsReadOnly())
    {
        if (effect->IsTrapEffect())
        {
            return !effect->IsTrapArmed();
        }
    }
    return false;
}

} // namespace game
