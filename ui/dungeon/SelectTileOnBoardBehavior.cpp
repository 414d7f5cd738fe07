#include "ui/dungeon/SelectTileOnBoardBehavior.h"

#include "audio/Sounds.h"
#include "core/DebounceHelper.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/View.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Companion.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/TileToolTip.h"
#include "presenters/ToastPresenter.h"
#include "rules/BeltUtil.h"
#include "rules/DungeonUtil.h"
#include "rules/TakeRules.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "text/TextCase.h"
#include "ui/dungeon/TileTargetBehavior.h"

namespace game
{
namespace
{

std::function<bool(const engine::SceneObject&)>& DefendedCheck()
{
    static std::function<bool(const engine::SceneObject&)> check;
    return check;
}

std::shared_ptr<Tile> TileOf(const engine::SceneObject& object)
{
    const View* view = object.GetComponent<View>();
    auto* tile = view != nullptr ? dynamic_cast<Tile*>(view->Data()) : nullptr;
    return tile != nullptr ? tile->shared_from_this() : nullptr;
}

// A tap on anything but a monster closes a companion's belt first and brings the hero's back.
void CloseCompanionBelt()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Belt == nullptr)
    {
        return;
    }
    Belt* belt = dungeon->Belt.get();
    for (const auto& active : belt->SafeActiveTiles())
    {
        if (dynamic_cast<const Companion*>(active.get()) != nullptr)
        {
            SelectTileInBeltTask::Execute(active.get(), belt, false);
        }
    }
    BeltUtil::HideCompanionBelt();
}

} // namespace

void SelectTileOnBoardBehavior::SetDefendedCheck(
    std::function<bool(const engine::SceneObject&)> check)
{
    DefendedCheck() = std::move(check);
}

void SelectTileOnBoardBehavior::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    // The tap answers with its own screen, which shows the tile at full size: the notes of the
    // hover would only stand over it.
    if (const std::shared_ptr<Tile> tile = TileOf(Object()))
    {
        DismissNotesOf(*tile);
    }
    Tap();
}

void SelectTileOnBoardBehavior::OnPointerEnter(const engine::PointerEventData& /*event*/)
{
    // The game runs on a desktop, where the pointer is a mouse and resting on a tile is a
    // question about it.
    if (!IsClickEnabled() || DungeonUtil::IsCurrentDungeonCompleted())
    {
        return;
    }
    const std::shared_ptr<Tile> tile = TileOf(Object());
    TileToolTip* tooltip = TileToolTip::Instance();
    if (tile != nullptr && tooltip != nullptr)
    {
        tooltip->Show(*tile, HOVER_SECONDS);
    }
}

void SelectTileOnBoardBehavior::OnPointerExit(const engine::PointerEventData& /*event*/)
{
    if (const std::shared_ptr<Tile> tile = TileOf(Object()))
    {
        DismissNotesOf(*tile);
    }
}

void SelectTileOnBoardBehavior::DismissNotesOf(const Tile& tile)
{
    TileToolTip* tooltip = TileToolTip::Instance();
    // Notes another source has put up meanwhile are left alone.
    if (tooltip != nullptr &&
        TextCase::ToLower(tooltip->CurrentTitle()) == TextCase::ToLower(tile.GetName()))
    {
        tooltip->Dismiss(false);
    }
}

bool SelectTileOnBoardBehavior::IsHeard() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if ((dungeon != nullptr && !dungeon->AreInitialTasksCompleted) ||
        Object().GetComponent<TileTargetBehavior>() != nullptr)
    {
        return false;
    }
    if (Timeline::Instance().QueuedEventCount<SelectTileOnBoardTask>(Timeline::MAIN_CHANNEL) > 0)
    {
        return false;
    }
    // The board is the battle's until the battle has ended: the shade lifts with the slain
    // monster before that, and a click meant for the fight button would land on the tile below
    // and start the next battle behind this one.
    return dungeon == nullptr || dungeon->Battle == nullptr;
}

bool SelectTileOnBoardBehavior::IsClickEnabled() const
{
    if (_isHeld || GetTime().RealTime() < _restUntil || !UiStackManager::MayTap(Object()))
    {
        return false;
    }
    // The selected tile answers through its own screen (its close-up, its battle) until the
    // selection is over.
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const std::shared_ptr<Tile> tile = TileOf(Object());
    return dungeon == nullptr || dungeon->Board == nullptr || tile == nullptr ||
           dungeon->Board->SelectedTile != tile.get();
}

bool SelectTileOnBoardBehavior::WouldActOnClick() const
{
    if (!IsActiveAndEnabled() || !IsHeard())
    {
        return false;
    }
    const std::shared_ptr<Tile> tile = TileOf(Object());
    if (tile == nullptr || (DefendedCheck() && DefendedCheck()(Object())))
    {
        return false;
    }
    if (!TakeRules::IsTapAllowed(*tile))
    {
        return !tile->GetNotSelectableReason().empty();
    }
    return IsClickEnabled() && !tile->IsFinished() &&
           (!DungeonUtil::IsCurrentDungeonCompleted() ||
            (CurrentRun::Dungeon() != nullptr &&
             CurrentRun::Dungeon()->CurrentTutorial != nullptr));
}

void SelectTileOnBoardBehavior::RestAfterTargeting()
{
    _restUntil = GetTime().RealTime() + TARGET_REST_SECONDS;
}

void SelectTileOnBoardBehavior::Tap()
{
    if (!IsHeard())
    {
        return;
    }
    const std::shared_ptr<Tile> tile = TileOf(Object());
    if (tile == nullptr)
    {
        return;
    }
    if (tile->AsMonster() == nullptr)
    {
        CloseCompanionBelt();
    }
    if (DefendedCheck() && DefendedCheck()(Object()))
    {
        return;
    }
    if (!TakeRules::IsTapAllowed(*tile))
    {
        // An effect that refuses without saying why shows nothing rather than an empty toast.
        const std::string reason = tile->GetNotSelectableReason();
        if (!reason.empty())
        {
            ToastPresenter::Get().ShowError(reason, REFUSAL_TOAST_SECONDS);
        }
        return;
    }
    if (!IsClickEnabled())
    {
        return;
    }
    const engine::Handle<SelectTileOnBoardBehavior> self(this);
    DebounceHelper::Instance().Debounce(DEBOUNCE_KEY,
                                        [self, tile]
                                        {
                                            if (SelectTileOnBoardBehavior* alive = self.Get())
                                            {
                                                alive->Select(tile);
                                            }
                                        });
}

void SelectTileOnBoardBehavior::Select(const std::shared_ptr<Tile>& tile)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const bool isTutorialRunning = dungeon != nullptr && dungeon->CurrentTutorial != nullptr;
    if ((DungeonUtil::IsCurrentDungeonCompleted() && !isTutorialRunning) || tile->IsFinished())
    {
        return;
    }
    if (tile->AsMonster() == nullptr)
    {
        Sounds::PlaySound(Sounds::TILE_TAP);
    }
    Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
    // From here the queued selection, and then the tile's own screen, keep further taps away;
    // a filter that refuses the task leaves the tile tappable.
    Timeline::Instance().QueueAction(std::make_shared<SelectTileOnBoardTask>(tile, board));
}

} // namespace game
