#include "effects/base/triggers/WhenHeroHealed.h"

#include "model/Unit.h"

#include <utility>

namespace game
{

WhenHeroHealed::WhenHeroHealed()
{
    Listen();
}

WhenHeroHealed::WhenHeroHealed(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
    Listen();
}

WhenHeroHealed::~WhenHeroHealed() = default;

void WhenHeroHealed::Listen()
{
    OnHealedAction = [this](Unit* unit, int /*amount*/)
    {
        if (unit != nullptr && unit->AsTile() == nullptr)
        {
            FirePlain();
        }
    };
}

} // namespace game
