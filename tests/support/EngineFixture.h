#pragma once

#include "engine/Engine.h"

#include <gtest/gtest.h>
#include <memory>

namespace game::testing
{

// A fresh headless engine installed for the game, stepped by the test: no window, no clock of
// its own. Each test gets its own engine, so routine hosts and the play-time stopwatch are made
// anew; the timeline and the UI stacks are cleared on both ends.
class EngineFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Engine& GetEngine() { return *_engine; }
    // Steps one frame of realSeconds of real time.
    void Step(double realSeconds = 1.0 / 60.0);
    // Steps frames of frameSeconds until at least totalSeconds of real time have passed.
    void Run(double totalSeconds, double frameSeconds = 0.1);
    void SetTimeScale(double scale);

private:
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace game::testing
