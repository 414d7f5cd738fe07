#include "effects/items/presentation/HideView.h"

#include "presenters/ActionViews.h"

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
    return true;
}

} // namespace game
