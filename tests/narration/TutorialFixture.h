#pragma once

#include "core/Tutorial.h"
#include "engine/Keyboard.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDataFolder.h"

#include <memory>
#include <optional>

namespace game
{
class SaveData;
class ViewLocator;
} // namespace game

namespace game::testing
{

// A dungeon in progress on a headless engine with the game scene and the core interface pack,
// so that tutorial steps show their real bars, shades, pings, boxes and spotlights: a board of
// nine empty cells, an empty belt and a hero with 20 hit points, and a fresh profile of the
// test's own that has seen nothing. Keys are pressed on a keyboard of the fixture's own.
class TutorialFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    static DungeonState& Dungeon() { return *CurrentRun::Dungeon(); }
    // Releases the key this frame and hands it to the focused channel, as a frame of play does.
    void PressKey(engine::KeyCode key);
    // Lets the bars slide in and the tweens finish.
    void Settle(double seconds = 1.0) { Run(seconds, 0.05); }
    // Clicks the OK button of the step's bar, if it shows one.
    static bool ClickOk(const Tutorial& step);

    static SaveData& Profile();

    ViewLocator* directory = nullptr;
    engine::Keyboard keyboard;

private:
    std::optional<TempDataFolder> _dataFolder;
    std::shared_ptr<SaveData> _previousProfile;
};

} // namespace game::testing
