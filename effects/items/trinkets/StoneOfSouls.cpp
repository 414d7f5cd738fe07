#include "effects/items/trinkets/StoneOfSouls.h"

#include "core/Provider.h"
#include "core/Stat.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"

#include <string>

namespace game
{
namespace
{

Hero* HeroFor(const game::Tile* tile)
{
    const Provider* provider = ProviderOf(tile);
    Hero* hero = provider != nullptr ? provider->GetHero() : nullptr;
    return hero != nullptr ? hero : actions::DungeonHero();
}

} // namespace

StoneOfSouls::StoneOfSouls() = default;

StoneOfSouls::~StoneOfSouls() = default;

void StoneOfSouls::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_healthValue", _healthValue);
}

void StoneOfSouls::OnThisTileAcquired()
{
    if (const Hero* hero = HeroFor(GetTile()))
    {
        _healthValue = hero->CurrentHp();
        actions::SyncTileView(GetTile());
    }
}

void StoneOfSouls::Apply()
{
    Hero* hero = HeroFor(GetTile());
    if (hero != nullptr && hero->Hp != nullptr)
    {
        hero->Hp->Set(_healthValue);
    }
}

std::string StoneOfSouls::PrimaryAttributeString() const
{
    return std::to_string(_healthValue);
}

} // namespace game
