#include "effects/base/selectors/targeted/TargetTypeTileWithId.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

TargetedEffect::TargetTypeSpecificTileType::TargetTypeSpecificTileType()
    : RefusingSelector(OnArrival::RedrawTile)
{
}

TargetedEffect::TargetTypeSpecificTileType::TargetTypeSpecificTileType(std::string tileId)
    : RefusingSelector(OnArrival::RedrawTile), TileId(std::move(tileId))
{
}

TargetedEffect::TargetTypeSpecificTileType::~TargetTypeSpecificTileType() = default;

void TargetedEffect::TargetTypeSpecificTileType::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("TileId", TileId);
}

Effect::TileList TargetedEffect::TargetTypeSpecificTileType::ValidTargets() const
{
    return selection::OnBoardWhere(selection::DungeonBoard(),
                                   [this](const game::Tile& tile) { return tile.Id == TileId; });
}

} // namespace game
