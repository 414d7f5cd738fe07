#pragma once

#include "engine/audio/AudioTypes.h"

#include <memory>
#include <string>

namespace game
{

namespace detail
{
// Stops the held instance at once, releases it, then holds and starts a new looping instance
// of the path.
void RestartSingletonSound(engine::EventInstance& sound, const std::string& path);
void StopSingletonSound(engine::EventInstance sound);
} // namespace detail

// A loop or snapshot that exists once per kind: T (the subclass itself) names its path, and
// the one instance of T, made on first use, holds the playing handle. Starting again restarts
// the sound; stopping lets it fade out and keeps the handle. The instances live for the
// process.
template <class T> class SoundSingleton
{
public:
    virtual ~SoundSingleton() = default;

    static T& Instance()
    {
        if (!_instance)
        {
            _instance = std::make_unique<T>();
        }
        return *_instance;
    }

    static void Start()
    {
        T& self = Instance();
        detail::RestartSingletonSound(self._sound, self.GetSoundName());
    }

    static void Stop() { detail::StopSingletonSound(Instance()._sound); }

    // The path to play; none here.
    virtual std::string GetSoundName() const { return {}; }
    engine::EventInstance Sound() const { return _sound; }

protected:
    engine::EventInstance _sound;

private:
    static inline std::unique_ptr<T> _instance;
};

} // namespace game
