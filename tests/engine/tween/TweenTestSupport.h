#pragma once

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>
#include <string>

namespace engine::testing
{

// A headless engine stepped by the test in frames of exact binary fractions of a second, so
// that tween positions land on round numbers.
class TweenFixture : public ::testing::Test
{
protected:
    static constexpr double FRAME = 0.125;

    SceneObject& Make(std::string name = "object") { return engine.Scenes().CreateObject(name); }
    void Step(double seconds = FRAME) { engine.Step(seconds); }
    void Run(double seconds)
    {
        for (double done = 0.0; done + 1e-9 < seconds; done += FRAME)
        {
            Step(FRAME);
        }
    }

    Engine engine;
    Tweens& tweens = engine.GetTweens();
};

} // namespace engine::testing
