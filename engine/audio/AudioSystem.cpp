/*
 * Plays sounds, music and snapshots by path, and mixes them in software into interleaved stereo
 * floats. LoadBank turns a bank definition into buses, volume groups and events; CreateInstance,
 * Start, Stop and Release then move an instance through its playback states under one mutex.
 * Render takes the same mutex and mixes block by block: snapshots and bus gains first, then the
 * voices that use those gains. Rendering an event's samples or music is the slow step, so it runs
 * outside the mutex, exactly once per event. Instances that end are only marked as stopped by the
 * mixer; Update, on the main thread, frees them and their voices later.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/audio/BankDefinition.h"
#include "engine/audio/MusicVoice.h"
#include "engine/audio/SampleBuffer.h"
#include "engine/audio/SampleVoice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <stop_token>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace engine
{
namespace
{

// The mixer works in blocks of this many frames, so gains change smoothly within a device's
// buffer and its scratch memory is fixed.
constexpr std::size_t BLOCK_FRAMES = 256;
// Without a device, Update mixes in pieces of this many frames.
constexpr std::size_t UPDATE_FRAMES = 1024;

// Ids are unique across every audio system of the process, so a handle kept from one system
// can never reach an instance of another.
std::atomic<std::uint64_t> nextInstanceId{1};

// Starting is left out on purpose: MixInstance first turns it into Playing or Stopped, and
// IsBusPlaying handles it separately because a silent start must not count.
bool IsSounding(PlaybackState state)
{
    return state == PlaybackState::Playing || state == PlaybackState::Sustaining ||
           state == PlaybackState::Stopping;
}

} // namespace

struct AudioSystem::State
{
    // A node of the bus tree. Parent and vcas hold indexes into the State's vectors rather than
    // pointers, so they stay good when those vectors grow; this relies on buses and vcas never
    // being removed or reordered.
    struct Bus
    {
        std::string path;
        int parent = -1;
        std::vector<int> vcas;
        // The gain of the current block, from the master bus down.
        float gain = 1.0f;
        // The product of the active snapshots' blended levels, reset to 1 at the start of each
        // block and built up again by MixSnapshots.
        float snapshotFactor = 1.0f;
    };

    struct Vca
    {
        std::string path;
        float volume = 1.0f;
    };

    // One event or snapshot of a loaded bank. The once_flag makes it impossible to copy or move,
    // so it is held through a unique_ptr, which also keeps its address fixed for the instances and
    // preloading workers that point at it.
    struct LoadedEvent
    {
        EventDefinition definition;
        int bus = 0;
        // (bus index, level) for a snapshot.
        std::vector<std::pair<int, float>> snapshotLevels;
        // Rendered once, by the preloading worker or by the first start, whichever comes
        // first (the other waits for it); read only after that.
        std::once_flag prepared;
        // Stays null for music and snapshots, and until Prepare has run; the voices of an event
        // are all given this one buffer.
        std::shared_ptr<const SampleBuffer> samples;
        std::unique_ptr<PreparedMusic> music;

        bool IsSnapshot() const
        {
            return std::holds_alternative<SnapshotRecipe>(definition.content);
        }
    };

    // One playable copy of an event, with its own parameters, volume and fade. The main thread and
    // the mixing thread both change it, so access goes through the State's mutex.
    struct Instance
    {
        std::uint64_t id = 0;
        LoadedEvent* event = nullptr;
        std::unique_ptr<Voice> voice;
        // Runs parallel to parameterValues: a name and its value share an index. Voices are handed
        // these indexes when they are made, so entries may be added but never removed or
        // reordered.
        std::vector<std::string> parameterNames;
        std::vector<float> parameterValues;
        PlaybackState state = PlaybackState::Stopped;
        bool isReleased = false;
        // The start lost its trigger draw: the instance stops at its first block, silent.
        bool isSilentStart = false;
        float volume = 1.0f;
        // The stop fade, 1 until a stop that allows fading brings it down to 0.
        float fade = 1.0f;
        // Set by Stop and used only while the state is Stopping; the mixer subtracts it once per
        // frame.
        float fadePerSample = 0.0f;
        // The gains reached at the end of the last block, where the next block's ramps begin.
        float appliedLevel = 0.0f;
        float appliedBusGain = 0.0f;
        // The largest absolute sample after volume and fade, gathered over one whole Mix call,
        // which may span several blocks.
        float peak = 0.0f;
        // How far a snapshot is blended in.
        float intensity = 0.0f;

        // Finds the parameter's index, adding it with the value 0 when it is new. Because this can
        // grow both vectors, code that only wants to look, such as GetParameter, must search the
        // names itself.
        int ParameterIndex(const std::string& name)
        {
            const auto it = std::find(parameterNames.begin(), parameterNames.end(), name);
            if (it != parameterNames.end())
            {
                return static_cast<int>(it - parameterNames.begin());
            }
            parameterNames.push_back(name);
            parameterValues.push_back(0.0f);
            return static_cast<int>(parameterNames.size() - 1);
        }
    };

    // The master bus has to be entry 0 before any bank loads, since an unknown parent or event bus
    // falls back to index 0. A given seed makes the trigger draws repeatable from run to run.
    explicit State(Options o) : options(o), random(o.seed ? Random(*o.seed) : Random::Unseeded())
    {
        buses.push_back(Bus{MASTER_BUS, -1, {}, 1.0f, 1.0f});
        busIndex.emplace(MASTER_BUS, 0);
    }

    // Null for a zero, stale or freed handle; a released instance that stopped counts as freed.
    Instance* Find(EventInstance handle)
    {
        const auto it = instances.find(handle.id);
        if (it == instances.end())
        {
            return nullptr;
        }
        Instance& instance = *it->second;
        if (instance.isReleased && instance.state == PlaybackState::Stopped)
        {
            return nullptr;
        }
        return &instance;
    }
    const Instance* Find(EventInstance handle) const
    {
        return const_cast<State*>(this)->Find(handle);
    }

    int BusIndexOf(const std::string& path) const
    {
        const auto it = busIndex.find(path);
        return it != busIndex.end() ? it->second : -1;
    }

    // Merges a bank's buses and volume groups into those already loaded. A path that exists keeps
    // its first definition, together with its parent or its list of buses, and the later one is
    // skipped.
    void AddBuses(const BankDefinition& bank)
    {
        for (const BusDefinition& definition : bank.buses)
        {
            if (busIndex.contains(definition.path))
            {
                continue;
            }
            // An unknown parent gives -1, which max turns into 0, the master bus. The parent is
            // looked up before the new bus is added, so its index is always the smaller one;
            // MixSnapshots depends on that order. A bank must therefore list a parent ahead of its
            // children for the link to be made.
            const int parent = std::max(0, BusIndexOf(definition.parent));
            busIndex.emplace(definition.path, static_cast<int>(buses.size()));
            buses.push_back(Bus{definition.path, parent, {}, 1.0f, 1.0f});
        }
        for (const VcaDefinition& definition : bank.vcas)
        {
            if (std::any_of(vcas.begin(), vcas.end(),
                            [&](const Vca& v) { return v.path == definition.path; }))
            {
                continue;
            }
            const int index = static_cast<int>(vcas.size());
            vcas.push_back(Vca{definition.path, 1.0f});
            for (const std::string& bus : definition.buses)
            {
                // Names of unknown buses are passed over. A bus may belong to several volume
                // groups, and their volumes then multiply in OwnGain.
                const int b = BusIndexOf(bus);
                if (b >= 0)
                {
                    buses[static_cast<std::size_t>(b)].vcas.push_back(index);
                }
            }
        }
    }

    // Adds the bank's events and returns only the new ones, which are what a preloading worker has
    // to render. AddBuses must have run first, because bus names are resolved to indexes here,
    // once.
    std::vector<LoadedEvent*> AddEvents(const BankDefinition& bank)
    {
        std::vector<LoadedEvent*> added;
        for (const EventDefinition& definition : bank.events)
        {
            if (events.contains(definition.path))
            {
                continue;
            }
            auto event = std::make_unique<LoadedEvent>();
            // The definition is copied, so replacing the bank's source later does not touch events
            // that are already loaded.
            event->definition = definition;
            event->bus = std::max(0, BusIndexOf(definition.bus));
            if (const auto* snapshot = std::get_if<SnapshotRecipe>(&definition.content))
            {
                for (const SnapshotRecipe::BusLevel& level : snapshot->levels)
                {
                    const int b = BusIndexOf(level.bus);
                    if (b >= 0)
                    {
                        event->snapshotLevels.emplace_back(b, level.level);
                    }
                }
            }
            added.push_back(event.get());
            events.emplace(definition.path, std::move(event));
        }
        return added;
    }

    // Renders what the event needs before it can sound, once. Outside the lock: the mixer
    // never reads these fields, and the definition does not change after loading.
    void Prepare(LoadedEvent& event) const
    {
        // A second caller blocks here until the first has finished, and then sees the finished
        // fields. If rendering throws, the flag stays unset and the next caller tries again.
        // Snapshots pass through with nothing to render.
        std::call_once(
            event.prepared,
            [&]
            {
                if (const auto* sound = std::get_if<SoundRecipe>(&event.definition.content))
                {
                    event.samples = std::make_shared<const SampleBuffer>(
                        Synthesiser::Render(*sound, options.sampleRate));
                }
                else if (const auto* music = std::get_if<MusicRecipe>(&event.definition.content))
                {
                    event.music = std::make_unique<PreparedMusic>(
                        PreparedMusic::Prepare(*music, options.sampleRate));
                }
            });
    }

    // Builds the voice for a sound or a piece of music, and gives null for a snapshot, which has
    // no signal of its own. Prepare must have finished for the event, and the caller holds the
    // mutex because looking up parameters may add them to the instance.
    std::unique_ptr<Voice> MakeVoice(Instance& instance) const
    {
        LoadedEvent& event = *instance.event;
        const EventDefinition& definition = event.definition;
        if (const auto* sound = std::get_if<SoundRecipe>(&definition.content))
        {
            SampleVoice::Controls controls;
            controls.loops = sound->loopSeconds > 0.0f;
            controls.semitonesPerUnit = definition.semitonesPerUnit;
            if (!definition.pitchParameter.empty())
            {
                // Registers the name if the instance does not have it yet, so the voice gets a
                // valid index even when the event lists no default; the parameter then reads 0
                // until it is set.
                controls.pitchParameter = instance.ParameterIndex(definition.pitchParameter);
            }
            if (!definition.loopEndParameter.empty())
            {
                controls.loopEndParameter = instance.ParameterIndex(definition.loopEndParameter);
            }
            return std::make_unique<SampleVoice>(event.samples, controls);
        }
        if (event.music)
        {
            return std::make_unique<MusicVoice>(*event.music, options.sampleRate,
                                                [&](const std::string& name)
                                                { return instance.ParameterIndex(name); });
        }
        return nullptr;
    }

    // Walks up the parents until the ancestor turns up or the walk passes the master bus, whose
    // parent is -1. A bus counts as being under itself.
    bool IsUnder(int bus, int ancestor) const
    {
        for (int b = bus; b >= 0; b = buses[static_cast<std::size_t>(b)].parent)
        {
            if (b == ancestor)
            {
                return true;
            }
        }
        return false;
    }

    // Moves the snapshots on by one block and works out every bus's gain for it.
    void MixSnapshots(std::size_t frames)
    {
        for (Bus& bus : buses)
        {
            // The factors are products, so they must start from 1 in each block; otherwise a
            // snapshot's effect would pile up from block to block.
            bus.snapshotFactor = 1.0f;
        }
        const double rate = static_cast<double>(options.sampleRate);
        for (auto& [id, owned] : instances)
        {
            Instance& instance = *owned;
            if (!instance.event->IsSnapshot() || instance.state == PlaybackState::Stopped)
            {
                continue;
            }
            const auto& recipe = std::get<SnapshotRecipe>(instance.event->definition.content);
            if (instance.state == PlaybackState::Starting)
            {
                instance.state = PlaybackState::Playing;
            }
            if (instance.state == PlaybackState::Stopping)
            {
                // The floor of 1e-4 seconds avoids a division by zero. At 48000 Hz it is 4.8
                // frames, so a fade time of 0 completes within a single 256-frame block.
                const double seconds = std::max(1e-4f, recipe.fadeOutSeconds);
                instance.intensity -=
                    static_cast<float>(static_cast<double>(frames) / (seconds * rate));
                if (instance.intensity <= 0.0f)
                {
                    instance.intensity = 0.0f;
                    instance.state = PlaybackState::Stopped;
                    // A snapshot that has just faded out adds no factor, so its buses are back at
                    // their own gain in this very block.
                    continue;
                }
            }
            else
            {
                const double seconds = std::max(1e-4f, recipe.fadeInSeconds);
                // With a fade-in of 0.5 s at 48000 Hz, a block of 256 frames adds 256 / 24000,
                // about 0.011. Start does not reset the intensity, so a snapshot started again
                // during its fade-out climbs from where it stands instead of jumping.
                instance.intensity = std::min(
                    1.0f, instance.intensity +
                              static_cast<float>(static_cast<double>(frames) / (seconds * rate)));
            }
            for (const auto& [bus, level] : instance.event->snapshotLevels)
            {
                // Blends from 1 towards the level: a level of 0.25 at intensity 0.5 gives 1 - 0.75
                // * 0.5 = 0.625. Several snapshots on one bus multiply, so the order in which the
                // map yields them hardly matters.
                buses[static_cast<std::size_t>(bus)].snapshotFactor *=
                    1.0f + (level - 1.0f) * instance.intensity;
            }
        }
        for (Bus& bus : buses)
        {
            // Parents are always listed before their children, so theirs is already worked out.
            bus.gain = OwnGain(bus) *
                       (bus.parent >= 0 ? buses[static_cast<std::size_t>(bus.parent)].gain : 1.0f);
        }
    }

    float OwnGain(const Bus& bus) const
    {
        float gain = bus.snapshotFactor;
        for (int vca : bus.vcas)
        {
            gain *= vcas[static_cast<std::size_t>(vca)].volume;
        }
        return gain;
    }

    // The bus's gain with the volume groups as they are now and the snapshots as of the last
    // mixed block.
    float CurrentGain(int bus) const
    {
        float gain = 1.0f;
        // Recomputes the chain instead of reading Bus::gain, which is only refreshed while mixing
        // and would miss a volume group changed since the last block.
        for (int b = bus; b >= 0; b = buses[static_cast<std::size_t>(b)].parent)
        {
            gain *= OwnGain(buses[static_cast<std::size_t>(b)]);
        }
        return gain;
    }

    // Renders one block of the instance's voice in mono and adds it to both channels of out.
    // Volume, stop fade and bus gain are ramped linearly from the values the last block ended on,
    // so a change does not click. MixSnapshots must have set the bus gains for this block, and
    // frames lies between 1 and BLOCK_FRAMES.
    void MixInstance(Instance& instance, std::span<float> out, std::size_t frames)
    {
        if (instance.state == PlaybackState::Starting)
        {
            // A start that lost its draw, or has no voice, ends here without a sample, so a
            // released one-shot of this kind is freed by a later Update like any other.
            instance.state = instance.isSilentStart || !instance.voice ? PlaybackState::Stopped
                                                                       : PlaybackState::Playing;
        }
        if (!IsSounding(instance.state) || !instance.voice)
        {
            return;
        }
        std::span<float> signal(mono.data(), frames);
        const bool isAlive = instance.voice->Render(signal, instance.parameterValues);

        float fadeEnd = instance.fade;
        if (instance.state == PlaybackState::Stopping)
        {
            // With a fade of 0.5 s at 48000 Hz, fadePerSample is 1/24000 and a full block lowers
            // the fade by about 0.0107, reaching 0 in the 94th block. The clamp stops the last,
            // partial step from going negative, which would flip the signal.
            fadeEnd =
                std::max(0.0f, instance.fade - instance.fadePerSample * static_cast<float>(frames));
        }
        const float levelEnd = instance.volume * fadeEnd;
        const float busEnd = buses[static_cast<std::size_t>(instance.event->bus)].gain;
        // Level and bus gain ramp separately because the peak is measured between the two, before
        // the bus has any effect.
        const float levelStep = (levelEnd - instance.appliedLevel) / static_cast<float>(frames);
        const float busStep = (busEnd - instance.appliedBusGain) / static_cast<float>(frames);
        float level = instance.appliedLevel;
        float busGain = instance.appliedBusGain;
        float peak = instance.peak;
        for (std::size_t i = 0; i < frames; ++i)
        {
            // Stepping before use puts the first frame one step past the old gain and the last
            // frame on the new one, so neighbouring blocks join without repeating a value.
            level += levelStep;
            busGain += busStep;
            const float own = signal[i] * level;
            peak = std::max(peak, std::fabs(own));
            const float mixed = own * busGain;
            out[2 * i] += mixed;
            out[2 * i + 1] += mixed;
        }
        instance.peak = peak;
        // Stores the exact targets rather than the summed level and busGain, so rounding errors do
        // not carry over into later blocks.
        instance.appliedLevel = levelEnd;
        instance.appliedBusGain = busEnd;
        instance.fade = fadeEnd;
        // The voice's last block has already been mixed above, so a sound that ends inside it is
        // heard to its end.
        if (!isAlive || (instance.state == PlaybackState::Stopping && fadeEnd <= 0.0f))
        {
            instance.state = PlaybackState::Stopped;
        }
    }

    // Fills out from nothing; the caller must hold the mutex. For 1000 frames it runs blocks of
    // 256, 256, 256 and 232.
    void Mix(std::span<float> out)
    {
        std::fill(out.begin(), out.end(), 0.0f);
        for (auto& [id, instance] : instances)
        {
            // Cleared once per call and not per block, so the peak covers the whole buffer, and an
            // instance that is not rendered reads 0.
            instance->peak = 0.0f;
        }
        const std::size_t frames = out.size() / CHANNELS;
        for (std::size_t done = 0; done < frames;)
        {
            const std::size_t block = std::min(BLOCK_FRAMES, frames - done);
            // Must come before the instances of the same block, which read the bus gains worked
            // out here.
            MixSnapshots(block);
            std::span<float> target = out.subspan(done * CHANNELS, block * CHANNELS);
            for (auto& [id, instance] : instances)
            {
                if (!instance->event->IsSnapshot())
                {
                    MixInstance(*instance, target, block);
                }
            }
            done += block;
        }
        for (float& sample : out)
        {
            // Limits only the final sum: instances may add up beyond 1 while mixing, and the
            // excess is cut off here.
            sample = std::clamp(sample, -1.0f, 1.0f);
        }
    }

    // Makes room for one more instance by dropping the oldest released one.
    bool MakeRoom()
    {
        // Stopped instances that Update has not freed yet also take up room.
        if (instances.size() < MAX_INSTANCES)
        {
            return true;
        }
        auto oldest = instances.end();
        for (auto it = instances.begin(); it != instances.end(); ++it)
        {
            // Ids only grow, so the smallest one is the oldest. The released instance is dropped
            // even if it is still playing. Those still held by an owner are never dropped, and
            // when all of them are held the result is false.
            if (it->second->isReleased && (oldest == instances.end() || it->first < oldest->first))
            {
                oldest = it;
            }
        }
        if (oldest == instances.end())
        {
            return false;
        }
        instances.erase(oldest);
        return true;
    }

    Options options;
    Random random;
    // Guards everything the mixer reads; the device's thread takes it for each buffer.
    mutable std::mutex mutex;
    std::unordered_map<std::string, BankDefinition> bankSources;
    std::unordered_set<std::string> loadedBanks;
    // Held by pointer, so an event keeps its address when the map rehashes. Entries are never
    // erased, which is what lets instances, Start and the workers keep plain pointers to them.
    std::unordered_map<std::string, std::unique_ptr<LoadedEvent>> events;
    std::vector<Bus> buses;
    std::unordered_map<std::string, int> busIndex;
    std::vector<Vca> vcas;
    std::unordered_map<std::uint64_t, std::unique_ptr<Instance>> instances;
    // Unknown paths already logged, so that a sound requested over and over is reported once.
    std::unordered_set<std::string> reportedPaths;
    bool hasReportedFull = false;
    // Scratch for one voice's block, shared by all instances in turn; usable only under the mutex.
    std::array<float, BLOCK_FRAMES> mono{};
    std::vector<float> updateBuffer;
    // The fraction of a frame left over by Update, carried into its next call so that the mix does
    // not drift behind real time.
    double pendingFrames = 0.0;
    SdlAudioDevice device;
    // The workers that render loaded banks ahead of use. Last, so that they are stopped and
    // joined before the events they render are freed.
    std::vector<std::jthread> preloaders;
};

AudioSystem::AudioSystem() : AudioSystem(Options{}) {}

AudioSystem::AudioSystem(Options options) : _state(std::make_unique<State>(options)) {}

AudioSystem::~AudioSystem()
{
    // The device's thread must be gone before what it mixes.
    CloseDevice();
}

bool AudioSystem::OpenDevice(std::string& error)
{
    CloseDevice();
    // The callback keeps this pointer and runs on the device's thread, so the device has to be
    // closed before the system goes away, as the destructor does.
    return _state->device.Open(
        _state->options.sampleRate, CHANNELS, [this](std::span<float> out) { Render(out); }, error);
}

void AudioSystem::CloseDevice()
{
    // Not under the lock: closing waits for a buffer being mixed, which takes the lock.
    _state->device.Close();
}

bool AudioSystem::HasDevice() const
{
    return _state->device.IsOpen();
}

int AudioSystem::SampleRate() const
{
    return _state->options.sampleRate;
}

void AudioSystem::Render(std::span<float> out)
{
    std::lock_guard lock(_state->mutex);
    _state->Mix(out);
}

void AudioSystem::Update(double realSeconds)
{
    State& s = *_state;
    if (!HasDevice() && realSeconds > 0.0)
    {
        // At 48000 Hz, 0.0167 s is 801.6 frames: 801 are mixed and 0.6 is carried. The next equal
        // step makes 802.2, so 802 are mixed and 0.2 is carried.
        s.pendingFrames += realSeconds * static_cast<double>(s.options.sampleRate);
        auto frames = static_cast<std::size_t>(s.pendingFrames);
        s.pendingFrames -= static_cast<double>(frames);
        s.updateBuffer.resize(UPDATE_FRAMES * CHANNELS);
        while (frames > 0)
        {
            const std::size_t piece = std::min(frames, UPDATE_FRAMES);
            // Render locks the mutex itself, and std::mutex cannot be locked twice by one thread,
            // so Update must not take it until this loop is done.
            Render(std::span<float>(s.updateBuffer.data(), piece * CHANNELS));
            frames -= piece;
        }
    }

    std::lock_guard lock(s.mutex);
    for (auto it = s.instances.begin(); it != s.instances.end();)
    {
        State::Instance& instance = *it->second;
        if (instance.state == PlaybackState::Stopped)
        {
            if (instance.isReleased)
            {
                it = s.instances.erase(it);
                continue;
            }
            // Voices are freed here rather than on the mixing thread, which never frees.
            instance.voice.reset();
        }
        ++it;
    }
}

void AudioSystem::AddBankSource(BankDefinition bank)
{
    std::lock_guard lock(_state->mutex);
    // The name is copied out first, since bank is moved from in the same call that needs the key.
    std::string name = bank.name;
    _state->bankSources.insert_or_assign(std::move(name), std::move(bank));
}

// Registers the bank under the mutex and returns at once; any preloading carries on in a worker.
// Calling it again for a loaded bank returns true without starting a worker, even if preloading
// was not asked for the first time.
bool AudioSystem::LoadBank(const std::string& name, bool preloadSamples)
{
    State& s = *_state;
    std::vector<State::LoadedEvent*> added;
    {
        std::lock_guard lock(s.mutex);
        if (s.loadedBanks.contains(name))
        {
            return true;
        }
        const auto source = s.bankSources.find(name);
        if (source == s.bankSources.end())
        {
            Log::Warning("There is no sound bank named \"" + name + "\"; its sounds stay silent");
            return false;
        }
        // Buses come before events, because AddEvents resolves bus names to indexes and would send
        // those it cannot find to the master bus.
        s.AddBuses(source->second);
        added = s.AddEvents(source->second);
        s.loadedBanks.insert(name);
    }
    if (preloadSamples && !added.empty())
    {
        // Events are never unloaded, so the pointers stay good for the worker's life.
        s.preloaders.emplace_back(
            [&s, added = std::move(added)](const std::stop_token& stop)
            {
                for (State::LoadedEvent* event : added)
                {
                    // Stopping is checked between events only, so shutting down may wait for one
                    // render to finish. Events not marked as preloaded are left for their first
                    // Start.
                    if (stop.stop_requested())
                    {
                        return;
                    }
                    if (event->definition.isPreloaded)
                    {
                        s.Prepare(*event);
                    }
                }
            });
    }
    return true;
}

bool AudioSystem::IsBankLoaded(const std::string& name) const
{
    std::lock_guard lock(_state->mutex);
    return _state->loadedBanks.contains(name);
}

bool AudioSystem::HasEvent(const std::string& path) const
{
    std::lock_guard lock(_state->mutex);
    return _state->events.contains(path);
}

void AudioSystem::PlayOneShot(const std::string& path)
{
    const EventInstance instance = CreateInstance(path);
    Start(instance);
    // Release has to follow Start: an instance that is released while still stopped can no longer
    // be found, so the start would do nothing. For an unknown path the handle is zero and both
    // calls are ignored.
    Release(instance);
}

EventInstance AudioSystem::CreateInstance(const std::string& path)
{
    State& s = *_state;
    std::lock_guard lock(s.mutex);
    const auto event = s.events.find(path);
    if (event == s.events.end())
    {
        if (!path.empty() && s.reportedPaths.insert(path).second)
        {
            Log::Info("No loaded bank has \"" + path + "\"; it stays silent");
        }
        return {};
    }
    if (!s.MakeRoom())
    {
        if (!s.hasReportedFull)
        {
            s.hasReportedFull = true;
            Log::Warning("Too many sound instances are held; \"" + path + "\" stays silent");
        }
        return {};
    }
    auto instance = std::make_unique<State::Instance>();
    // The counter begins at 1, so no instance ever gets the id 0 that marks an empty handle.
    instance->id = nextInstanceId.fetch_add(1);
    instance->event = event->second.get();
    for (const ParameterDefault& parameter : event->second->definition.parameterDefaults)
    {
        // ParameterIndex may grow parameterValues, but it returns before the element is accessed,
        // so the reference is taken from the grown vector.
        instance
            ->parameterValues[static_cast<std::size_t>(instance->ParameterIndex(parameter.name))] =
            parameter.value;
    }
    const EventInstance handle{instance->id};
    s.instances.emplace(handle.id, std::move(instance));
    return handle;
}

// Looks the instance up twice, because the mutex is let go while the event is rendered. The event
// pointer outlasts that gap since events are never removed. The state is set to Starting last, and
// the next mixed block takes it from there.
void AudioSystem::Start(EventInstance handle)
{
    State& s = *_state;
    State::LoadedEvent* event = nullptr;
    {
        std::lock_guard lock(s.mutex);
        const State::Instance* instance = s.Find(handle);
        if (instance == nullptr)
        {
            return;
        }
        event = instance->event;
    }
    // Rendering may take a while; the mixer goes on meanwhile. Only this thread frees
    // instances, so the handle is still good afterwards.
    s.Prepare(*event);

    std::lock_guard lock(s.mutex);
    State::Instance* instance = s.Find(handle);
    if (instance == nullptr)
    {
        return;
    }
    const EventDefinition& definition = event->definition;
    instance->isSilentStart = false;
    if (!definition.triggerChanceParameter.empty())
    {
        const float chance = instance->parameterValues[static_cast<std::size_t>(
            instance->ParameterIndex(definition.triggerChanceParameter))];
        // With a chance of 0.25, a draw of 0.1 plays and a draw of 0.6 makes the start silent. A
        // chance of 1 or more plays without using up a draw, which matters for the sequence of a
        // seeded generator.
        instance->isSilentStart = chance < 1.0f && !(s.random.NextDouble() < chance);
    }
    // A sound started again (footsteps, a ticking counter) keeps its voice: a restart makes
    // nothing new.
    if (instance->voice == nullptr || !instance->voice->Rewind())
    {
        instance->voice = s.MakeVoice(*instance);
    }
    instance->state = PlaybackState::Starting;
    instance->fade = 1.0f;
    // The level ramps up from 0 over the first block, while the bus gain begins at its present
    // value, so a sound on a lowered bus does not start too loud.
    instance->appliedLevel = 0.0f;
    instance->appliedBusGain = s.CurrentGain(event->bus);
}

// Ends the instance at once, or hands it to the mixer to fade out. A start that no block has
// picked up yet is simply cancelled, as there is nothing to fade.
void AudioSystem::Stop(EventInstance handle, StopMode mode)
{
    State& s = *_state;
    std::lock_guard lock(s.mutex);
    State::Instance* instance = s.Find(handle);
    if (instance == nullptr || instance->state == PlaybackState::Stopped)
    {
        return;
    }
    const EventDefinition& definition = instance->event->definition;
    const auto* snapshot = std::get_if<SnapshotRecipe>(&definition.content);
    const float fadeSeconds =
        snapshot != nullptr ? snapshot->fadeOutSeconds : definition.fadeOutSeconds;
    if (mode == StopMode::Immediate || fadeSeconds <= 0.0f ||
        instance->state == PlaybackState::Starting)
    {
        instance->state = PlaybackState::Stopped;
        instance->intensity = 0.0f;
        return;
    }
    // A repeated fading stop leaves the running fade alone, while an immediate one still cuts it
    // short above.
    if (instance->state != PlaybackState::Stopping)
    {
        instance->state = PlaybackState::Stopping;
        instance->fadePerSample = 1.0f / (fadeSeconds * static_cast<float>(s.options.sampleRate));
    }
}

void AudioSystem::Release(EventInstance handle)
{
    std::lock_guard lock(_state->mutex);
    if (State::Instance* instance = _state->Find(handle))
    {
        instance->isReleased = true;
    }
}

bool AudioSystem::IsValid(EventInstance handle) const
{
    std::lock_guard lock(_state->mutex);
    return _state->Find(handle) != nullptr;
}

PlaybackState AudioSystem::GetPlaybackState(EventInstance handle) const
{
    std::lock_guard lock(_state->mutex);
    const State::Instance* instance = _state->Find(handle);
    return instance != nullptr ? instance->state : PlaybackState::Stopped;
}

// Accepts names the event does not define: the value is stored and can be read back, though a
// voice only follows the parameters it was given.
void AudioSystem::SetParameter(EventInstance handle, const std::string& name, float value)
{
    std::lock_guard lock(_state->mutex);
    if (State::Instance* instance = _state->Find(handle))
    {
        instance->parameterValues[static_cast<std::size_t>(instance->ParameterIndex(name))] = value;
    }
}

std::optional<float> AudioSystem::GetParameter(EventInstance handle, const std::string& name) const
{
    std::lock_guard lock(_state->mutex);
    const State::Instance* instance = _state->Find(handle);
    if (instance == nullptr)
    {
        return std::nullopt;
    }
    const auto it =
        std::find(instance->parameterNames.begin(), instance->parameterNames.end(), name);
    if (it == instance->parameterNames.end())
    {
        return std::nullopt;
    }
    return instance
        ->parameterValues[static_cast<std::size_t>(it - instance->parameterNames.begin())];
}

void AudioSystem::SetVolume(EventInstance handle, float volume)
{
    std::lock_guard lock(_state->mutex);
    if (State::Instance* instance = _state->Find(handle))
    {
        // Negative volumes become 0, while values above 1 amplify. The mixer ramps to the new
        // volume over the next block.
        instance->volume = std::max(0.0f, volume);
    }
}

float AudioSystem::GetVolume(EventInstance handle) const
{
    std::lock_guard lock(_state->mutex);
    const State::Instance* instance = _state->Find(handle);
    return instance != nullptr ? instance->volume : 0.0f;
}

float AudioSystem::GetOutputPeak(EventInstance handle) const
{
    std::lock_guard lock(_state->mutex);
    const State::Instance* instance = _state->Find(handle);
    return instance != nullptr && instance->state != PlaybackState::Stopped ? instance->peak : 0.0f;
}

std::size_t AudioSystem::InstanceCount() const
{
    std::lock_guard lock(_state->mutex);
    std::size_t count = 0;
    for (const auto& [id, instance] : _state->instances)
    {
        // The same condition that makes Find return null, so instances waiting to be freed by
        // Update are not counted.
        if (!(instance->isReleased && instance->state == PlaybackState::Stopped))
        {
            ++count;
        }
    }
    return count;
}

bool AudioSystem::SetVcaVolume(const std::string& path, float volume)
{
    std::lock_guard lock(_state->mutex);
    for (State::Vca& vca : _state->vcas)
    {
        if (vca.path == path)
        {
            vca.volume = std::max(0.0f, volume);
            return true;
        }
    }
    return false;
}

std::optional<float> AudioSystem::GetVcaVolume(const std::string& path) const
{
    std::lock_guard lock(_state->mutex);
    for (const State::Vca& vca : _state->vcas)
    {
        if (vca.path == path)
        {
            return vca.volume;
        }
    }
    return std::nullopt;
}

bool AudioSystem::IsBusPlaying(const std::string& path) const
{
    std::lock_guard lock(_state->mutex);
    const State& s = *_state;
    const int bus = s.BusIndexOf(path);
    if (bus < 0)
    {
        return false;
    }
    for (const auto& [id, instance] : s.instances)
    {
        // A start counts as playing before its first block is mixed, so asking right after Start
        // gives true, except when the trigger draw was lost.
        const bool isSounding =
            IsSounding(instance->state) ||
            (instance->state == PlaybackState::Starting && !instance->isSilentStart);
        if (isSounding && !instance->event->IsSnapshot() && instance->voice &&
            s.IsUnder(instance->event->bus, bus))
        {
            return true;
        }
    }
    return false;
}

std::optional<float> AudioSystem::GetBusGain(const std::string& path) const
{
    std::lock_guard lock(_state->mutex);
    const int bus = _state->BusIndexOf(path);
    if (bus < 0)
    {
        return std::nullopt;
    }
    return _state->CurrentGain(bus);
}

} // namespace engine
