#pragma once

#include "engine/audio/AudioTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine
{

struct BankDefinition;

// Our event-based audio middleware. Banks, registered as definitions and loaded by name,
// hold events and snapshots by path ("event:/...", "snapshot:/..."), buses ("bus:/...") and
// volume groups ("vca:/..."). An event plays as a fire-and-forget one-shot or as an instance
// that its owner starts, stops, releases and steers with named parameters and a volume. A
// software mixer renders every playing instance into interleaved stereo floats, either for an
// audio device (which pulls from its own thread) or, without one, for nobody: Update then
// advances the mix by the frame's time, so instances end, meters move and tests stay
// deterministic.
//
// An unknown path is silence, never an error: creating it yields the zero handle, and every
// call with a zero, stale or freed handle does nothing. A released instance lives on until it
// stops, then it is freed. Every call except Render belongs to the main thread (the
// preloading workers are the system's own).
class AudioSystem
{
public:
    static constexpr int DEFAULT_SAMPLE_RATE = 48000;
    static constexpr int CHANNELS = 2;
    // Past this many live instances the oldest released one is dropped to make room.
    static constexpr std::size_t MAX_INSTANCES = 256;
    static constexpr const char* MASTER_BUS = "bus:/";

    struct Options
    {
        int sampleRate = DEFAULT_SAMPLE_RATE;
        // Seeds the draws of trigger chances; none takes an unseeded generator.
        std::optional<std::int32_t> seed;
    };

    AudioSystem();
    explicit AudioSystem(Options options);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Opens the default output device, which from then on pulls the mix. False, with the
    // reason, when there is none; the system then goes on without a device.
    bool OpenDevice(std::string& error);
    void CloseDevice();
    bool HasDevice() const;
    int SampleRate() const;

    // Mixes the next frames (out.size() / CHANNELS of them) into out. Called by the device's
    // thread, or by Update and tests when there is no device.
    void Render(std::span<float> out);
    // Once per frame on the main thread: without a device, mixes realSeconds of sound; then
    // frees the released instances that have stopped.
    void Update(double realSeconds);

    // Makes a bank loadable under its name; a later source of the same name replaces it.
    void AddBankSource(BankDefinition bank);
    // Loads the named bank's buses, volume groups and events; with preloadSamples a worker
    // thread renders every sound ahead of its first play (a start that comes first renders
    // its own sound, or waits for the worker's render of it) rather than when first played. False,
    // with a warning, for a bank that has no source. Loading a loaded bank again does nothing.
    bool LoadBank(const std::string& name, bool preloadSamples);
    bool IsBankLoaded(const std::string& name) const;
    bool HasEvent(const std::string& path) const;

    // Creates, starts and releases an instance in one go.
    void PlayOneShot(const std::string& path);
    // A new instance of the event, not yet started; the zero handle for an unknown path.
    EventInstance CreateInstance(const std::string& path);
    // Starts the instance, or starts it again from the beginning when it is playing.
    void Start(EventInstance instance);
    void Stop(EventInstance instance, StopMode mode);
    // The instance is freed once it has stopped (at once when it is not playing).
    void Release(EventInstance instance);
    // Whether the handle still reaches an instance.
    bool IsValid(EventInstance instance) const;
    PlaybackState GetPlaybackState(EventInstance instance) const;
    void SetParameter(EventInstance instance, const std::string& name, float value);
    std::optional<float> GetParameter(EventInstance instance, const std::string& name) const;
    // A gain factor, 0 for silence and 1 as written.
    void SetVolume(EventInstance instance, float volume);
    float GetVolume(EventInstance instance) const;
    // The loudest sample of the instance's own output (after its volume and fade, before any
    // bus) during the last mixed block; 0 when it is not sounding.
    float GetOutputPeak(EventInstance instance) const;
    std::size_t InstanceCount() const;

    // False for an unknown volume group.
    bool SetVcaVolume(const std::string& path, float volume);
    std::optional<float> GetVcaVolume(const std::string& path) const;
    // Whether any instance on the bus or on a bus under it is sounding.
    bool IsBusPlaying(const std::string& path) const;
    // The gain the mix gives the bus now: its volume groups and the playing snapshots, down
    // from the master bus.
    std::optional<float> GetBusGain(const std::string& path) const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace engine
