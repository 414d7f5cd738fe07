#include "effects/base/triggers/WhenOverheal.h"

#include <utility>

namespace game
{

WhenOverheal::WhenOverheal() = default;

WhenOverheal::WhenOverheal(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenOverheal::~WhenOverheal() = default;

void WhenOverheal::OnOverheal(Provider* /*context*/, int /*overhealAmount*/)
{
    FirePlain();
}

} // namespace game
