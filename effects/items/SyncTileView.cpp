#include "effects/items/SyncTileView.h"

#include "effects/items/ActionSupport.h"
#include "effects/items/ActionViews.h"

namespace game
{

SyncTileView::SyncTileView() = default;

SyncTileView::~SyncTileView() = default;

void SyncTileView::Apply()
{
    actions::SyncTileView(GetTile());
}

} // namespace game
