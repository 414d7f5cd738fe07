/*
 * Exercises scene loading, unloading and teardown by driving a real engine frame by frame. Loads
 * and unloads are requests that return an operation, and the tests call the engine's step before
 * reading the outcome. The shared fixture registers scenes whose builders plant an object with a
 * recording component, so a list of names shows what was destroyed and in which order. Later tests
 * add refused requests, coroutines that await loads, and components that create objects while they
 * are being destroyed.
 */
#include "engine/SceneManager.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using engine::Component;
using engine::Engine;
using engine::Handle;
using engine::LoadSceneMode;
using engine::Routine;
using engine::Scene;
using engine::SceneManager;
using engine::SceneObject;
using engine::SceneOperation;

// Appends its object's name to a shared list when destroyed, so a test can check both which
// objects died and their order. The name has to be read inside OnDestroy, while the owning object
// can still be reached.
class Witness final : public Component
{
public:
    explicit Witness(std::vector<std::string>& destroyed) : _destroyed(destroyed) {}

protected:
    void OnDestroy() override { _destroyed.push_back(Object().Name()); }

private:
    // Held by reference, so the list must outlive the component, including any destruction that
    // happens during engine teardown.
    std::vector<std::string>& _destroyed;
};

class Host final : public Component
{
};

// Build indices the fixture registers. The refusal cases rely on 7 not being among them.
constexpr int BOOT = 0;
constexpr int GAME = 1;
constexpr int TRANSIT = 2;

class SceneManagerTest : public testing::Test
{
protected:
    SceneManagerTest()
    {
        // Each builder makes one object named after its scene, carrying a witness.
        for (auto [index, name] : {std::pair{BOOT, "boot"}, std::pair{GAME, "game"}})
        {
            // The builder runs when the load is carried out, not here. That is why the label is
            // captured as its own string and the fixture through this: both are used after the
            // constructor has returned.
            scenes.RegisterScene(index, name,
                                 [this, label = std::string(name)](SceneManager& manager, Scene&)
                                 {
                                     SceneObject& object = manager.CreateObject(label + "-content");
                                     object.AddComponent<Witness>(destroyed);
                                 });
        }
        // Registered without a builder, so loading it adds no content and puts nothing into the
        // destroyed list.
        scenes.RegisterScene(TRANSIT, "transit", nullptr);
    }

    // Loads now: asks, then steps one frame.
    SceneOperation Load(int index, LoadSceneMode mode)
    {
        // The request alone changes nothing visible; the step carries it out. The returned
        // operation can therefore be read at once by the caller.
        SceneOperation operation = scenes.LoadScene(index, mode);
        engine.Step(0.1);
        return operation;
    }

    // Names in the manager's own scene order. The survivors scene does not show up in this list,
    // as the single-load test expects just "game" while survivors exist.
    std::vector<std::string> LoadedNames() const
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < scenes.SceneCount(); ++i)
        {
            names.push_back(scenes.GetSceneAt(i).Name());
        }
        return names;
    }

    // Declared first so that it outlives the engine, whose teardown still writes to it.
    std::vector<std::string> destroyed;
    Engine engine;
    // Initialised from engine, so it must stay declared after it.
    SceneManager& scenes = engine.Scenes();
};

TEST_F(SceneManagerTest, ALoadCompletesAtTheNextStepAndBuildsItsContent)
{
    SceneOperation operation = scenes.LoadScene(BOOT, LoadSceneMode::Single);
    EXPECT_FALSE(operation.IsDone());
    // The builder must not have run yet: asking for a load leaves the current content alone until
    // the step.
    EXPECT_EQ(scenes.Find("boot-content"), nullptr);

    engine.Step(0.1);
    ASSERT_TRUE(operation.IsDone());
    EXPECT_TRUE(operation.Succeeded());
    ASSERT_NE(operation.LoadedScene(), nullptr);
    EXPECT_EQ(&scenes.ActiveScene(), operation.LoadedScene());
    EXPECT_EQ(operation.LoadedScene()->BuildIndex(), BOOT);
    SceneObject* content = scenes.Find("boot-content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(&content->GetScene(), operation.LoadedScene());
}

TEST_F(SceneManagerTest, ASingleLoadDestroysTheOldScenesButKeepsTheSurvivors)
{
    Load(BOOT, LoadSceneMode::Single);
    SceneObject& survivor = scenes.CreateObject("survivor");
    SceneObject& survivorChild = scenes.CreateObject("survivor-child", survivor);
    survivorChild.AddComponent<Witness>(destroyed);
    // Keeping a child carries its whole tree along: the checks at the end expect the parent, which
    // was never named here, in the survivors scene too.
    scenes.KeepAcrossLoads(survivorChild);
    SceneObject& doomed = scenes.CreateObject("doomed");
    doomed.AddComponent<Witness>(destroyed);
    // Handles are used because both objects are gone after the load. A handle then reads as none,
    // where a plain pointer or reference would dangle.
    Handle<SceneObject> doomedHandle(doomed);
    Handle<SceneObject> bootContent(scenes.Find("boot-content"));

    Load(GAME, LoadSceneMode::Single);
    EXPECT_FALSE(doomedHandle);
    EXPECT_FALSE(bootContent);
    // Newest root first: the builder made "boot-content" during the load and "doomed" came after
    // it. The survivor's child also carries a witness, so its absence here proves it was not
    // destroyed and rebuilt.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"doomed", "boot-content"}));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"game"}));
    EXPECT_NE(scenes.Find("survivor-child"), nullptr);
    EXPECT_EQ(&survivor.GetScene(), &scenes.Survivors());
    EXPECT_EQ(&survivorChild.GetScene(), &scenes.Survivors());
}

TEST_F(SceneManagerTest, AnAdditiveLoadKeepsTheActiveSceneAndItsObjects)
{
    Load(BOOT, LoadSceneMode::Single);
    Scene& boot = scenes.ActiveScene();
    SceneOperation game = Load(GAME, LoadSceneMode::Additive);
    // An additive load leaves the active scene as it was, so new objects would still go to boot
    // until the switch below.
    EXPECT_EQ(&scenes.ActiveScene(), &boot);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"boot", "game"}));
    EXPECT_TRUE(destroyed.empty());

    // Objects made after switching the active scene land in it.
    ASSERT_TRUE(scenes.SetActiveScene(*game.LoadedScene()));
    EXPECT_EQ(&scenes.CreateObject("late").GetScene(), game.LoadedScene());
    // The survivors scene can hold objects but cannot be made active; the call reports this by
    // returning false.
    EXPECT_FALSE(scenes.SetActiveScene(scenes.Survivors()));
}

