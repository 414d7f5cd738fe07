#include "effects/items/damage/ModifyDirectDamageEffect.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "rules/SafeMath.h"

#include <utility>

namespace game
{

ModifyDirectDamageEffect::ModifyDirectDamageEffect() = default;

ModifyDirectDamageEffect::ModifyDirectDamageEffect(int value, bool applyToThisTileOnly)
    : ModifyDirectDamageEffect(actions::Constant(value), applyToThisTileOnly)
{
}

ModifyDirectDamageEffect::ModifyDirectDamageEffect(std::shared_ptr<IProvidesValue<int>> value,
                                                   bool applyToThisTileOnly)
    : _value(std::move(value)), _applyToThisTileOnly(applyToThisTileOnly)
{
}

ModifyDirectDamageEffect::~ModifyDirectDamageEffect() = default;

void ModifyDirectDamageEffect::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_value", _value);
    mapper.Field("_applyToThisTileOnly", _applyToThisTileOnly);
}

int ModifyDirectDamageEffect::ModifyDirectDamage(game::Tile* tile, int damage,
                                                 Monster* /*target*/) const
{
    if (_applyToThisTileOnly && (tile == nullptr || tile != GetTile()))
    {
        return damage;
    }
    return SafeMath::Add(damage, actions::ValueOr(_value, 0));
}

} // namespace game
