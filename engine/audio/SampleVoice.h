#pragma once

#include "engine/audio/SampleBuffer.h"
#include "engine/audio/Voice.h"

#include <memory>

namespace engine
{

// Plays rendered samples once or in a loop, optionally bent in pitch by a parameter (in
// semitones per unit of its value). A loop with an end parameter plays out to its end once
// that parameter is set.
class SampleVoice final : public Voice
{
public:
    struct Controls
    {
        bool loops = false;
        // Indices into the instance's parameter values; negative for none.
        int pitchParameter = -1;
        float semitonesPerUnit = 1.0f;
        int loopEndParameter = -1;
    };

    SampleVoice(std::shared_ptr<const SampleBuffer> samples, Controls controls);

    bool Render(std::span<float> out, std::span<const float> parameters) override;
    bool Rewind() override
    {
        _position = 0.0;
        return true;
    }

private:
    std::shared_ptr<const SampleBuffer> _samples;
    Controls _controls;
    double _position = 0.0;
};

} // namespace engine
