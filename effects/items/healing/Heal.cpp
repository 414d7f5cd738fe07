#include "effects/items/healing/Heal.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "core/Timeline.h"
#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "tasks/HealTask.h"

#include <memory>

namespace game
{

Heal::Heal() = default;

Heal::Heal(int heal) : _heal(heal) {}

Heal::~Heal() = default;

void Heal::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_heal", _heal);
}

void Heal::Apply()
{
    const Provider* provider = ProviderOf(GetTile());
    if (provider == nullptr)
    {
        provider = &GlobalProvider::Provider();
    }
    Hero* hero = provider->GetHero();
    if (hero == nullptr)
    {
        return;
    }
    Timeline::Instance().QueueAction(
        std::make_shared<HealTask>(hero, _heal, KeepAlive(GetTile()), std::string()));
}

std::string Heal::PrimaryAttributeString() const
{
    return "+" + std::to_string(_heal);
}

} // namespace game
