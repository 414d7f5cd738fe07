#pragma once

#include "engine/Engine.h"
#include "tests/support/RunFixture.h"

#include <filesystem>
#include <memory>

namespace game
{
class Monster;
}

namespace game::testing
{

// A dungeon in progress on a headless engine that the test steps, so that the real tasks with
// routines and delays (taking tiles, deaths, the exchange of blows) play out. It has a data
// folder of its own, since a run's end deletes the run save.
class SteppedRunFixture : public RunFixture
{
protected:
    static constexpr double FRAME = 0.05;

    void SetUp() override;
    void TearDown() override;

    void Step(double seconds = FRAME);
    // Steps until no task waits on any channel and nothing has happened for long enough that
    // delayed actions (a monster's death) have fired; fails after maxSeconds.
    void Settle(double maxSeconds = 30.0);
    // Taps the monster: it is selected on the board and its battle begins.
    void EnterBattle(Monster& monster);
    // One press of the fight button.
    void Fight(Monster& monster);

    engine::Engine& TheEngine() { return *_engine; }

private:
    std::unique_ptr<engine::Engine> _engine;
    std::filesystem::path _dataFolder;
};

} // namespace game::testing
