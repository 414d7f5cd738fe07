#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <utility>

namespace engine
{
namespace
{

// About 21 ms at 48 kHz: short enough for a click to follow a tap, long enough not to starve.
constexpr Uint16 BUFFER_FRAMES = 1024;

} // namespace

SdlAudioDevice::~SdlAudioDevice()
{
    Close();
}

bool SdlAudioDevice::Open(int sampleRate, int channels, Pull pull, std::string& error)
{
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        error = std::string("the audio system cannot start: ") + SDL_GetError();
        return false;
    }
    _isAudioStarted = true;
    _pull = std::move(pull);

    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants, so the mix keeps its rate.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0)
    {
        error = std::string("no audio device could be opened: ") + SDL_GetError();
        Close();
        return false;
    }
    _device = device;
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioDevice::Close()
{
    if (_device != 0)
    {
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    _pull = nullptr;
    if (_isAudioStarted)
    {
        _isAudioStarted = false;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // The window may still use SDL; it is shut down by the last one.
        if (SDL_WasInit(0) == 0)
        {
            SDL_Quit();
        }
    }
}

void SdlAudioDevice::Callback(void* userData, std::uint8_t* stream, int length)
{
    auto* device = static_cast<SdlAudioDevice*>(userData);
    // SDL hands the buffer as bytes; it was opened for floats, so it holds whole floats.
    std::span<float> out(reinterpret_cast<float*>(stream),
                         static_cast<std::size_t>(length) / sizeof(float));
    device->_pull(out);
}

} // namespace engine
