#pragma once

#include "engine/Keyboard.h"
#include "engine/MonotonicClock.h"
#include "engine/Preferences.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDataFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class SaveData;
class ViewLocator;
} // namespace game

namespace game::testing
{

// A headless engine with the game scene's directory and canvas, the packs the front-end
// screens are made from, the game's sound banks, a fresh profile in use and device
// preferences of their own in a temporary folder.
class FrontendFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    SaveData& Profile();
    engine::Preferences& Preferences() { return *_preferences; }
    engine::AudioSystem& Audio() { return *_audio; }
    // Loads the texts of a language of the table by id.
    static void UseLanguage(const std::string& id);
    // One frame in which the key went down and up, routed as the game routes keys; the
    // debouncing clock then moves on past its threshold.
    void Tap(engine::KeyCode key);
    // Moves the debouncing clock past its threshold, as a player pausing between presses.
    void Pause();
    // The toasts shown since SetUp.
    const std::vector<std::string>& Toasts() const;

    TempDataFolder data;
    ViewLocator* directory = nullptr;

private:
    engine::ManualClock _clock;
    std::unique_ptr<engine::AudioSystem> _audio;
    std::unique_ptr<engine::Preferences> _preferences;
};

} // namespace game::testing
