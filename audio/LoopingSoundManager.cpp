#include "audio/LoopingSoundManager.h"

#include "audio/AudioHost.h"
#include "engine/audio/AudioSystem.h"

namespace game
{
namespace
{

void StopAndRelease(engine::EventInstance instance)
{
    engine::AudioSystem& audio = AudioHost::Get();
    audio.Stop(instance, engine::StopMode::Immediate);
    audio.Release(instance);
}

} // namespace

LoopingSoundManager& LoopingSoundManager::Instance()
{
    if (!_instance)
    {
        _instance = std::make_unique<LoopingSoundManager>();
    }
    return *_instance;
}

void LoopingSoundManager::AddSound(const std::string& key, engine::EventInstance instance)
{
    auto& map = Instance()._loopingSoundMap;
    const auto it = map.find(key);
    if (it != map.end())
    {
        StopAndRelease(it->second);
        it->second = instance;
        return;
    }
    map.emplace(key, instance);
}

void LoopingSoundManager::Release()
{
    if (_instance)
    {
        for (const auto& [key, instance] : _instance->_loopingSoundMap)
        {
            StopAndRelease(instance);
        }
    }
    _instance.reset();
}

engine::EventInstance LoopingSoundManager::Registered(const std::string& key) const
{
    const auto it = _loopingSoundMap.find(key);
    return it != _loopingSoundMap.end() ? it->second : engine::EventInstance{};
}

} // namespace game
