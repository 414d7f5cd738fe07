#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace engine
{

// The default SDL output device, opened for interleaved stereo floats. From Open until it is
// closed, SDL's audio thread calls the pull function for every buffer it needs. Closing (or
// destroying) waits for a pull under way to finish, so the caller must not hold anything the
// pull function waits for.
class SdlAudioDevice
{
public:
    using Pull = std::function<void(std::span<float> out)>;

    SdlAudioDevice() = default;
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // False, with SDL's reason, when the audio system or the device cannot be opened.
    bool Open(int sampleRate, int channels, Pull pull, std::string& error);
    void Close();
    bool IsOpen() const { return _device != 0; }

private:
    static void Callback(void* userData, std::uint8_t* stream, int length);

    Pull _pull;
    std::uint32_t _device = 0;
    bool _isAudioStarted = false;
};

} // namespace engine
