#include "effects/items/damage/AddDirectDamage.h"

#include "engine/json/ObjectMapping.h"
#include "rules/SafeMath.h"

namespace game
{

AddDirectDamage::AddDirectDamage() = default;

AddDirectDamage::AddDirectDamage(int damage) : _damage(damage) {}

AddDirectDamage::~AddDirectDamage() = default;

void AddDirectDamage::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_damage", _damage);
}

int AddDirectDamage::ModifyDirectDamage(game::Tile* tile, int damage, Monster* /*target*/) const
{
    if (tile == nullptr || tile != GetTile())
    {
        return damage;
    }
    return SafeMath::Add(damage, _damage);
}

} // namespace game
