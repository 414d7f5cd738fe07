#include "effects/items/weapons/PyroGloves.h"

#include "effects/items/weapons/WeaponSupport.h"
#include "engine/json/ObjectMapping.h"

namespace game
{

PyroGloves::PyroGloves()
{
    OnBurned = [this](Unit* /*unit*/)
    {
        ++_damageAdded;
        weapons::ShowAttackGrowth(*this);
    };
}

PyroGloves::~PyroGloves() = default;

void PyroGloves::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_damageAdded", _damageAdded);
}

int PyroGloves::DamageAmount() const
{
    return BASE_DAMAGE + _damageAdded;
}

std::string PyroGloves::PrimaryAttributeString() const
{
    return std::to_string(DamageAmount());
}

} // namespace game
