#pragma once

#include "engine/Keyboard.h"
#include "engine/MonotonicClock.h"
#include "engine/Preferences.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SoundProbe.h"
#include "tests/support/TempDataFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{
class SaveData;
} // namespace game

namespace game::testing
{

// The meta pages on a headless engine: the game scene's directory and canvas, the packs the
// pages are made from, a fresh profile, device preferences of their own, a browser that only
// writes down what it was asked to open, and the sounds the pages play under a probe.
class MetaPagesFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    SaveData& Profile();
    engine::Preferences& Preferences() { return *_preferences; }
    SoundProbe& Sounds() { return *_probe; }
    // Whether the path sounds now, after the audio has moved on a frame.
    bool Sounding(const std::string& path);
    // Moves the debouncing clock past its threshold, as a player pausing between presses.
    void Pause();
    // One frame in which the key went down and up, routed as the game routes keys.
    void Tap(engine::KeyCode key);
    static void UseLanguage(const std::string& id);
    // Every text label under the object, shown or not.
    static std::vector<engine::TextGraphic*> LabelsUnder(engine::SceneObject& root);
    // The probed paths: the voice lines and the pages' own sounds.
    static std::vector<std::string> ProbedPaths();

    TempDataFolder data;
    // The addresses handed to the browser, in order.
    std::vector<std::string> opened;

private:
    engine::ManualClock _clock;
    std::unique_ptr<SoundProbe> _probe;
    std::unique_ptr<engine::Preferences> _preferences;
};

} // namespace game::testing
