/*
 * Answers that it is quick, and refreshes the fight button whenever it is switched on or off.
 */
#include "effects/items/Quick.h"

#include "effects/items/ActionViews.h"

namespace game
{

Quick::Quick() = default;

Quick::~Quick() = default;

bool Quick::IsQuick() const
{
    return true;
}

void Quick::OnActivate()
{
    // The base class goes first, so the button is refreshed after the change, not before.
    Effect::OnActivate();
    ActionViews::Get().SyncFightButton();
}

void Quick::OnDeactivate()
{
    Effect::OnDeactivate();
    ActionViews::Get().SyncFightButton();
}

} // namespace game
