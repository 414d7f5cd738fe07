#include "effects/items/armor/LordsHelm.h"

#include "audio/Sounds.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "tasks/PayCoinsTask.h"
#include "text/strings/Errors.h"

namespace game
{
namespace
{

constexpr int GOLD_PER_BLOCK = 1;

} // namespace

LordsHelm::LordsHelm()
{
    OnGoldUpdatedAction = [this](int /*change*/) { actions::SyncTileView(GetTile()); };
}

LordsHelm::~LordsHelm() = default;

void LordsHelm::OnExhausted()
{
    Tile* tile = GetTile();
    const Belt* belt = actions::DungeonBelt();
    if (tile == nullptr || belt == nullptr || !belt->IsTileSelected(tile))
    {
        return;
    }
    ActionViews::Get().PlaySound(Sounds::IMPACT_LORDSHELM);
    weapons::AfterHalfSecond(*this,
                             [](Effect& self)
                             {
                                 PayCoinsTask::Execute(GOLD_PER_BLOCK);
                                 if (Tile* helm = self.GetTile())
                                 {
                                     ActionViews::Get().ShowSpinningSprites(*helm, 1, {});
                                 }
                             });
    // Judged before the payment: with one gold left the helm stays on until the next block.
    if (!CanThisTileActivate(tile))
    {
        weapons::Deselect(tile);
    }
    actions::SyncTileView(tile);
}

bool LordsHelm::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Gold > 0;
}

std::string LordsHelm::GetCantActivateReason() const
{
    return StringResource::Errors::LORDS_HELM_NO_GOLD;
}

} // namespace game
