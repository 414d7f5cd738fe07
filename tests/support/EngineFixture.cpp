/*
 * Gives each test its own engine while clearing the program-wide state that outlives it: the
 * timeline queue, the UI stacks and the installed host pointer.
 */
#include "tests/support/EngineFixture.h"

#include "core/EngineHost.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/Time.h"

namespace game::testing
{

void EngineFixture::SetUp()
{
    Timeline::Instance().ClearQueue();
    _engine = std::make_unique<engine::Engine>();
    EngineHost::Install(_engine.get());
}

void EngineFixture::TearDown()
{
    Timeline::Instance().ClearQueue();
    // Screens may have been locals of the test: forget them first, then drop the listeners.
    UiStackManager::Initialize();
    UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
    UiStackManager::SetFocusChannel(UiStackManager::MAIN_UI_CHANNEL);
    // The host holds a plain pointer, so it is cleared before the engine is destroyed.
    EngineHost::Install(nullptr);
    _engine.reset();
}

void EngineFixture::Step(double realSeconds)
{
    _engine->Step(realSeconds);
}

void EngineFixture::Run(double totalSeconds, double frameSeconds)
{
    // Adding a half rounds to the nearest frame: 0.3 / 0.1 falls just under 3 in doubles and would
    // otherwise be cut to 2.
    const int frames = static_cast<int>(totalSeconds / frameSeconds + 0.5);
    for (int i = 0; i < frames; ++i)
    {
        Step(frameSeconds);
    }
}

void EngineFixture::SetTimeScale(double scale)
{
    _engine->GetTime().SetTimeScale(scale);
}

} // namespace game::testing
