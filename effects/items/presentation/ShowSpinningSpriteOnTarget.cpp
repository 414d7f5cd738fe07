#include "effects/items/presentation/ShowSpinningSpriteOnTarget.h"

#include "presenters/ActionViews.h"

namespace game
{

ShowSpinningSpriteOnTarget::ShowSpinningSpriteOnTarget() = default;

ShowSpinningSpriteOnTarget::~ShowSpinningSpriteOnTarget() = default;

bool ShowSpinningSpriteOnTarget::Apply(game::Tile* target)
{
    if (target != nullptr)
    {
        ActionViews::Get().ShowSpinningSprites(*target, 1, {});
    }
    return true;
}

} // namespace game
