/*
 * Hides the target tile's view through ActionViews.
 */
#include "effects/items/HideView.h"

#include "effects/items/ActionViews.h"

namespace game
{

HideView::HideView() = default;

HideView::~HideView() = default;

bool HideView::Apply(game::Tile* target)
{
    if (target != nullptr)
    {
        ActionViews::Get().HideTileView(*target);
    }
    // A null target also reports success; there was simply nothing to hide.
    return true;
}

} // namespace game
