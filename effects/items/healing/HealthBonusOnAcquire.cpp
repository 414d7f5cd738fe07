#include "effects/items/healing/HealthBonusOnAcquire.h"

#include "audio/Sounds.h"
#include "core/CameraUtil.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"

namespace game
{

HealthBonusOnAcquire::HealthBonusOnAcquire()
{
    Effect::HealthBonusOnAcquire = [this](game::Tile* tile)
    { return tile != nullptr && tile == GetTile() ? _healthBonus : 0; };
}

HealthBonusOnAcquire::HealthBonusOnAcquire(int amount) : HealthBonusOnAcquire()
{
    _healthBonus = amount;
}

HealthBonusOnAcquire::~HealthBonusOnAcquire() = default;

void HealthBonusOnAcquire::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_healthBonus", _healthBonus);
}

void HealthBonusOnAcquire::OnThisTileAcquired()
{
    game::Tile* tile = GetTile();
    if (_healthBonus >= 0 || tile == nullptr || tile->GetView() == nullptr)
    {
        return;
    }
    ActionViews& views = ActionViews::Get();
    views.ShowFxOnTile(*tile, EffectsAssets::FIREBALL);
    if (Hero* hero = actions::DungeonHero())
    {
        views.ShowFxOnHero(*hero, EffectsAssets::FIREBALL);
    }
    views.PlaySound(Sounds::CURSE_REMOVE);
    CameraUtil::PunchCamera();
}

} // namespace game
