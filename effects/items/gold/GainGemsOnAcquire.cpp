#include "effects/items/gold/GainGemsOnAcquire.h"

#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"

namespace game
{

GainGemsOnAcquire::GainGemsOnAcquire() = default;

GainGemsOnAcquire::GainGemsOnAcquire(int numGems) : _numGems(numGems) {}

GainGemsOnAcquire::~GainGemsOnAcquire() = default;

void GainGemsOnAcquire::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_numGems", _numGems);
}

void GainGemsOnAcquire::OnThisTileAcquired()
{
    if (Tile* tile = GetTile())
    {
        ActionViews::Get().ShowSpinningSprites(*tile, 1, CoreUiAssetsLoader::GEM);
    }
}

} // namespace game
