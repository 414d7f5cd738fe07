#include "effects/base/selectors/EnemiesInLineOfTarget.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

namespace game
{

EnemiesInLineOfTarget::EnemiesInLineOfTarget(bool excludeTarget) : _excludeTarget(excludeTarget) {}

EnemiesInLineOfTarget::~EnemiesInLineOfTarget() = default;

void EnemiesInLineOfTarget::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_excludeTarget", _excludeTarget);
}

Effect::TileList EnemiesInLineOfTarget::ValidTargets() const
{
    const std::shared_ptr<game::Tile> target = Target();
    const Board* board = selection::BoardAround(target.get());
    if (board == nullptr)
    {
        return {};
    }
    return selection::Where(
        Line(*board, *target), [this, &target](const game::Tile& tile)
        { return tile.AsMonster() != nullptr && !(_excludeTarget && &tile == target.get()); });
}

} // namespace game
