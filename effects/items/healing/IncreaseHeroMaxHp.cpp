#include "effects/items/healing/IncreaseHeroMaxHp.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "core/Stat.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"

namespace game
{

IncreaseHeroMaxHp::IncreaseHeroMaxHp() = default;

IncreaseHeroMaxHp::IncreaseHeroMaxHp(int amount) : Value(actions::Constant(amount)) {}

IncreaseHeroMaxHp::~IncreaseHeroMaxHp() = default;

void IncreaseHeroMaxHp::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Value", Value);
}

void IncreaseHeroMaxHp::Apply()
{
    const Provider* provider = ProviderOf(GetTile());
    if (provider == nullptr)
    {
        provider = &GlobalProvider::Provider();
    }
    Hero* hero = provider->GetHero();
    if (hero == nullptr || hero->Hp == nullptr)
    {
        return;
    }
    Stat& hp = *hero->Hp;
    // The value is read at every step, as a provider may change between them.
    const auto value = [this] { return actions::ValueOr(Value, 0); };
    hp.UpdateBonusMax(value());
    if (hp.Current() + value() <= 0)
    {
        // A lower maximum never kills.
        hp.Set(1);
        return;
    }
    if (value() < 0 && hp.Current() < hp.Max())
    {
        return;
    }
    hp.Update(value());
}

} // namespace game
