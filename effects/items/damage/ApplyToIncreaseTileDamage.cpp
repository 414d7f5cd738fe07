#include "effects/items/damage/ApplyToIncreaseTileDamage.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/attack/AddAttack.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"

#include <memory>

namespace game
{

ApplyToIncreaseTileDamage::ApplyToIncreaseTileDamage() = default;

ApplyToIncreaseTileDamage::ApplyToIncreaseTileDamage(int amount) : _increaseByAmount(amount) {}

ApplyToIncreaseTileDamage::~ApplyToIncreaseTileDamage() = default;

void ApplyToIncreaseTileDamage::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_increaseByAmount", _increaseByAmount);
}

void ApplyToIncreaseTileDamage::Apply()
{
    Tile* tile = GetTile();
    if (tile == nullptr)
    {
        return;
    }
    tile->AddEffect(std::make_shared<AddAttack>(_increaseByAmount));
    actions::SyncTileView(tile);
    ActionViews::Get().ShowFxOnTile(*tile, EffectsAssets::AttackUp);
}

} // namespace game
