#include "effects/items/presentation/MeltTile.h"

#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"

#include <utility>

namespace game
{

MeltTile::MeltTile() = default;

MeltTile::MeltTile(std::string tileId) : _targetTileId(std::move(tileId)) {}

MeltTile::~MeltTile() = default;

void MeltTile::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_targetTileId", _targetTileId);
    mapper.Field("_delay", _delay);
}

std::shared_ptr<MeltTile> MeltTile::WithDelay(float delay)
{
    _delay = delay;
    return std::static_pointer_cast<MeltTile>(shared_from_this());
}

void MeltTile::Apply()
{
    if (_target != nullptr)
    {
        Apply(_target.get());
        return;
    }
    Tile* tile = GetTile();
    if (tile != nullptr && !_targetTileId.empty())
    {
        ActionViews::Get().MeltGhostOver(*tile, _targetTileId, _delay);
    }
}

bool MeltTile::Apply(game::Tile* target)
{
    if (target != nullptr)
    {
        ActionViews::Get().MeltTileView(*target, _delay);
    }
    return true;
}

} // namespace game
