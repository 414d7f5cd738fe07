#include "effects/items/presentation/SyncTopBar.h"

#include "presenters/ActionViews.h"

namespace game
{

SyncTopBar::SyncTopBar() = default;

SyncTopBar::~SyncTopBar() = default;

void SyncTopBar::Apply()
{
    ActionViews::Get().SyncTopBar();
}

} // namespace game
