#include "effects/items/attack/AddAttack.h"

#include "core/assets/loaders/AbilityAssetLoader.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

AddAttack::AddAttack() = default;

AddAttack::AddAttack(int amount) : Value(actions::Constant(amount)) {}

AddAttack::AddAttack(std::shared_ptr<IProvidesValue<int>> value) : Value(std::move(value)) {}

AddAttack::~AddAttack() = default;

void AddAttack::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Value", Value);
}

int AddAttack::DamageAmount() const
{
    return actions::ValueOr(Value, 0);
}

std::string AddAttack::PrimaryAttributeString() const
{
    return std::to_string(DamageAmount());
}

std::string AddAttack::NumericRepresentation() const
{
    return std::to_string(DamageAmount());
}

std::string AddAttack::Icon() const
{
    return AbilityAssetLoader::SWORD;
}

} // namespace game
