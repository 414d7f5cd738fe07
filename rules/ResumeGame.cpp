#include "rules/ResumeGame.h"

#include "audio/MusicManager.h"
#include "core/ActionTask.h"
#include "core/KeyboardManager.h"
#include "core/Timeline.h"
#include "core/TimerObject.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "rules/DungeonUtil.h"
#include "rules/PostDungeon.h"
#include "model/Reward.h"
#include "presenters/NarratorStage.h"

#include <memory>
#include <vector>

namespace game
{
namespace
{

// Resolves the open rewards one after the other and completes the task after the last.
void ResolveRemaining(std::shared_ptr<std::vector<Reward*>> open, std::size_t next, Task& task)
{
    while (next < open->size() && (*open)[next]->IsCompleted)
    {
        ++next;
    }
    if (next >= open->size())
    {
        task.NotifyCompletion();
        return;
    }
    Reward* reward = (*open)[next];
    reward->Resolve();
    reward->WaitForCompletion([open, next, &task] { ResolveRemaining(open, next + 1, task); });
}

} // namespace

void ResumeGame::Resume()
{
    CurrentRun::Load();
    MusicManager::Instance().DungeonMusicController.ShuffleTracks();
    const GameState* meta = CurrentRun::Meta();
    TimerObject::Instance().CreateTimer(meta != nullptr ? meta->ElapsedTicks : 0);
    KeyboardManager::Instance().IsCancelEnabled = true;
    if (CurrentRun::Dungeon() != nullptr)
    {
        DungeonUtil::ResumeDungeon();
    }
    else
    {
        ResumePostDungeon();
    }
}

void ResumeGame::ResumePostDungeon()
{
    GameState* meta = CurrentRun::Meta();
    Timeline& timeline = Timeline::Instance();
    const int lastCleared = meta != nullptr ? meta->CurrentDungeonIndex - 1 : -1;
    if (meta != nullptr && meta->CurrentJourney != nullptr && lastCleared >= 0 &&
        lastCleared < static_cast<int>(meta->CurrentJourney->Dungeons.size()))
    {
        auto open = std::make_shared<std::vector<Reward*>>();
        for (const auto& reward :
             meta->CurrentJourney->Dungeons[static_cast<std::size_t>(lastCleared)]->Rewards)
        {
            if (!reward->IsCompleted)
            {
                open->push_back(reward.get());
            }
        }
        if (!open->empty())
        {
            // TODO: the rewards overview screen of that dungeon shows while they resolve, once
            // the between-dungeon screens offer it.
            auto overview = std::make_shared<Task>();
            overview->SetAction([open](Task& task) { ResolveRemaining(open, 0, task); });
            timeline.QueueAction(std::move(overview));
        }
    }
    timeline.QueueAction(
        std::make_shared<ActionTask>([] { NarratorStage::Get().HideBoardBox(false); }));
    timeline.QueueAction(std::make_shared<ActionTask>([] { PostDungeon::SetupBottomBar(); }));
}

void ResumeGame::ResumeDungeon()
{
    DungeonUtil::ResumeDungeon();
}

} // namespace game
