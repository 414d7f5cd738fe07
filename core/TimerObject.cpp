#include "core/TimerObject.h"

#include "core/EngineHost.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace game
{
namespace
{

// Carries the stopwatch on a scene object, so it goes with the game scene and hears the
// application being paused.
class TimerBehaviour final : public engine::Component
{
public:
    TimerObject timer;

protected:
    void OnApplicationPause(bool paused) override { timer.OnApplicationPause(paused); }
};

engine::Handle<TimerBehaviour> liveTimer;

} // namespace

TimerObject& TimerObject::Instance()
{
    if (TimerBehaviour* live = liveTimer.Get(); live != nullptr && !live->IsBeingDestroyed())
    {
        return live->timer;
    }
    engine::SceneObject& object = EngineHost::Get().Scenes().CreateObject("TimerObject");
    TimerBehaviour& behaviour = object.AddComponent<TimerBehaviour>();
    liveTimer = engine::Handle<TimerBehaviour>(behaviour);
    return behaviour.timer;
}

TimerObject& TimerObject::CreateTimer(std::int64_t startingTicks)
{
    _stopwatch.Reset();
    _startingTime = startingTicks;
    return *this;
}

TimerObject& TimerObject::Start()
{
    _stopwatch.Start();
    return *this;
}

TimerObject& TimerObject::Pause()
{
    _stopwatch.Stop();
    return *this;
}

void TimerObject::OnApplicationPause(bool paused)
{
    if (paused)
    {
        _stopwatch.Stop();
    }
    else
    {
        _stopwatch.Start();
    }
}

} // namespace game
