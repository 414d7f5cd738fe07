#include "model/AutosaveManager.h"

#include "core/CoroutineHandler.h"
#include "core/EngineHost.h"
#include "engine/Log.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/RunSave.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"

#include <memory>
#include <string>

namespace game
{
namespace
{

bool IsBattleOn()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr;
}

double Seconds(std::chrono::milliseconds duration)
{
    return std::chrono::duration<double>(duration).count();
}

} // namespace

AutosaveManager::~AutosaveManager()
{
    _loop.Stop();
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
        engine::Log::Warning("The autosave needs the engine's frames and does not run");
        return;
    }
    AutosaveManager& self = Instance();
    self._isRunning = true;
    if (HasLoop())
    {
        return;
    }
    if (settings.frequencySeconds <= 0)
    {
        self._hasIdleLoop = true;
        return;
    }
    self._loop = CoroutineHandler::Instance().StartRoutine(Loop(settings.frequencySeconds));
}

void AutosaveManager::Stop()
{
    if (!HasInstance())
    {
        return;
    }
    AutosaveManager& self = Instance();
    self._isRunning = false;
    self._hasIdleLoop = false;
    if (self._loop.IsRunning())
    {
        if (self._wait == Wait::Interval)
        {
            engine::Log::Warning(std::string(INTERRUPTED_MESSAGE) +
                                 "stopped while waiting for the next save");
        }
        self._loop.Stop();
    }
    self._loop = {};
    self._wait = Wait::None;
}

bool AutosaveManager::IsRunning()
{
    return HasInstance() && Instance()._isRunning;
}

bool AutosaveManager::HasLoop()
{
    return HasInstance() && (Instance()._loop.IsRunning() || Instance()._hasIdleLoop);
}

engine::Routine AutosaveManager::Loop(int frequencySeconds)
{
    while (Instance()._isRunning)
    {
        Instance()._wait = Wait::Interval;
        co_await engine::WaitRealSeconds(frequencySeconds);
        Instance()._wait = Wait::Battle;
        while (IsBattleOn())
        {
            co_await engine::WaitRealSeconds(Seconds(BATTLE_CHECK_INTERVAL));
        }
        Instance()._wait = Wait::None;
        RunSave::AsyncSave(RunSave::Occasion::Autosave);
    }
}

} // namespace game
