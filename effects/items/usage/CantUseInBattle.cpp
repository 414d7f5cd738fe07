#include "effects/items/usage/CantUseInBattle.h"

#include "core/DelayedAction.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/belt/DeselectThis.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "text/strings/Errors.h"

#include <memory>
#include <utility>

namespace game
{

CantUseInBattle::CantUseInBattle() = default;

CantUseInBattle::~CantUseInBattle() = default;

void CantUseInBattle::OnTileAttached()
{
    auto deselect = std::make_shared<DeselectThis>();
    deselect->SetTile(GetTile());
    EffectToApply = std::move(deselect);
}

void CantUseInBattle::OnBattleBegin()
{
    // A loaded effect gets its deselection back from the save without the tile it acts on.
    if (EffectToApply == nullptr)
    {
        OnTileAttached();
    }
    EffectToApply->SetTile(GetTile());
    WhenEnterBattle::OnBattleBegin();
    actions::SyncTileView(GetTile());
}

void CantUseInBattle::OnBattleEnd()
{
    // The card re-draws once the battle's own end has settled the belt.
    std::weak_ptr<Effect> self = weak_from_this();
    DelayedAction(
        [self]
        {
            if (const auto effect = self.lock())
            {
                actions::SyncTileView(effect->GetTile());
            }
        },
        SYNC_DELAY_SECONDS)
        .Start(false);
}

bool CantUseInBattle::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon == nullptr || dungeon->Battle == nullptr;
}

std::string CantUseInBattle::GetCantActivateReason() const
{
    return StringResource::Errors::CANT_USE_IN_BATTLE;
}

} // namespace game
