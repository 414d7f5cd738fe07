#include "effects/items/belt/SpawnTileIntoBelt.h"

#include "core/Timeline.h"
#include "effects/base/EffectContext.h"
#include "effects/items/board/BoardActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Catalogue.h"
#include "model/Tile.h"
#include "rules/TileUtil.h"
#include "tasks/AddTileToBeltTask.h"

#include <memory>
#include <utility>

namespace game
{
namespace
{

void QueueIntoBelt(std::shared_ptr<Tile> tile)
{
    Timeline::Instance().QueueAction(
        std::make_shared<AddTileToBeltTask>(std::move(tile), true, true));
}

// A fresh tile of the id, marked as made by an effect, with its view; none for an unknown id.
std::shared_ptr<Tile> SpawnedTile(const std::string& id, const Tile* source)
{
    auto tile = Catalogue::Get().TileById(id, &boardactions::ContextOf(source));
    if (tile == nullptr)
    {
        return nullptr;
    }
    tile->IsSpawned = true;
    return TileUtil::AddViewToTile(tile);
}

} // namespace

SpawnTileIntoBelt::SpawnTileIntoBelt() = default;

SpawnTileIntoBelt::SpawnTileIntoBelt(std::string tileId, bool makeCopy)
    : _tileId(std::move(tileId)), _makeCopy(makeCopy)
{
}

SpawnTileIntoBelt::~SpawnTileIntoBelt() = default;

void SpawnTileIntoBelt::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_tileId", _tileId);
    mapper.Field("_makeCopy", _makeCopy);
}

void SpawnTileIntoBelt::Apply()
{
    if (auto tile = SpawnedTile(_tileId, GetTile()))
    {
        QueueIntoBelt(std::move(tile));
    }
}

bool SpawnTileIntoBelt::Apply(game::Tile* target)
{
    if (!_tileId.empty())
    {
        Apply();
        return true;
    }
    if (target == nullptr)
    {
        return false;
    }
    if (_makeCopy)
    {
        if (auto copy = SpawnedTile(target->Id, GetTile()))
        {
            QueueIntoBelt(std::move(copy));
        }
    }
    else
    {
        QueueIntoBelt(KeepAlive(target));
    }
    return true;
}

} // namespace game
