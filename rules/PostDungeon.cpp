#include "rules/PostDungeon.h"

#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "model/CurrentRun.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/Reward.h"
#include "model/SubDungeon.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/DungeonHud.h"
#include "presenters/NarratorStage.h"
#include "presenters/ToastPresenter.h"
#include "presenters/TutorialStarter.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/HeroUtil.h"
#include "rules/LocationUtil.h"
#include "rules/RewardsOverview.h"
#include "rules/ShopUtil.h"
#include "text/strings/Errors.h"

#include <memory>
#include <vector>

namespace game
{
namespace
{

constexpr double TOAST_SECONDS = 2.0;

// The stop whose bar waits for Go: Go leaves once per stop, and only from the run that put
// the bar up.
struct BarStop
{
    const GameState* run = nullptr;
    int dungeonIndex = -1;
};

BarStop& WaitingBar()
{
    static BarStop stop;
    return stop;
}

bool BarIsUpFor(const GameState* meta)
{
    const BarStop& stop = WaitingBar();
    return meta != nullptr && stop.run == meta && stop.dungeonIndex == meta->CurrentDungeonIndex;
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
    auto overview = std::make_shared<RewardsOverview>(journeyDungeonIndex);
    if (!overview->HasPending())
    {
        return;
    }
    // The overview of that dungeon shows while its rewards resolve; the timeline waits for it.
    auto wait = std::make_shared<Task>();
    wait->SetAction(
        [overview](Task& task)
        {
            overview->onCompleted = [overview, &task]
            {
                overview->onCompleted = nullptr;
                overview->onReturned = nullptr;
                task.NotifyCompletion();
            };
            BetweenDungeonScreens::Get().ShowRewardsOverview(*overview);
        });
    Timeline::Instance().QueueAction(std::move(wait));
}

void PostDungeon::SetupBottomBar()
{
    BetweenDungeonScreens& screens = BetweenDungeonScreens::Get();
    screens.ShowNextDungeonPreview();
    const GameState* meta = CurrentRun::Meta();
    WaitingBar() = BarStop{meta, meta != nullptr ? meta->CurrentDungeonIndex : -1};
    screens.ShowUpgradeBar([] { Go(); });
    DungeonHud::Get().ShowPerkBar();
    const auto& save = Storage::Instance().ActiveSave;
    if (save != nullptr && !save->HasSeenShopTutorial)
    {
        TutorialStarter::Get().ShowShopTip();
        save->HasSeenShopTutorial = true;
        save->Save(false);
    }
}

bool PostDungeon::IsAtUpgradeBar()
{
    return BarIsUpFor(CurrentRun::Meta());
}

void PostDungeon::Go()
{
    GameState* meta = CurrentRun::Meta();
    if (!BarIsUpFor(meta))
    {
        return;
    }
    // The deck is looked at first: a refused Go keeps whatever the timeline still holds. A deck
    // the player may not change (a modifier that deals its own cards into it) is never refused:
    // nothing could make it fit, and the run would wait at the bar for ever.
    if (ShopUtil::CanTrash() && !HeroUtil::IsDeckValid(meta->Hero.get(), meta->HeroDeck))
    {
        ToastPresenter::Get().ShowError(StringResource::Errors::TOO_MANY_CARDS, TOAST_SECONDS);
        return;
    }
    WaitingBar() = BarStop{};
    Timeline::Instance().ClearQueue();
    BetweenDungeonScreens& screens = BetweenDungeonScreens::Get();
    screens.ReleaseNextDungeonPreviews();
    UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
    Sounds::PlaySound(Sounds::SHOP_EXIT);
    Effect::NotifyContinueToNextDungeon();
    screens.DeactivateNextDungeonPreview();
    DungeonHud::Get().HidePerkBar();
    screens.DismissUpgradeBar();
    // The shop and the deck box may have moved the camera: the road on starts from home.
    NarratorStage::Get().ResetCameraView();
    LocationUtil::ContinueToNextLocation();
}

} // namespace game
