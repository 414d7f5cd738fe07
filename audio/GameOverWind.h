#pragma once

#include "engine/audio/AudioTypes.h"

#include <memory>

namespace game
{

// The wind of the defeat screen, one loop for the process.
class GameOverWind
{
public:
    static GameOverWind& Instance();
    // Holds and starts a new wind loop, registered with the looping-sound manager.
    static void Start();
    // Lets the wind fade out.
    static void Stop();

    engine::EventInstance Sound() const { return _sound; }

private:
    static inline std::unique_ptr<GameOverWind> _instance;

    engine::EventInstance _sound;
};

} // namespace game
