#pragma once

#include "engine/audio/AudioSystem.h"

#include <optional>
#include <string>
#include <vector>

namespace game::testing
{

// An audio system that knows only the listed event paths of the game's bank, each on a bus of
// its own, installed for the game while the probe lives. Whether a path was played is whether
// its bus sounds; every other path is silence. The looping sounds start and end empty.
class SoundProbe
{
public:
    explicit SoundProbe(std::vector<std::string> paths);
    ~SoundProbe();
    SoundProbe(const SoundProbe&) = delete;
    SoundProbe& operator=(const SoundProbe&) = delete;

    bool Sounded(const std::string& path) const;
    // The parameter of the instance registered with the looping sounds under the path; none
    // when no instance is registered there.
    std::optional<float> RegisteredParameter(const std::string& path,
                                             const std::string& parameter) const;
    engine::AudioSystem& Audio() { return _audio; }

private:
    std::vector<std::string> _paths;
    engine::AudioSystem _audio;
};

} // namespace game::testing
