#include "effects/items/healing/HealOnUse.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "tasks/HealTask.h"

#include <string>

namespace game
{

HealOnUse::HealOnUse() = default;

HealOnUse::HealOnUse(int amount) : _healAmount(amount) {}

HealOnUse::~HealOnUse() = default;

void HealOnUse::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_healAmount", _healAmount);
}

void HealOnUse::Apply()
{
    if (Hero* hero = actions::DungeonHero())
    {
        HealTask::Execute(hero, _healAmount, nullptr, std::string());
    }
}

} // namespace game