TEST_F(SceneManagerTest, UnloadingDestroysOnlyThatScenesObjects)
{
    Load(BOOT, LoadSceneMode::Single);
    Handle<Scene> game(Load(GAME, LoadSceneMode::Additive).LoadedScene());
    // Makes game active first, so that unloading boot does not also have to choose a new active
    // scene. The next test covers that case.
    scenes.SetActiveScene(*game);

    SceneOperation unload = scenes.UnloadScene(BOOT);
    engine.Step(0.1);
    EXPECT_TRUE(unload.Succeeded());
    EXPECT_EQ(destroyed, (std::vector<std::string>{"boot-content"}));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"game"}));
    EXPECT_EQ(&scenes.ActiveScene(), game.Get());
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneMakesAnotherOneActive)
{
    Load(BOOT, LoadSceneMode::Single);
    Load(GAME, LoadSceneMode::Additive);
    // Boot is still active here because the additive load did not change that. Once it goes, game
    // is the one scene left to take over.
    scenes.UnloadScene(BOOT);
    engine.Step(0.1);
    EXPECT_EQ(scenes.ActiveScene().Name(), "game");
}

// One refused request. The request is a plain function pointer, so the lambdas that fill it cannot
// capture and get the manager as an argument.
struct RefusedCase
{
    const char* name;
    SceneOperation (*ask)(SceneManager&);

    // Found by GoogleTest when it prints a parameter, so that a failure shows the case name
    // instead of raw bytes.
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class SceneManagerRefusalTest : public SceneManagerTest,
                                public testing::WithParamInterface<RefusedCase>
{
};

// A refusal must still finish its operation, or code awaiting it would wait forever. It must also
// leave the loaded scene and its objects untouched, and log exactly one message above or apart
// from the Info level.
TEST_P(SceneManagerRefusalTest, ARefusedOperationCompletesAsFailedAndIsLogged)
{
    Load(BOOT, LoadSceneMode::Single);
    std::vector<std::string> problems;
    engine::Log::SetConsoleEnabled(false);
    const auto token = engine::Log::Received().Subscribe(
        [&problems](engine::LogLevel level, const std::string& text)
        {
            if (level != engine::LogLevel::Info)
            {
                problems.push_back(text);
            }
        });
    SceneOperation operation = GetParam().ask(scenes);
    engine.Step(0.1);
    // The callback writes to a local vector, so it is removed before that vector goes out of
    // scope. The console switch is not tied to this engine, so it is turned back on for later
    // tests.
    engine::Log::Received().Unsubscribe(token);
    engine::Log::SetConsoleEnabled(true);

    EXPECT_TRUE(operation.IsDone());
    EXPECT_FALSE(operation.Succeeded());
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"boot"}));
    EXPECT_TRUE(destroyed.empty());
}

