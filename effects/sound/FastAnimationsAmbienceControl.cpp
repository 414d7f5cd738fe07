#include "effects/sound/FastAnimationsAmbienceControl.h"

#include "audio/AmbienceLoop.h"
#include "audio/AudioSettings.h"
#include "audio/Sounds.h"
#include "model/CurrentRun.h"

namespace game
{

FastAnimationsAmbienceControl::FastAnimationsAmbienceControl()
{
    OnGameResumeAction = [this] { StartSnapshot(); };
    OnDungeonCompletedAction = [this](SubDungeon*) { StopSnapshot(); };
    OnPlayerDeathAction = [this] { StopSnapshot(); };
    OnSceneNavigationAction = [this] { StopSnapshot(); };
}

void FastAnimationsAmbienceControl::OnFastAnimationToggled(bool value)
{
    if (value)
    {
        StartSnapshot();
    }
    else
    {
        StopSnapshot();
    }
}

void FastAnimationsAmbienceControl::OnDungeonStarted()
{
    StartSnapshot();
}

void FastAnimationsAmbienceControl::StartSnapshot()
{
    if (AudioSettings::Current().animationSpeed < FAST_ANIMATION_SPEED)
    {
        return;
    }
    AmbienceLoop::Start(_fastAnimationSnapshot, Sounds::SETTINGS_FASTER_ANIMATIONS_SNAPSHOT);
}

void FastAnimationsAmbienceControl::StopSnapshot()
{
    AmbienceLoop::Stop(_fastAnimationSnapshot);
}

void InstallFastAnimationsAmbience()
{
    CurrentRun::SetFastAnimationsAmbienceFactory(
        [] { return std::make_shared<FastAnimationsAmbienceControl>(); });
}

} // namespace game
