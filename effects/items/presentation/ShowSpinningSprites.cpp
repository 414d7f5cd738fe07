#include "effects/items/presentation/ShowSpinningSprites.h"

#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"

namespace game
{

ShowSpinningSprites::ShowSpinningSprites() = default;

ShowSpinningSprites::ShowSpinningSprites(int amount) : Amount(amount) {}

ShowSpinningSprites::~ShowSpinningSprites() = default;

void ShowSpinningSprites::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Amount", Amount);
}

void ShowSpinningSprites::Apply()
{
    if (Tile* tile = GetTile())
    {
        ActionViews::Get().ShowSpinningSprites(*tile, Amount, {});
    }
}

} // namespace game
