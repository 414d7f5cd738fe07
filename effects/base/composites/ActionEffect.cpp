#include "effects/base/composites/ActionEffect.h"

#include <utility>

namespace game
{

ActionEffect::ActionEffect() = default;

ActionEffect::ActionEffect(std::function<void()> action) : Action(std::move(action)) {}

ActionEffect::~ActionEffect() = default;

void ActionEffect::Apply()
{
    if (Action)
    {
        Action();
    }
}

} // namespace game
