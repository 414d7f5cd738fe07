#include "effects/items/presentation/SyncTileView.h"

#include "effects/items/ActionSupport.h"
#include "presenters/ActionViews.h"

namespace game
{

SyncTileView::SyncTileView() = default;

SyncTileView::~SyncTileView() = default;

void SyncTileView::Apply()
{
    actions::SyncTileView(GetTile());
}

} // namespace game
