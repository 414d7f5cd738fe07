#include "rules/ResumeGame.h"

#include "audio/MusicManager.h"
#include "core/ActionTask.h"
#include "core/KeyboardManager.h"
#include "core/Timeline.h"
#include "core/TimerObject.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "presenters/NarratorStage.h"
#include "rules/DungeonUtil.h"
#include "rules/LocationUtil.h"
#include "rules/PostDungeon.h"

#include <memory>

namespace game
{

void ResumeGame::Resume()
{
    CurrentRun::Load();
    MusicManager::Instance().DungeonMusicController.ShuffleTracks();
    const GameState* meta = CurrentRun::Meta();
    TimerObject::Instance().CreateTimer(meta != nullptr ? meta->ElapsedTicks : 0);
    KeyboardManager::Instance().IsCancelEnabled = true;
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->IsNotYetBegun())
    {
        // Saved on the way into a dungeon: the way in is shown again, and departing begins it.
        LocationUtil::StartShowMap();
    }
    else if (dungeon != nullptr)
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
    const GameState* meta = CurrentRun::Meta();
    if (meta != nullptr)
    {
        PostDungeon::QueueOpenRewards(meta->CurrentDungeonIndex - 1);
    }
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(
        std::make_shared<ActionTask>([] { NarratorStage::Get().HideBoardBox(false); }));
    timeline.QueueAction(std::make_shared<ActionTask>([] { PostDungeon::SetupBottomBar(); }));
}

void ResumeGame::ResumeDungeon()
{
    DungeonUtil::ResumeDungeon();
}

} // namespace game
