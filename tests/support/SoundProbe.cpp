#include "tests/support/SoundProbe.h"

#include "audio/AudioHost.h"
#include "audio/GameBanks.h"
#include "audio/LoopingSoundManager.h"
#include "effects/sound/FastAnimationsAmbienceControl.h"
#include "engine/audio/BankDefinition.h"
#include "model/CurrentRun.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace game::testing
{
namespace
{

constexpr const char* PROBE_BANK = "Probe";

std::string BusOf(std::size_t index)
{
    return "bus:/probe" + std::to_string(index);
}

} // namespace

SoundProbe::SoundProbe(std::vector<std::string> paths)
    : _paths(std::move(paths)), _audio(engine::AudioSystem::Options{48000, 17})
{
    engine::BankDefinition bank;
    bank.name = PROBE_BANK;
    const auto& known = GameBanks::MasterBank().events;
    for (std::size_t i = 0; i < _paths.size(); ++i)
    {
        const auto found = std::find_if(known.begin(), known.end(),
                                        [&](const auto& event) { return event.path == _paths[i]; });
        if (found == known.end())
        {
            ADD_FAILURE() << "the game's bank has no event " << _paths[i];
            continue;
        }
        engine::EventDefinition event = *found;
        event.bus = BusOf(i);
        bank.buses.push_back({BusOf(i), ""});
        bank.events.push_back(std::move(event));
    }
    _audio.AddBankSource(std::move(bank));
    _audio.LoadBank(PROBE_BANK, false);
    LoopingSoundManager::Release();
    AudioHost::Install(&_audio);
    InstallFastAnimationsAmbience();
}

SoundProbe::~SoundProbe()
{
    LoopingSoundManager::Release();
    AudioHost::Install(nullptr);
    // Installing the host gave every later run an ambience effect of its own.
    CurrentRun::SetFastAnimationsAmbienceFactory({});
}

bool SoundProbe::Sounded(const std::string& path) const
{
    const auto found = std::find(_paths.begin(), _paths.end(), path);
    if (found == _paths.end())
    {
        ADD_FAILURE() << path << " is not probed";
        return false;
    }
    return _audio.IsBusPlaying(BusOf(static_cast<std::size_t>(found - _paths.begin())));
}

std::optional<float> SoundProbe::RegisteredParameter(const std::string& path,
                                                     const std::string& parameter) const
{
    const engine::EventInstance instance = LoopingSoundManager::Instance().Registered(path);
    if (!instance)
    {
        return std::nullopt;
    }
    return _audio.GetParameter(instance, parameter);
}

} // namespace game::testing
