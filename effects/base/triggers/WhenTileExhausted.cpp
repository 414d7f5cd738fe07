#include "effects/base/triggers/WhenTileExhausted.h"

#include <utility>

namespace game
{

WhenTileExhausted::WhenTileExhausted() = default;

WhenTileExhausted::WhenTileExhausted(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenTileExhausted::~WhenTileExhausted() = default;

void WhenTileExhausted::OnExhausted()
{
    FirePlain();
}

} // namespace game
