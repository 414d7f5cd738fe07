#include "effects/items/healing/ModifyHealthOnAcquire.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

ModifyHealthOnAcquire::ModifyHealthOnAcquire()
{
    HealthBonusOnAcquire = [this](game::Tile* /*tile*/) { return actions::ValueOr(_value, 0); };
}

ModifyHealthOnAcquire::ModifyHealthOnAcquire(std::shared_ptr<IProvidesValue<int>> value)
    : ModifyHealthOnAcquire()
{
    _value = std::move(value);
}

ModifyHealthOnAcquire::~ModifyHealthOnAcquire() = default;

void ModifyHealthOnAcquire::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_value", _value);
}

} // namespace game
