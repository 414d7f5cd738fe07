#include "effects/items/block/ApplyBlockToThisTile.h"

#include "effects/items/ActionSupport.h"
#include "effects/items/block/AddBlock.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

#include <memory>

namespace game
{

ApplyBlockToThisTile::ApplyBlockToThisTile() = default;

ApplyBlockToThisTile::ApplyBlockToThisTile(int amount) : BlockToGain(amount) {}

ApplyBlockToThisTile::~ApplyBlockToThisTile() = default;

void ApplyBlockToThisTile::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("BlockToGain", BlockToGain);
}

void ApplyBlockToThisTile::Apply()
{
    if (Tile* tile = GetTile())
    {
        tile->InsertEffect(std::make_shared<AddBlock>(BlockToGain), 0);
        actions::SyncTileView(tile);
    }
}

} // namespace game
