#include "effects/items/healing/Lifesteal.h"

#include "audio/Sounds.h"
#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "tasks/HealTask.h"

#include <utility>

namespace game
{

Lifesteal::Lifesteal() = default;

Lifesteal::Lifesteal(int amount) : _amountProvider(actions::Constant(amount)) {}

Lifesteal::Lifesteal(std::shared_ptr<IProvidesValue<int>> amount)
    : _amountProvider(std::move(amount))
{
}

Lifesteal::~Lifesteal() = default;

void Lifesteal::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_amountProvider", _amountProvider);
}

void Lifesteal::OnHeroFinishedAttack()
{
    const Provider* provider = ProviderOf(GetTile());
    if (provider == nullptr)
    {
        provider = &GlobalProvider::Provider();
    }
    if (Hero* hero = provider->GetHero())
    {
        HealTask::Execute(hero, GetAmount(), GetTile(), Sounds::COMBAT_LIFESTEAL);
    }
}

int Lifesteal::GetAmount() const
{
    return actions::ValueOr(_amountProvider, 0);
}

} // namespace game
