/*
 * Drives an Engine through whole frames and compares the order of events with an expected list of
 * strings. FrameRecorder writes from its component hooks and RecordFrame from the points where a
 * routine resumes, both into one Journal, so a single comparison covers their relative order.
 * Recorders and routines hold the journal by reference, so each test declares it before the engine
 * and it outlives them.
 */
#include "engine/Engine.h"

#include "engine/Component.h"
#include "engine/MainThreadQueue.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::Component;
using engine::Engine;
using engine::Routine;
using Journal = std::vector<std::string>;

class FrameRecorder final : public Component
{
public:
    explicit FrameRecorder(Journal& journal) : _journal(journal) {}

protected:
    void OnStart() override { _journal.push_back("start"); }
    void OnUpdate() override { _journal.push_back("update"); }
    void OnLateUpdate() override { _journal.push_back("late update"); }
    void OnDestroy() override { _journal.push_back("destroy"); }

private:
    Journal& _journal;
};

Routine RecordFrame(Journal& journal)
{
    // A routine started before a step gets past this wait within that same step, after the updates
    // and before the late updates.
    co_await engine::NextFrame{};
    journal.push_back("routine");
    co_await engine::EndOfFrame{};
    journal.push_back("end of frame");
}

TEST(EngineTest, AStepRunsItsPhasesInOrder)
{
    Journal journal;
    Engine engine;
    engine.Scenes().RegisterScene(0, "scene",
                                  [&journal](engine::SceneManager&, engine::Scene&)
                                  { journal.push_back("scene built"); });
    // The load is only requested here and completes inside Step, so the recorder created next
    // still belongs to the outgoing scene.
    engine.Scenes().LoadScene(0);
    engine::SceneObject& object = engine.Scenes().CreateObject("recorder");
    FrameRecorder& recorder = object.AddComponent<FrameRecorder>(journal);
    recorder.StartRoutine(RecordFrame(journal));
    engine.GetMainThreadQueue().Post(
        [&journal, &engine]
        { journal.push_back("posted at frame " + std::to_string(engine.GetTime().FrameCount())); });
    engine::SceneObject& survivor = engine.Scenes().CreateObject("survivor");
    engine.Scenes().KeepAcrossLoads(survivor);
    FrameRecorder& late = survivor.AddComponent<FrameRecorder>(journal);
    // Destruction waits for the end of the frame: this component still starts and updates during
    // the step, and its destroy entry comes last.
    engine.Scenes().Destroy(late);
    // Drops whatever the setup wrote, so that the comparison covers the step alone.
    journal.clear();

    engine.Step(0.1);
    // The scene load destroys the recorder made before it completed, with its routine.
    EXPECT_EQ(journal, (Journal{"posted at frame 0", "destroy", "scene built", "start", "update",
                                "late update", "destroy"}));
}

TEST(EngineTest, AStepAdvancesBothClocksAndTheFrameCount)
{
    Engine engine;
    engine.GetTime().SetTimeScale(0.5);
    engine.Step(0.2);
    engine.Step(0.2);
    // Two steps of 0.2 at half speed give 0.2 of game time. From here on only real time grows, to
    // 0.6.
    engine.GetTime().SetTimeScale(0.0);
    engine.Step(0.2);
    // A negative step counts as a frame but moves neither clock, and both deltas read zero
    // afterwards.
    engine.Step(-1.0);
    const engine::Time& time = engine.GetTime();
    EXPECT_EQ(time.FrameCount(), 4u);
    EXPECT_DOUBLE_EQ(time.RealTime(), 0.6);
    EXPECT_DOUBLE_EQ(time.GameTime(), 0.2);
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 0.0);
}

TEST(EngineTest, RoutinesAndUpdatesRunAroundEachOtherWithinAFrame)
{
    Journal journal;
    Engine engine;
    FrameRecorder& recorder =
        engine.Scenes().CreateObject("recorder").AddComponent<FrameRecorder>(journal);
    recorder.StartRoutine(RecordFrame(journal));
    engine.Step(0.1);
    EXPECT_EQ(journal, (Journal{"start", "update", "routine", "late update", "end of frame"}));
}

TEST(EngineTest, WithoutTheFocusAFrameDoesNothingUnlessTheGameRunsInTheBackground)
{
    Journal journal;
    Engine engine;
    engine::SceneObject& object = engine.Scenes().CreateObject("recorder");
    object.AddComponent<FrameRecorder>(journal);
    EXPECT_TRUE(engine.IsRunInBackground()) << "an engine no game has set keeps running";
    engine.SetRunInBackground(false);
    engine.Step(0.1);
    journal.clear();

    engine.NotifyApplicationFocus(false);
    // Work posted while the engine is paused is kept, not dropped; it runs first once frames
    // resume.
    engine.GetMainThreadQueue().Post([&journal] { journal.push_back("posted"); });
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_TRUE(journal.empty());
    // Only the first step has counted. Steps skipped without the focus are not made up later, so
    // the next one brings real time to 0.2.
    EXPECT_DOUBLE_EQ(engine.GetTime().RealTime(), 0.1);

    // Switched on while in the background: the very next frame runs, what waited first.
    engine.SetRunInBackground(true);
    engine.Step(0.1);
    EXPECT_EQ(journal, (Journal{"posted", "update", "late update"}));
    EXPECT_DOUBLE_EQ(engine.GetTime().RealTime(), 0.2);

    // With the focus back, the switch does not matter.
    engine.SetRunInBackground(false);
    engine.NotifyApplicationFocus(true);
    journal.clear();
    engine.Step(0.1);
    EXPECT_EQ(journal, (Journal{"update", "late update"}));
}

} // namespace
