#include "effects/items/weapons/Smashgud.h"

#include "effects/items/weapons/WeaponSupport.h"
#include "engine/json/ObjectMapping.h"

namespace game
{

Smashgud::Smashgud() = default;

Smashgud::~Smashgud() = default;

void Smashgud::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_damageBonus", _damageBonus);
}

void Smashgud::OnExhausted()
{
    ++_damageBonus;
    weapons::AfterHalfSecond(*this, [](Effect& self) { weapons::ShowAttackGrowth(self); });
}

int Smashgud::DamageAmount() const
{
    return BASE_DAMAGE + _damageBonus;
}

std::string Smashgud::PrimaryAttributeString() const
{
    return std::to_string(DamageAmount());
}

} // namespace game