// The three ways to be refused: index 7 has no registered scene, boot is the last scene loaded,
// and game is registered but not loaded.
INSTANTIATE_TEST_SUITE_P(
    Refusals, SceneManagerRefusalTest,
    testing::Values(
        RefusedCase{"UnknownBuildIndex", [](SceneManager& s) { return s.LoadScene(7); }},
        RefusedCase{"UnloadTheOnlyScene", [](SceneManager& s) { return s.UnloadScene(BOOT); }},
        RefusedCase{"UnloadASceneNotLoaded", [](SceneManager& s) { return s.UnloadScene(GAME); }}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// Each co_await suspends until the load has completed, so the active scene's name read after it is
// the new one. Both parameters are references and must outlive the suspended routine.
Routine ReturnToMenu(SceneManager& scenes, std::vector<std::string>& marks)
{
    marks.push_back("asked transit");
    co_await scenes.LoadScene(TRANSIT, LoadSceneMode::Single);
    marks.push_back("in " + scenes.ActiveScene().Name());
    co_await scenes.LoadScene(GAME, LoadSceneMode::Single);
    marks.push_back("in " + scenes.ActiveScene().Name());
}

TEST_F(SceneManagerTest, ARoutineOnASurvivorAwaitsLoadsThatReplaceItsScene)
{
    Load(GAME, LoadSceneMode::Single);
    SceneObject& persistent = scenes.CreateObject("persistent-host");
    scenes.KeepAcrossLoads(persistent);
    Host& host = persistent.AddComponent<Host>();
    std::vector<std::string> marks;
    const engine::RoutineHandle routine = host.StartRoutine(ReturnToMenu(scenes, marks));

    // One step completes the transit load and resumes the routine, which then asks for game. That
    // second request waits for the next step, hence two marks now and the third after another
    // step.
    engine.Step(0.1);
    EXPECT_EQ(marks, (std::vector<std::string>{"asked transit", "in transit"}));
    EXPECT_EQ(destroyed, (std::vector<std::string>{"game-content"}));
    engine.Step(0.1);
    EXPECT_EQ(marks, (std::vector<std::string>{"asked transit", "in transit", "in game"}));
    EXPECT_TRUE(routine.HasFinished());
    EXPECT_NE(scenes.Find("game-content"), nullptr);
}

// The host lives in the scene that the routine's own request replaces. Destroying the host stops
// the routine at its first co_await, so "in transit" is never recorded and the handle reports
// Stopped rather than finished.
TEST_F(SceneManagerTest, ARoutineHostedInAReplacedSceneStopsWithIt)
{
    Load(BOOT, LoadSceneMode::Single);
    Host& host = scenes.CreateObject("scene-host").AddComponent<Host>();
    std::vector<std::string> marks;
    const engine::RoutineHandle routine = host.StartRoutine(ReturnToMenu(scenes, marks));
    engine.Step(0.1);
    EXPECT_EQ(marks, (std::vector<std::string>{"asked transit"}));
    EXPECT_EQ(routine.End(), engine::RoutineEnd::Stopped);
}

TEST_F(SceneManagerTest, ObjectsMadeByOnDestroyDuringASingleLoadLandInTheNewScene)
{
    class Spawner final : public Component
    {
    protected:
        // Runs while the single load is clearing boot. The new object must land in game, since one
        // placed in the outgoing scene would be lost with it.
        void OnDestroy() override { Scenes().CreateObject("spawned-late"); }
    };
    Load(BOOT, LoadSceneMode::Single);
    scenes.CreateObject("spawner").AddComponent<Spawner>();
    Load(GAME, LoadSceneMode::Single);
    SceneObject* spawned = scenes.Find("spawned-late");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->GetScene().Name(), "game");
}

// The inactive object comes first and has the same name, so a search that ignored the active flag
// would return it. The expected match sits under a parent, which shows that the search goes below
// the roots.
TEST_F(SceneManagerTest, FindSkipsInactiveObjectsAndSearchesTheSurvivors)
{
    SceneObject& hidden = scenes.CreateObject("ok-button");
    hidden.SetActive(false);
    SceneObject& parent = scenes.CreateObject("parent");
    SceneObject& visible = scenes.CreateObject("ok-button", parent);
    EXPECT_EQ(scenes.Find("ok-button"), &visible);

    SceneObject& kept = scenes.CreateObject("kept");
    scenes.KeepAcrossLoads(kept);
    EXPECT_EQ(scenes.Find("kept"), &kept);
}

// On its destruction, leaves behind an object of its own in the active scene.
class LateSpawner final : public Component
{
public:
    explicit LateSpawner(std::vector<std::string>& destroyed) : _destroyed(destroyed) {}

protected:
    void OnDestroy() override
    {
        // Recorded before spawning, so the name of this object precedes that of the one it leaves
        // behind.
        _destroyed.push_back(Object().Name());
        Scenes().CreateObject("spawned").AddComponent<Witness>(_destroyed);
    }

private:
    std::vector<std::string>& _destroyed;
};

TEST_F(SceneManagerTest, TearingDownTheEngineDestroysEveryObjectEvenOnesMadeMeanwhile)
{
    // Declared outside the block so that it outlives the local engine, whose destructor fills it
    // at the closing brace.
    std::vector<std::string> torn;
    {
        Engine local;
        local.Scenes().CreateObject("in-scene").AddComponent<Witness>(torn);
        SceneObject& kept = local.Scenes().CreateObject("kept");
        kept.AddComponent<LateSpawner>(torn);
        local.Scenes().KeepAcrossLoads(kept);
    }
    // The active scene is emptied first, then the survivors. Destroying "kept" puts "spawned" into
    // the already emptied active scene, so a single pass over the scenes would miss it.
    EXPECT_EQ(torn, (std::vector<std::string>{"in-scene", "kept", "spawned"}));
}

} // namespace
