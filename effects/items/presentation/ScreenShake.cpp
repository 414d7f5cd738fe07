#include "effects/items/presentation/ScreenShake.h"

#include "presenters/ActionViews.h"

namespace game
{

ScreenShake::ScreenShake() = default;

ScreenShake::~ScreenShake() = default;

void ScreenShake::Apply()
{
    ActionViews::Get().ShakeScreen(SHAKE_SECONDS);
}

} // namespace game
