#include "rules/PostDungeon.h"

#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/Reward.h"
#include "model/SubDungeon.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/DungeonHud.h"
#include "presenters/TutorialStarter.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"

#include <memory>
#include <vector>

namespace game
{
namespace
{

// Resolves the open rewards one after the other and completes the task after the last. The
// test of completion is made as the walk reaches each reward.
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

void PostDungeon::BeginAfterDungeonComplete()
{
    MusicManager::Instance().StartShopMusic(0.0f);
    Sounds::PlaySound(Sounds::PERK_TILE_COMING_UP_ENTER);
    if (const GameState* meta = CurrentRun::Meta())
    {
        QueueOpenRewards(meta->CurrentDungeonIndex - 1);
    }
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>([] { SetupBottomBar(); }));
}

void PostDungeon::QueueOpenRewards(int journeyDungeonIndex)
{
    const GameState* meta = CurrentRun::Meta();
    if (meta == nullptr || meta->CurrentJourney == nullptr || journeyDungeonIndex < 0 ||
        journeyDungeonIndex >= static_cast<int>(meta->CurrentJourney->Dungeons.size()))
    {
        return;
    }
    auto open = std::make_shared<std::vector<Reward*>>();
    for (const auto& reward :
         meta->CurrentJourney->Dungeons[static_cast<std::size_t>(journeyDungeonIndex)]->Rewards)
    {
        if (!reward->IsCompleted)
        {
            open->push_back(reward.get());
        }
    }
    if (open->empty())
    {
        return;
    }
    // TODO: the rewards overview screen of that dungeon shows while they resolve, once the
    // between-dungeon screens offer it.
    auto overview = std::make_shared<Task>();
    overview->SetAction([open](Task& task) { ResolveRemaining(open, 0, task); });
    Timeline::Instance().QueueAction(std::move(overview));
}

void PostDungeon::SetupBottomBar()
{
    BetweenDungeonScreens& screens = BetweenDungeonScreens::Get();
    screens.ShowNextDungeonPreview();
    screens.ShowUpgradeBar();
    DungeonHud::Get().ShowPerkBar();
    const auto& save = Storage::Instance().ActiveSave;
    if (save != nullptr && !save->HasSeenShopTutorial)
    {
        TutorialStarter::Get().ShowShopTip();
        save->HasSeenShopTutorial = true;
        save->Save(false);
    }
}

} // namespace game
