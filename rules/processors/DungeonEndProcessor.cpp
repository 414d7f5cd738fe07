#include "rules/processors/DungeonEndProcessor.h"

#include "audio/LoopingSoundManager.h"
#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/CoroutineHandler.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "core/TimerObject.h"
#include "core/UiStackManager.h"
#include "engine/Log.h"
#include "model/AutosaveManager.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/ShopViewModel.h"
#include "model/SubDungeon.h"
#include "presenters/DungeonHud.h"
#include "presenters/NarratorStage.h"
#include "profile/Analytics.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltUtil.h"
#include "rules/DungeonUtil.h"
#include "rules/ExhaustedItemManager.h"
#include "rules/Numbers.h"
#include "rules/ProcessorPipeline.h"
#include "rules/Victory.h"
#include "tasks/ClearBeltTask.h"
#include "tasks/GrantVictoryGemsTask.h"
#include "tasks/ShowDungeonCompleteTask.h"

#include <memory>

namespace game
{
namespace
{

void SaveProfileNow()
{
    if (const auto& save = Storage::Instance().ActiveSave)
    {
        save->SaveImmediately();
    }
}

void StoreElapsedTicks(GameState& meta)
{
    meta.ElapsedTicks = TimerObject::Instance().ElapsedTime();
}

} // namespace

void DungeonEndProcessor::OnTileRemovedFromBoard()
{
    if (_finishedProcessing)
    {
        engine::Log::Warning(ALREADY_PROCESSED_MESSAGE);
        return;
    }
    DungeonState* dungeon = CurrentRun::Dungeon();
    GameState* meta = CurrentRun::Meta();
    if (dungeon == nullptr || meta == nullptr)
    {
        return;
    }
    // A hero whose death has begun stays dead though something the killing blow set off (an
    // armour that heals as it breaks) gave health back before the monster left the board.
    if (dungeon->Hero != nullptr &&
        (dungeon->Hero->CurrentHp() == 0 || dungeon->Hero->IsDeathProcessed()))
    {
        engine::Log::Warning(HERO_DEAD_MESSAGE);
        return;
    }
    // Nothing of this processor may be touched once it has asked to leave the pipeline: outside
    // a hand-out that drops the pipeline's hold on it at once.
    if (DungeonUtil::IsCurrentDungeonCompleted() && EndDungeon(*dungeon, *meta))
    {
        return;
    }
    StoreElapsedTicks(*meta);
}

bool DungeonEndProcessor::EndDungeon(DungeonState& dungeonState, GameState& gameState)
{
    DungeonState* dungeon = &dungeonState;
    GameState* meta = &gameState;
    // The flag alone guarantees one ending, so it is set before anything else can run.
    _finishedProcessing = true;
    ProcessorPipeline::Instance().RemoveProcessor(this);
    BeltUtil::HideCompanionBelt();
    SubDungeon* subDungeon = meta->CurrentDungeon();
    Effect::NotifyDungeonComplete(subDungeon);
    if (!meta->IsVictory)
    {
        meta->UpdateGems(Numbers::Gems::GemsForDungeonCompletion());
    }
    meta->DungeonsCompleted += 1;
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(
        std::make_shared<GrantVictoryGemsTask>(dungeon->Board.get(), dungeon->Belt.get()));
    const int journeyLength = meta->CurrentJourney != nullptr
                                  ? static_cast<int>(meta->CurrentJourney->Dungeons.size())
                                  : 0;
    const bool isJourneyOver = meta->DungeonsCompleted == journeyLength;
    if (isJourneyOver)
    {
        // The dungeon state goes below, before a queued clearing could reach its belt, and the
        // victory sequence starts at once: the belt is put away now. The gems have already
        // taken their count of it.
        ClearBeltTask::Execute(dungeon->Belt.get());
    }
    else
    {
        timeline.QueueAction(std::make_shared<ClearBeltTask>(dungeon->Belt.get()));
    }
    UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);

    if (isJourneyOver)
    {
        AutosaveManager::Stop();
        CurrentRun::Instance().SetDungeonState(nullptr);
        SaveProfileNow();
        CurrentRun::DeleteSave();
        CoroutineHandler::Instance().StartRoutine(Victory::Start());
        return true;
    }

    // The run moves on to the phase between dungeons before the steps below are queued: behind
    // the gems they usually wait, but on a channel that is idle by then they start at once, and
    // the panel's dismissal and the bar read the index and the shop of the phase ahead.
    DungeonHud::Get().DismissTileToolTip(false);
    MusicManager::Instance().SetStateDungeonVictory();
    LoopingSoundManager::Release();
    Analytics::LogDungeonComplete(meta->CurrentDungeonIndex);
    if (meta->CustomModifiers != nullptr && subDungeon != nullptr)
    {
        meta->CustomModifiers->AfterDungeonCompleted(*subDungeon, meta->CurrentDungeonIndex);
    }
    if (SubDungeon* cleared = meta->CurrentDungeon())
    {
        cleared->IsCompleted = true;
    }
    meta->CurrentDungeonIndex += 1;
    // Built after the index has moved on: the stock belongs to the dungeon ahead.
    meta->CurrentShopViewModel = ShopViewModel::CreateTileShop(0);
    TimerObject::Instance().Pause();
    StoreElapsedTicks(*meta);
    DungeonHud::Get().HideGameInfo();
    ExhaustedItemManager::Instance().Clear();
    ActiveHeroManager::Instance().UpdateActiveUnit(nullptr);

    timeline.QueueAction(std::make_shared<ActionTask>(
        []
        {
            CurrentRun::Instance().SetDungeonState(nullptr);
            SaveProfileNow();
            Sounds::PlaySound(Sounds::HERO_PORTRAIT_SLIDES_AWAY);
            DungeonHud::Get().DismissTopBar();
        }));
    timeline.QueueAction(std::make_shared<ShowDungeonCompleteTask>());
    auto hideBox = std::make_shared<Task>();
    hideBox->SetAction(
        [](Task& self)
        {
            NarratorStage::Get().HideBoardBox(true);
            self.NotifyCompletion();
        });
    timeline.QueueAction(hideBox);
    return false;
}

} // namespace game
