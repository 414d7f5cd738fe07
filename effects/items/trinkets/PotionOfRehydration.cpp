#include "effects/items/trinkets/PotionOfRehydration.h"

#include "audio/Sounds.h"
#include "effects/items/recharge/DurabilitySupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "presenters/ActionViews.h"
#include "rules/TileUtil.h"

namespace game
{

namespace
{

constexpr float PING_SCALE = 3.0f;

} // namespace

PotionOfRehydration::PotionOfRehydration() = default;

PotionOfRehydration::~PotionOfRehydration() = default;

void PotionOfRehydration::OnTileDiscarded(game::Tile* tile)
{
    if (tile == nullptr || tile == GetTile() || TileUtil::IsTombstone(tile) ||
        !weapons::IsInBelt(GetTile()))
    {
        return;
    }
    weapons::RestoreOne(GetTile());
    ActionViews::Get().ShowPing(*GetTile(), PING_SCALE);
    ActionViews::Get().PlaySound(Sounds::BUFF_RESTORE_DURABILITY);
}

} // namespace game
