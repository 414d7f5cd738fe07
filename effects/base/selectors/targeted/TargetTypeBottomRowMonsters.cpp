#include "effects/base/selectors/targeted/TargetTypeBottomRowMonsters.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/Tile.h"

namespace game
{

TargetedEffect::TargetTypeBottomRowMonsters::TargetTypeBottomRowMonsters() = default;

TargetedEffect::TargetTypeBottomRowMonsters::TargetTypeBottomRowMonsters(bool ignoreStealth)
    : IgnoreStealth(ignoreStealth)
{
}

TargetedEffect::TargetTypeBottomRowMonsters::~TargetTypeBottomRowMonsters() = default;

void TargetedEffect::TargetTypeBottomRowMonsters::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("IgnoreStealth", IgnoreStealth);
}

Effect::TileList TargetedEffect::TargetTypeBottomRowMonsters::ValidTargets() const
{
    return selection::InCellsWhere(
        selection::DungeonBoard(), 2 * Board::COLUMNS, Board::BOARD_TILE_COUNT,
        [this](const game::Tile& tile)
        { return tile.AsMonster() != nullptr && (IgnoreStealth || tile.CanBeTargeted()); });
}

} // namespace game
