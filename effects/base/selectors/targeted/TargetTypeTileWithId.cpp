#include "effects/base/selectors/targeted/TargetTypeTileWithId.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

TargetedEffect::TargetTypeTileWithId::TargetTypeTileWithId()
    : RefusingSelector(OnArrival::RedrawTile)
{
}

TargetedEffect::TargetTypeTileWithId::TargetTypeTileWithId(std::string tileId)
    : RefusingSelector(OnArrival::RedrawTile), TileId(std::move(tileId))
{
}

TargetedEffect::TargetTypeTileWithId::~TargetTypeTileWithId() = default;

void TargetedEffect::TargetTypeTileWithId::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("TileId", TileId);
}

Effect::TileList TargetedEffect::TargetTypeTileWithId::ValidTargets() const
{
    return selection::OnBoardWhere(selection::DungeonBoard(),
                                   [this](const game::Tile& tile) { return tile.Id == TileId; });
}

} // namespace game
