#include "effects/base/selectors/TargetTypeAllTiles.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

namespace game
{

TargetTypeAllTiles::TargetTypeAllTiles() = default;

TargetTypeAllTiles::TargetTypeAllTiles(bool includeUntargetable)
    : IncludeUntargetable(includeUntargetable)
{
}

TargetTypeAllTiles::~TargetTypeAllTiles() = default;

void TargetTypeAllTiles::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("IncludeUntargetable", IncludeUntargetable);
}

Effect::TileList TargetTypeAllTiles::ValidTargets() const
{
    return selection::OnBoardWhere(selection::BoardAround(GetTile()), [this](const game::Tile& tile)
                                   { return IncludeUntargetable || tile.CanBeTargeted(); });
}

} // namespace game
