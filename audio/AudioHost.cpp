#include "audio/AudioHost.h"

#include "audio/GameBanks.h"
#include "engine/audio/AudioSystem.h"

#include <memory>

namespace game
{
namespace
{

engine::AudioSystem& Silent()
{
    static const std::unique_ptr<engine::AudioSystem> silent = []
    {
        auto audio = std::make_unique<engine::AudioSystem>();
        GameBanks::AddSources(*audio);
        return audio;
    }();
    return *silent;
}

} // namespace

engine::AudioSystem& AudioHost::Get()
{
    return _audio != nullptr ? *_audio : Silent();
}

void AudioHost::Install(engine::AudioSystem* audio)
{
    _audio = audio;
    if (audio == nullptr)
    {
        return;
    }
    GameBanks::AddSources(*audio);
}

} // namespace game
