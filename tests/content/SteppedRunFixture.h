#pragma once

#include "core/EngineHost.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/Engine.h"
#include "profile/CurrentPlatform.h"
#include "tests/support/RunFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

namespace game::testing
{

// A dungeon in progress on a headless engine that the test steps, so that the real tasks with
// routines and delays (taking tiles, deaths, the exchange of blows) play out. It has a data
// folder of its own, since a hero's death deletes the run save.
class SteppedRunFixture : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        _dataFolder = std::filesystem::temp_directory_path() /
                      ("ninecell-content-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::create_directories(_dataFolder);
        PlatformSettings settings;
        settings.dataPath = _dataFolder.string();
        CurrentPlatform::Install(std::move(settings));
        _engine = std::make_unique<engine::Engine>();
        EngineHost::Install(_engine.get());
    }

    void TearDown() override
    {
        Timeline::Instance().ClearQueue();
        UiStackManager::Initialize();
        EngineHost::Install(nullptr);
        _engine.reset();
        RunFixture::TearDown();
        CurrentPlatform::Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(_dataFolder, ignored);
    }

    void Step(double seconds = FRAME) { _engine->Step(seconds); }

    // Steps until no task waits on any channel and nothing has happened for long enough that
    // delayed actions (a death's second) have fired.
    void Settle(double maxSeconds = 30.0)
    {
        constexpr double QUIET = 1.5;
        double quiet = 0.0;
        for (double elapsed = 0.0; elapsed < maxSeconds; elapsed += FRAME)
        {
            quiet = Timeline::Instance().QueuedEventCount() == 0 ? quiet + FRAME : 0.0;
            if (quiet >= QUIET)
            {
                return;
            }
            Step(FRAME);
        }
        ADD_FAILURE() << "the timeline never went quiet";
    }

    static constexpr double FRAME = 0.05;

private:
    std::unique_ptr<engine::Engine> _engine;
    std::filesystem::path _dataFolder;
};

} // namespace game::testing
