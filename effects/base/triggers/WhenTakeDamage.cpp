#include "effects/base/triggers/WhenTakeDamage.h"

#include <utility>

namespace game
{

WhenTakeDamage::WhenTakeDamage() = default;

WhenTakeDamage::WhenTakeDamage(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenTakeDamage::~WhenTakeDamage() = default;

void WhenTakeDamage::OnDamageTaken(int /*amount*/)
{
    FirePlain();
}

} // namespace game
