#include "effects/items/usage/ApplyOncePerBattle.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "presenters/ActionViews.h"
#include "rules/ProcessorPipeline.h"
#include "text/strings/Errors.h"

namespace game
{

ApplyOncePerBattle::ApplyOncePerBattle() = default;

ApplyOncePerBattle::~ApplyOncePerBattle() = default;

void ApplyOncePerBattle::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_isUsedInThisBattle", _isUsedInThisBattle);
}

bool ApplyOncePerBattle::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !_isUsedInThisBattle;
}

std::string ApplyOncePerBattle::GetCantActivateReason() const
{
    return StringResource::Errors::ONCE_PER_BATTLE_ABILITY;
}

void ApplyOncePerBattle::OnBattleBegin()
{
    _isUsedInThisBattle = false;
}

void ApplyOncePerBattle::OnBattleEnd()
{
    _isUsedInThisBattle = false;
}

void ApplyOncePerBattle::Apply()
{
    actions::SyncTileView(GetTile());
    MarkUsed();
}

void ApplyOncePerBattle::OnAfterAttackPhase()
{
    actions::SyncTileView(GetTile());
    const Belt* belt = actions::BeltFor(GetTile());
    if (belt != nullptr && belt->IsTileSelected(GetTile()))
    {
        MarkUsed();
    }
}

void ApplyOncePerBattle::MarkUsed()
{
    _isUsedInThisBattle = true;
    actions::Deselect(GetTile(), actions::BeltFor(GetTile()));
    ActionViews& views = ActionViews::Get();
    views.HideBattleCancelButton();
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Battle != nullptr)
    {
        dungeon->Battle->HasHeroAttackedAtLeastOnce = true;
    }
    if (ProcessorPipeline::HasInstance())
    {
        ProcessorPipeline::Instance().OnEnterCombat();
    }
    views.ShowBattleCancelButton();
}

} // namespace game
