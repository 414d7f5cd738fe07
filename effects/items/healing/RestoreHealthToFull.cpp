#include "effects/items/healing/RestoreHealthToFull.h"

#include "core/Provider.h"
#include "core/Stat.h"
#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/Tile.h"

namespace game
{

RestoreHealthToFull::RestoreHealthToFull() = default;

RestoreHealthToFull::RestoreHealthToFull(bool isHealHero) : _healHero(isHealHero) {}

RestoreHealthToFull::~RestoreHealthToFull() = default;

void RestoreHealthToFull::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_healHero", _healHero);
}

void RestoreHealthToFull::Apply()
{
    const Provider* provider = ProviderOf(GetTile());
    Hero* hero = provider != nullptr ? provider->GetHero() : nullptr;
    if (hero != nullptr && hero->Hp != nullptr)
    {
        hero->Hp->SetToMax();
    }
}

bool RestoreHealthToFull::Apply(game::Tile* target)
{
    if (_healHero)
    {
        Apply();
        return true;
    }
    Minion* minion = target != nullptr ? target->AsMinion() : nullptr;
    if (minion != nullptr && minion->Hp != nullptr)
    {
        minion->Hp->SetToMax();
    }
    return false;
}

} // namespace game
