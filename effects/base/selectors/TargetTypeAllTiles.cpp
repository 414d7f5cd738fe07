#include "effects/base/selectors/TargetTypeAllTiles.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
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
    const Provider* provider = ProviderOf(GetTile());
    const Board* board = provider != nullptr ? provider->GetBoard() : nullptr;
    if (board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (const auto& tile : board->SafeNonNullTiles())
    {
        if (IncludeUntargetable || tile->CanBeTargeted())
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
