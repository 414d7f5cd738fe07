#include "effects/items/attack/Quick.h"

#include "presenters/ActionViews.h"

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
    Effect::OnActivate();
    ActionViews::Get().SyncFightButton();
}

void Quick::OnDeactivate()
{
    Effect::OnDeactivate();
    ActionViews::Get().SyncFightButton();
}

} // namespace game
