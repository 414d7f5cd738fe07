#include "effects/items/healing/SetHealth.h"

#include "core/Stat.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"

#include <utility>

namespace game
{

SetHealth::SetHealth() = default;

SetHealth::SetHealth(int value) : HealthValue(actions::Constant(value)) {}

SetHealth::SetHealth(std::shared_ptr<IProvidesValue<int>> provider)
    : HealthValue(std::move(provider))
{
}

SetHealth::~SetHealth() = default;

void SetHealth::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("HealthValue", HealthValue);
}

void SetHealth::Apply()
{
    Hero* hero = actions::DungeonHero();
    if (hero == nullptr || hero->Hp == nullptr || HealthValue == nullptr)
    {
        return;
    }
    hero->Hp->Set(HealthValue->Value());
}

} // namespace game
