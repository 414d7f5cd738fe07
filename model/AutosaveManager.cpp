#include "model/AutosaveManager.h"

#include "core/CoroutineHandler.h"
#include "core/EngineHost.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/RunSave.h"
#include "model/RunSaveTimer.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

bool IsBattleOn()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr;
}

} // namespace

AutosaveManager::AutosaveManager() = default;

AutosaveManager::~AutosaveManager()
{
    _isRunning = false;
    if (_thread.joinable())
    {
        _thread.request_stop();
        _thread.join();
    }
}

void AutosaveManager::Start()
{
    const std::shared_ptr<SaveData>& profile = Storage::Instance().ActiveSave;
    if (profile == nullptr)
    {
        return;
    }
    Start(Settings{profile->IsAutoSaveEnabled, profile->AutoSaveFrequencyInSeconds});
}

void AutosaveManager::Start(const Settings& settings)
{
    if (!settings.isEnabled)
    {
        return;
    }
    if (!EngineHost::IsInstalled())
    {
        engine::Log::Warning("The autosave needs the engine's main thread and does not run");
        return;
    }
    AutosaveManager& self = Instance();
    self._isRunning = true;
    self._isBattleOn = IsBattleOn();
    if (!self._publisher.IsRunning())
    {
        self._publisher = CoroutineHandler::Instance().StartRoutine(PublishBattleState());
    }
    if (!self._thread.joinable())
    {
        engine::MainThreadQueue& queue = EngineHost::Get().GetMainThreadQueue();
        self._thread = std::jthread([&self, frequency = settings.frequencySeconds, &queue,
                                     timer = RunSaveTimer::Current()](std::stop_token stop)
                                    { self.DoWork(stop, frequency, queue, timer); });
    }
}

void AutosaveManager::Stop()
{
    if (!HasInstance())
    {
        return;
    }
    AutosaveManager& self = Instance();
    self._isRunning = false;
    if (self._publisher.IsRunning())
    {
        self._publisher.Stop();
    }
    self._publisher = {};
    if (self._thread.joinable())
    {
        // The thread waits on nothing but its timer, which the stop wakes.
        self._thread.request_stop();
        self._thread.join();
    }
    self._thread = {};
}

bool AutosaveManager::IsRunning()
{
    return HasInstance() && Instance()._isRunning;
}

bool AutosaveManager::HasThread()
{
    return HasInstance() && Instance()._thread.joinable();
}

void AutosaveManager::DoWork(std::stop_token stop, int frequencySeconds,
                             engine::MainThreadQueue& queue, std::shared_ptr<RunSaveTimer> timer)
{
    if (frequencySeconds <= 0)
    {
        return;
    }
    const auto interval = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::seconds(frequencySeconds));
    while (_isRunning)
    {
        if (!timer->Sleep(interval, stop))
        {
            engine::Log::Warning(std::string(INTERRUPTED_MESSAGE) +
                                 "stopped while waiting for the next save");
            return;
        }
        while (_isBattleOn)
        {
            if (!timer->Sleep(BATTLE_CHECK_INTERVAL, stop))
            {
                return;
            }
        }
        RunSave::AsyncSave(RunSave::Occasion::Autosave, queue, timer);
    }
}

engine::Routine AutosaveManager::PublishBattleState()
{
    for (;;)
    {
        Instance()._isBattleOn = IsBattleOn();
        co_await engine::NextFrame{};
    }
}

} // namespace game
