#include "tasks/TaskRoutines.h"

#include "core/CoroutineHandler.h"
#include "core/Task.h"
#include "core/View.h"
#include "core/ViewLocator.h"
#include "model/Ability.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "rules/DungeonUtil.h"

namespace game
{
namespace
{

constexpr int TUTORIAL_TIER = -1;

} // namespace

engine::RoutineHandle TaskRoutines::StartOnViewDirectory(engine::Routine routine)
{
    if (ViewLocator* directory = ViewLocator::Instance())
    {
        return directory->StartRoutine(std::move(routine));
    }
    return StartOnSharedHost(std::move(routine));
}

engine::RoutineHandle TaskRoutines::StartOnSharedHost(engine::Routine routine)
{
    return CoroutineHandler::Instance().StartRoutine(std::move(routine));
}

void TaskRoutines::Complete(const std::shared_ptr<Task>& task)
{
    if (task != nullptr)
    {
        task->NotifyCompletion();
    }
}

engine::SceneObject* TaskRoutines::ViewObject(const Tile& tile)
{
    View* view = tile.GetView();
    return view != nullptr ? &view->Object() : nullptr;
}

std::optional<int> TaskRoutines::AdjustedGoldCost(Tile& tile)
{
    if (Item* item = tile.AsItem())
    {
        return item->GetAdjustedGoldCost();
    }
    if (Ability* ability = tile.AsAbility())
    {
        return ability->GetAdjustedGoldCost();
    }
    if (Minion* minion = tile.AsMinion())
    {
        return minion->GetAdjustedGoldCost();
    }
    return std::nullopt;
}

bool TaskRoutines::IsDungeonOverForTakes()
{
    if (!DungeonUtil::IsCurrentDungeonCompleted())
    {
        return false;
    }
    const GameState* meta = CurrentRun::Meta();
    const SubDungeon* subDungeon = meta != nullptr ? meta->CurrentDungeon() : nullptr;
    return subDungeon == nullptr || subDungeon->Tier != TUTORIAL_TIER;
}

} // namespace game
