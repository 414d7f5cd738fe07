#pragma once

#include "engine/audio/AudioSystem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{
class SaveData;
}

namespace game::testing
{

// A fresh silent audio system with the game's banks loaded, installed for the game while the
// scope lives; the looping sounds and the music manager start and end empty.
class AudioScope
{
public:
    AudioScope();
    ~AudioScope();
    AudioScope(const AudioScope&) = delete;
    AudioScope& operator=(const AudioScope&) = delete;

    engine::AudioSystem& Audio() { return *_audio; }
    // Mixes the time as the frame loop would, frame by frame.
    void Mix(double seconds, double frameSeconds = 1.0 / 60.0);
    // Mixes the time and hands back the loudest output sample.
    float LoudestOutput(double seconds);
    std::optional<float> Parameter(engine::EventInstance instance, const std::string& name)
    {
        return _audio->GetParameter(instance, name);
    }
    engine::PlaybackState State(engine::EventInstance instance)
    {
        return _audio->GetPlaybackState(instance);
    }

private:
    std::unique_ptr<engine::AudioSystem> _audio;
};

// A profile in use while the scope lives (none when made without one); the one before comes
// back afterwards.
class ProfileScope
{
public:
    explicit ProfileScope(std::shared_ptr<SaveData> save);
    ~ProfileScope();
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

    static std::shared_ptr<SaveData> Profile(float animationSpeed, bool isChatty);

private:
    std::shared_ptr<SaveData> _previous;
};

} // namespace game::testing
