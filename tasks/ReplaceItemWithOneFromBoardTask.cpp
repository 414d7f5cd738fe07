#include "tasks/ReplaceItemWithOneFromBoardTask.h"

#include "model/Belt.h"
#include "model/Effect.h"
#include "model/Tile.h"
#include "presenters/ReplaceScreenPresenter.h"
#include "presenters/SelectionPresenter.h"
#include "presenters/ToastPresenter.h"
#include "tasks/RemoveTileInBeltTask.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tasks/TaskRoutines.h"
#include "text/strings/Errors.h"

namespace game
{
namespace
{

constexpr double CANT_REPLACE_SECONDS = 2.0;

} // namespace

ReplaceItemWithOneFromBoardTask::ReplaceItemWithOneFromBoardTask(
    std::shared_ptr<Tile> tileToReplaceWith, Belt* belt)
    : _tileToReplaceWith(std::move(tileToReplaceWith)), _belt(belt)
{
}

void ReplaceItemWithOneFromBoardTask::Play()
{
    TaskRoutines::StartOnSharedHost(
        Run(std::static_pointer_cast<ReplaceItemWithOneFromBoardTask>(shared_from_this())));
}

engine::Routine
ReplaceItemWithOneFromBoardTask::Run(std::shared_ptr<ReplaceItemWithOneFromBoardTask> task)
{
    co_await StartExecute(task->_tileToReplaceWith, task->_belt);
    task->NotifyCompletion();
}

engine::Routine
ReplaceItemWithOneFromBoardTask::StartExecute(std::shared_ptr<Tile> tileToReplaceWith, Belt* belt)
{
    if (tileToReplaceWith == nullptr || belt == nullptr)
    {
        co_return;
    }
    const auto held = belt->SafeNonNullTiles();
    for (const auto& tile : held)
    {
        SelectTileInBeltTask::Execute(tile.get(), belt, false);
    }
    // The flag exists before the screen does: a screen may be dismissed inside Show. The wait
    // reads it through a plain pointer: g++ 12 destroys a co_await operand's captures twice.
    auto dismissed = std::make_shared<bool>(false);
    ReplaceScreenPresenter::Get().Show(*tileToReplaceWith, *belt,
                                       [dismissed] { *dismissed = true; });
    const bool* isDismissed = dismissed.get();
    co_await engine::WaitUntil([isDismissed] { return *isDismissed; });
}

bool ReplaceItemWithOneFromBoardTask::ChooseItemToReplace(Belt& belt, Tile& chosen)
{
    const int slot = belt.IndexOfTile(&chosen);
    if (slot < 0)
    {
        return false;
    }
    if (!chosen.IsReplaceable)
    {
        ToastPresenter::Get().ShowError(StringResource::Errors::CANT_REPLACE, CANT_REPLACE_SECONDS);
        return false;
    }
    const auto held = chosen.shared_from_this();
    SelectTileInBeltTask::Execute(&chosen, &belt, false);
    RemoveTileInBeltTask::Execute(&belt, slot);
    Effect::NotifyTileReplacedInInventory(&chosen);
    return true;
}

void AfterCancelReplacementTask::Execute(Belt* /*belt*/, Tile* selectedTile)
{
    if (selectedTile != nullptr)
    {
        SelectionPresenter::Get().ShowActionButtons(*selectedTile);
    }
}

} // namespace game
