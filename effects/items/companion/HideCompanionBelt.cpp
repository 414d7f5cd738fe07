#include "effects/items/companion/HideCompanionBelt.h"

#include "audio/Sounds.h"
#include "effects/items/ActionSupport.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "rules/BeltUtil.h"

namespace game
{

HideCompanionBelt::HideCompanionBelt() = default;

HideCompanionBelt::~HideCompanionBelt() = default;

void HideCompanionBelt::OnActivate()
{
    game::Tile* tile = GetTile();
    if (tile == nullptr)
    {
        return;
    }
    const auto keepTile = tile->shared_from_this();
    const auto keepSelf = shared_from_this();
    actions::Deselect(tile, actions::CurrentBelt());
    ActionViews::Get().PlaySound(Sounds::VIDO_UNEQUIP);
    BeltUtil::HideCompanionBelt();
}

} // namespace game
