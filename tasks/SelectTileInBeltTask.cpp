#include "tasks/SelectTileInBeltTask.h"

#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Processor.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "model/ViewSync.h"
#include "presenters/BeltPresenter.h"
#include "presenters/ToastPresenter.h"
#include "presenters/TopBarPresenter.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltUtil.h"
#include "rules/DeathPredictor.h"
#include "rules/ParryUtil.h"
#include "tasks/DeselectSelectedTile.h"
#include "tasks/SelectTileOnBoardTask.h"

namespace game
{

SelectTileInBeltTask::SelectTileInBeltTask(std::shared_ptr<Tile> tileToSelect, Belt* belt,
                                           bool forceSelection)
    : TileToSelect(std::move(tileToSelect)), _belt(belt), _forceSelection(forceSelection)
{
}

void SelectTileInBeltTask::Play()
{
    int sameTile = 0;
    for (const auto& queued : Timeline::Instance().QueuedTasksOfType<SelectTileInBeltTask>())
    {
        const auto& select = static_cast<const SelectTileInBeltTask&>(*queued);
        sameTile += select.TileToSelect == TileToSelect ? 1 : 0;
    }
    if (sameTile < 2)
    {
        Execute(TileToSelect.get(), _belt, _forceSelection);
    }
    NotifyCompletion();
}

void SelectTileInBeltTask::Execute(Tile* tile, Belt* belt, bool forceSelection)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || tile == nullptr || belt == nullptr)
    {
        return;
    }
    if (Timeline::Instance().QueuedEventCount<SelectTileOnBoardTask>() > 0)
    {
        return;
    }
    const bool mayActivate =
        dungeon->Hero != nullptr && BeltUtil::CanActivateTile(*dungeon->Hero, *tile, *belt);
    if (!forceSelection || mayActivate || belt->IsTileSelected(tile))
    {
        ExecuteLogic(tile, belt, forceSelection);
        ExecuteAnimation(tile, belt);
        return;
    }
    ToastPresenter::Get().ShowError(tile->GetCantActivateReason(tile), REFUSAL_TOAST_SECONDS);
    SyncViewOf(*tile);
}

void SelectTileInBeltTask::ExecuteLogic(Tile* tile, Belt* belt, bool forceSelection)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || tile == nullptr || belt == nullptr)
    {
        return;
    }
    const auto held = tile->shared_from_this();
    const bool isSelected = forceSelection && !belt->IsTileSelected(tile);
    belt->SelectTile(held, isSelected);
    if (tile->RequiresTarget() && dungeon->Battle == nullptr)
    {
        DeselectSelectedTile::Execute(dungeon->Board.get(), nullptr, true, nullptr);
    }
    if (isSelected)
    {
        tile->ActivateEffects();
    }
    else
    {
        tile->DeactivateEffects();
    }
    for (const auto& slotTile : belt->SafeNonNullTiles())
    {
        SyncViewOf(*slotTile);
    }
    if (dungeon->Hero != nullptr)
    {
        for (const auto& perk : dungeon->Hero->SafePerks())
        {
            if (perk != nullptr && perk->Processor != nullptr)
            {
                perk->Processor->OnTileEquipped();
            }
        }
    }
    Effect::NotifyTileEquipped(tile, isSelected, tile->Provider);
    DeathPredictor::SyncBattle(tile->Provider != nullptr ? tile->Provider
                                                         : &GlobalProvider::Provider());
    if (dungeon->Battle != nullptr && dungeon->Battle->Monster != nullptr)
    {
        SyncViewOf(*dungeon->Battle->Monster);
    }
    if (ParryUtil::WillParryTrigger())
    {
        Effect::NotifyParryWillOccur();
    }
    TopBarPresenter::Get().SyncHeroBubble();
}

void SelectTileInBeltTask::ExecuteAnimation(Tile* tile, Belt* belt)
{
    if (tile == nullptr || belt == nullptr)
    {
        return;
    }
    BeltPresenter& views = BeltPresenter::Get();
    const bool selected = belt->IsTileSelected(tile);
    if (selected)
    {
        ParryUtil::ShowParryOnHeroCardIfNecessary(tile);
        views.ShowTooltip(*tile, BeltUtil::WaitsForConfirmation(*tile) ? TOOLTIP_UNTIL_DISMISSED
                                                                       : TOOLTIP_SECONDS);
    }
    else
    {
        views.DismissTooltip();
    }
    // Only the look needs a view. The belt's own announcement does not: headless runs must
    // hear the same events as a run on screen, where every belt tile has a view.
    if (tile->GetView() != nullptr)
    {
        views.ShowSelection(*tile, selected);
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Battle != nullptr && dungeon->Hero != nullptr &&
        static_cast<Unit*>(ActiveHeroManager::Instance().ActiveUnit) == dungeon->Hero.get())
    {
        views.SyncHeroCard();
    }
    belt->NotifyItemActiveStateChanged(tile);
}

} // namespace game
