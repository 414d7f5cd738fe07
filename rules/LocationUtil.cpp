#include "rules/LocationUtil.h"

#include "audio/Sounds.h"
#include "core/DebounceHelper.h"
#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "presenters/DungeonHud.h"
#include "presenters/JourneyMapScreen.h"
#include "presenters/NarratorStage.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/DungeonUtil.h"
#include "tasks/ShowNextMapDestinationTask.h"

#include <memory>

namespace game
{
namespace
{

void Depart()
{
    JourneyMapScreen::Get().Dismiss();
    DungeonUtil::BeginTasks();
    // The hero selection left the camera on the narrator's coat: the dungeon is played from the
    // home view, so the camera goes back there as the board comes in.
    NarratorStage::Get().ResetCameraView();
}

} // namespace

void LocationUtil::ContinueToNextLocation()
{
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        return;
    }
    if (meta->GameMode != nullptr && meta->GameMode->Id == GameModeZozedirudu::ID)
    {
        StartShowMap();
        return;
    }
    // A campaign travels on the campaign map; the dungeon's start chain queues behind it.
    Timeline::Instance().QueueAction(std::make_shared<ShowNextMapDestinationTask>());
    DungeonUtil::BeginTasks();
}

void LocationUtil::StartShowMap()
{
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr || meta->CurrentJourney == nullptr)
    {
        return;
    }
    DungeonHud::Get().HideSettingsBar();
    Sounds::PlaySound(Sounds::MAP_SLIDE);
    JourneyMapScreen::Get().Show(*meta->CurrentJourney, meta->CurrentDungeonIndex,
                                 [] { DebounceHelper::Dedupe(DEPARTURE_KEY, &Depart); });
}

engine::Routine LocationUtil::ShowMap()
{
    StartShowMap();
    co_return;
}

int LocationUtil::CampaignLevel(HeroClass heroClass)
{
    const auto& save = Storage::Instance().ActiveSave;
    if (save == nullptr)
    {
        return 0;
    }
    const auto found = save->CampaignLevelLookUp.find(heroClass);
    return found != save->CampaignLevelLookUp.end() ? found->second : 0;
}

bool LocationUtil::IsCampaignLocationOpen(HeroClass heroClass, int location)
{
    return location >= 1 && location <= CampaignLevel(heroClass) + 1;
}

void LocationUtil::RecordCampaignVictory(const GameState& meta)
{
    const auto& save = Storage::Instance().ActiveSave;
    if (save == nullptr || meta.GameMode == nullptr || meta.GameMode->Id != GameModeCampaign::ID ||
        meta.Hero == nullptr)
    {
        return;
    }
    const HeroClass heroClass = meta.Hero->HeroClass;
    const int level = CampaignLevel(heroClass);
    if (meta.CampaignLocation != level + 1)
    {
        return;
    }
    save->CampaignLevelLookUp[heroClass] = level + 1;
    save->Save(false);
}

} // namespace game
