#include "rules/LocationUtil.h"

#include "audio/Sounds.h"
#include "core/DebounceHelper.h"
#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "presenters/DungeonHud.h"
#include "presenters/JourneyMapScreen.h"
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
    // TODO: the camera moves back to its dungeon place over half a second once the camera tweens
    // are reachable from the rules.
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

} // namespace game
