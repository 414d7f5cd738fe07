#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace game
{
namespace
{

using engine::Log;
using engine::LogLevel;

// A component whose update throws, as a faulty view would in the middle of a frame.
class Faulty final : public engine::Component
{
protected:
    void OnUpdate() override { throw std::runtime_error("the belt lost its slot"); }
};

class SceneDirectoryTest : public testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        _token = Log::Received().Subscribe([this](LogLevel level, const std::string& text)
                                           { entries.emplace_back(level, text); });
    }
    void TearDown() override
    {
        Log::Received().Unsubscribe(_token);
        EngineFixture::TearDown();
    }

    ViewLocator& MakeDirectory()
    {
        return GetEngine().Scenes().CreateObject("directory").AddComponent<ViewLocator>();
    }

    std::vector<std::pair<LogLevel, std::string>> entries;

private:
    engine::EventToken _token;
};

TEST_F(SceneDirectoryTest, AnExceptionCaughtInAFrameIsLoggedWithItsStackAndTheFrameGoesOn)
{
    MakeDirectory();
    GetEngine().Scenes().CreateObject("belt").AddComponent<Faulty>();
    Step();
    Step();

    std::vector<std::string> lines;
    for (const auto& [level, text] : entries)
    {
        if (text == "@@@@@@ logging exception")
        {
            EXPECT_EQ(level, LogLevel::Info);
            lines.push_back(text);
        }
        else if (text.find("the belt lost its slot") != std::string::npos)
        {
            EXPECT_EQ(level, LogLevel::Error);
            const std::size_t split = text.find("\n\n");
            ASSERT_NE(split, std::string::npos) << "the message, a blank line, the stack";
            EXPECT_FALSE(text.substr(split + 2).empty()) << "the stack is written in full";
            lines.push_back("error");
        }
    }
    // Once a frame, each the marker then the error; the raised exception goes no further.
    EXPECT_EQ(lines, (std::vector<std::string>{"@@@@@@ logging exception", "error",
                                               "@@@@@@ logging exception", "error"}));
    EXPECT_EQ(engine::Log::GetStackTraceMode(), engine::StackTraceMode::Full);
}

TEST_F(SceneDirectoryTest, WarningsAndErrorsPassTheHookAndItGoesWithTheDirectory)
{
    ViewLocator& directory = MakeDirectory();
    Step();
    Log::Warning("a plain warning");
    Log::Error("a plain error");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], std::pair(LogLevel::Warning, std::string("a plain warning")));
    EXPECT_EQ(entries[1], std::pair(LogLevel::Error, std::string("a plain error")));

    GetEngine().Scenes().Destroy(directory.Object());
    Step();
    entries.clear();
    Log::Exception("after the scene");
    ASSERT_EQ(entries.size(), 1u) << "without the directory an exception is a plain error";
    EXPECT_EQ(entries[0], std::pair(LogLevel::Error, std::string("after the scene")));
}

TEST_F(SceneDirectoryTest, LowMemoryReleasesTheUnusedAssetsEvenAfterTheSceneIsGone)
{
    int releases = 0;
    GetEngine().UnusedAssetsReleased().Subscribe([&releases] { ++releases; });
    GetEngine().NotifyLowMemory();
    EXPECT_EQ(releases, 0) << "nothing listens before the game scene";

    ViewLocator& directory = MakeDirectory();
    Step();
    GetEngine().NotifyLowMemory();
    EXPECT_EQ(releases, 1);

    GetEngine().Scenes().Destroy(directory.Object());
    Step();
    GetEngine().NotifyLowMemory();
    EXPECT_EQ(releases, 2) << "the handler stays registered";
}

} // namespace
} // namespace game
