#pragma once

#include "engine/audio/MusicRecipe.h"
#include "engine/audio/SampleBuffer.h"
#include "engine/audio/Voice.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

// The rendered instruments of one music recipe, made once when its event is first played and
// shared by every instance of it.
struct PreparedMusic
{
    using Samples = std::shared_ptr<const SampleBuffer>;

    const MusicRecipe* recipe = nullptr;
    std::vector<Samples> layerInstruments;
    std::vector<Samples> endingInstruments;

    static PreparedMusic Prepare(const MusicRecipe& recipe, int sampleRate);
};

// Plays a music recipe as it is written, step by step: each layer's pattern repeats and the
// layer fades with its gates, and a set ending parameter closes the piece with its phrase.
class MusicVoice final : public Voice
{
public:
    // parameterIndex maps a parameter name of the recipe to its index among the instance's
    // parameter values.
    MusicVoice(const PreparedMusic& music, int sampleRate,
               const std::function<int(const std::string&)>& parameterIndex);

    bool Render(std::span<float> out, std::span<const float> parameters) override;

private:
    struct Gate
    {
        int parameter = -1;
        bool isSet = true;
    };

    struct Note
    {
        const SampleBuffer* samples = nullptr;
        double position = 0.0;
        double rate = 1.0;
        float gain = 0.0f;
        // Index of the owning layer; negative for the ending phrase.
        int layer = -1;
        double holdSamples = 0.0;
        float release = 1.0f;
        bool isActive = false;
    };

    static constexpr std::size_t MAX_NOTES = 48;

    void Step(std::span<const float> parameters);
    void Trigger(const MusicLayer& layer, const SampleBuffer& samples, int step, int owner);
    void UpdateLayerGains(std::span<const float> parameters, std::size_t frames);
    void RenderNotes(std::span<float> out);
    bool HasActiveNotes() const;

    PreparedMusic _music;
    std::vector<std::vector<Gate>> _layerGates;
    std::vector<int> _endingParameters;
    std::vector<float> _layerGains;
    std::array<Note, MAX_NOTES> _notes{};
    double _samplesPerStep = 1.0;
    double _stepClock = 0.0;
    float _fadePerSample = 1.0f;
    float _releasePerSample = 1.0f;
    long _step = 0;
    int _ending = -1;
    int _endingStep = 0;
    bool _isFinished = false;
};

} // namespace engine
