#include "effects/items/SyncTopBar.h"

#include "effects/items/ActionViews.h"

namespace game
{

SyncTopBar::SyncTopBar() = default;

SyncTopBar::~SyncTopBar() = default;

void SyncTopBar::Apply()
{
    ActionViews::Get().SyncTopBar();
}

} // namespace game
