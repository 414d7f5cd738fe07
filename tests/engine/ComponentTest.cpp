/*
 * Pins down the order in which components hear their lifecycle hooks and messages. Recording
 * components append a line for each call to one journal owned by the fixture, and tests compare it
 * with the exact expected sequence. A test builds objects through the scene manager, moves time
 * with Step, and takes the journal after each phase so that the next check sees only new entries.
 * The small components further down cover a hook that throws and messages sent by name.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using engine::Component;
using engine::Engine;
using engine::SceneObject;
using Journal = std::vector<std::string>;

// Writes "name.Hook" for every lifecycle hook it hears; tests can hang extra work on a hook.
class Recorder : public Component
{
public:
    Recorder(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    // These callbacks run inside the hook, after its own line is written. Anything they cause,
    // such as the hooks of a newly added component, therefore appears behind that line in the
    // journal.
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onEnable;

protected:
    void OnCreate() override { Write("OnCreate"); }
    void OnEnable() override
    {
        Write("OnEnable");
        if (onEnable)
        {
            onEnable(*this);
        }
    }
    void OnStart() override
    {
        Write("OnStart");
        if (onStart)
        {
            onStart(*this);
        }
    }
    void OnUpdate() override
    {
        Write("OnUpdate");
        if (onUpdate)
        {
            onUpdate(*this);
        }
    }
    void OnLateUpdate() override { Write("OnLateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override
    {
        Write(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
    }
    void OnApplicationFocus(bool focused) override
    {
        Write(focused ? "OnApplicationFocus(true)" : "OnApplicationFocus(false)");
    }
    void OnApplicationQuit() override { Write("OnApplicationQuit"); }

private:
    // The name in front tells several recorders apart in the one journal they share, as in
    // "a.OnUpdate".
    void Write(const std::string& hook) { _journal.push_back(_name + "." + hook); }

    // A reference to the fixture's journal, which must outlive the component because OnDisable and
    // OnDestroy still write to it.
    Journal& _journal;
    std::string _name;
};

class ComponentTest : public testing::Test
{
protected:
    // Returns the entries gathered so far and leaves the journal empty. Tests also call it without
    // using the result, to drop setup entries they don't care about.
    Journal TakeJournal() { return std::exchange(journal, {}); }

    // Declared first so that it outlives the engine, whose teardown still writes to it.
    Journal journal;
    Engine engine;
};

TEST_F(ComponentTest, HooksRunInLifecycleOrderAcrossFrames)
{
    SceneObject& object = engine.Scenes().CreateObject("object");
    Recorder& recorder = object.AddComponent<Recorder>(journal, "a");
    // Both hooks have run by the time AddComponent returns, before any Step. OnStart waits for the
    // next frame.
    EXPECT_EQ(TakeJournal(), (Journal{"a.OnCreate", "a.OnEnable"}));

    engine.Step(0.1);
    EXPECT_EQ(TakeJournal(), (Journal{"a.OnStart", "a.OnUpdate", "a.OnLateUpdate"}));
    engine.Step(0.1);
    EXPECT_EQ(TakeJournal(), (Journal{"a.OnUpdate", "a.OnLateUpdate"}));

    // Destroy only marks the component. Nothing is heard at once, the component still gets its
    // update and late update in the next Step, and OnDisable and OnDestroy follow at the end of
    // that frame.
    engine.Scenes().Destroy(recorder);
    EXPECT_TRUE(TakeJournal().empty());
    engine.Step(0.1);
    EXPECT_EQ(TakeJournal(),
              (Journal{"a.OnUpdate", "a.OnLateUpdate", "a.OnDisable", "a.OnDestroy"}));
    engine.Step(0.1);
    EXPECT_TRUE(TakeJournal().empty());
}

// The first Step adds "b" and its entries are dropped. In the second, the start of "b" comes
// before the update of "a", because starting is a phase of its own that is finished before any
// update. Within a phase, components run in the order they were added.
TEST_F(ComponentTest, AComponentAddedDuringUpdateStartsInTheNextFrame)
{
    SceneObject& object = engine.Scenes().CreateObject("object");
    Recorder& first = object.AddComponent<Recorder>(journal, "a");
    first.onUpdate = [this](Recorder& self)
    {
        self.onUpdate = nullptr;
        self.Object().AddComponent<Recorder>(journal, "b");
    };
    engine.Step(0.1);
    TakeJournal();
    engine.Step(0.1);
    EXPECT_EQ(TakeJournal(), (Journal{"b.OnStart", "a.OnUpdate", "b.OnUpdate", "a.OnLateUpdate",
                                      "b.OnLateUpdate"}));
}

// The entries for "b" sit right behind "a.OnUpdate", which shows that its creation happens inside
// the AddComponent call. It gets neither an update nor a late update in that frame, since it has
// not started yet.
TEST_F(ComponentTest, AComponentAddedDuringUpdateIsCreatedAtOnceButNotUpdated)
{
    SceneObject& object = engine.Scenes().CreateObject("object");
    Recorder& first = object.AddComponent<Recorder>(journal, "a");
    first.onUpdate = [this](Recorder& self)
    {
        self.onUpdate = nullptr;
        self.Object().AddComponent<Recorder>(journal, "b");
    };
    TakeJournal();
    engine.Step(0.1);
    EXPECT_EQ(TakeJournal(),
              (Journal{"a.OnStart", "a.OnUpdate", "b.OnCreate", "b.OnEnable", "a.OnLateUpdate"}));
}

// The start phase also picks up components that are added while it runs. So "b", added from the
// OnStart of "a", starts and updates in this very frame, unlike one added during update.
TEST_F(ComponentTest, AComponentAddedDuringStartStartsInTheSameFrame)
{
    SceneObject& object = engine.Scenes().CreateObject("object");
    Recorder& first = object.AddComponent<Recorder>(journal, "a");
    first.onStart = [this](Recorder& self) { self.Object().AddComponent<Recorder>(journal, "b"); };
    TakeJournal();
    engine.Step(0.1);
    EXPECT_EQ(TakeJournal(),
              (Journal{"a.OnStart", "b.OnCreate", "b.OnEnable", "b.OnStart", "a.OnUpdate",
                       "b.OnUpdate", "a.OnLateUpdate", "b.OnLateUpdate"}));
}

TEST_F(ComponentTest, DeactivatingAnAncestorDisablesAndReactivatingEnablesWithoutRestarting)
{
    SceneObject& parent = engine.Scenes().CreateObject("parent");
    SceneObject& child = engine.Scenes().CreateObject("child", parent);
    child.AddComponent<Recorder>(journal, "c");
    engine.Step(0.1);
    TakeJournal();

    // The child hears OnDisable at once, though only its parent was switched. Its own flag stays
    // set, which is what lets it come back when the parent does.
    parent.SetActive(false);
    EXPECT_EQ(TakeJournal(), (Journal{"c.OnDisable"}));
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_FALSE(child.IsActiveInHierarchy());
    engine.Step(0.1);
    EXPECT_TRUE(TakeJournal().empty());

    parent.SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"c.OnEnable"}));
    // No second OnStart: a component starts once in its life, however often it is disabled and
    // enabled.
    engine.Step(0.1);
    EXPECT_EQ(TakeJournal(), (Journal{"c.OnUpdate", "c.OnLateUpdate"}));
}

// The journal holds a single OnDisable, from the child's own switch. Turning the parent off and on
// adds nothing, because the child was already inactive and its own flag still holds it back.
TEST_F(ComponentTest, AChildSwitchedOffItselfStaysOffWhenItsParentReturns)
{
    SceneObject& parent = engine.Scenes().CreateObject("parent");
    SceneObject& child = engine.Scenes().CreateObject("child", parent);
    child.AddComponent<Recorder>(journal, "c");
    child.SetActive(false);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_EQ(TakeJournal(), (Journal{"c.OnCreate", "c.OnEnable", "c.OnDisable"}));
}

TEST_F(ComponentTest, HooksSeeTheWholeSubtreeInItsNewState)
{
    // OnEnable of the parent's component already sees the child as active.
    SceneObject& parent = engine.Scenes().CreateObject("parent");
    SceneObject& child = engine.Scenes().CreateObject("child", parent);
    // Switched off before the component is added, so that OnEnable is held back until the callback
    // is in place. On an active parent it would run inside AddComponent, before the test could
    // attach anything.
    parent.SetActive(false);
    Recorder& recorder = parent.AddComponent<Recorder>(journal, "p");
    bool childWasActive = false;
    recorder.onEnable = [&](Recorder&) { childWasActive = child.IsActiveInHierarchy(); };
    // The whole subtree must be marked active before the first hook runs. If states and hooks were
    // handled object by object, the parent's OnEnable would still find the child inactive.
    parent.SetActive(true);
    EXPECT_TRUE(childWasActive);
}

// While the object is inactive even OnCreate is held back, and stepping a frame does not change
// that. Activation then brings OnCreate and OnEnable at once, and the next Step brings OnStart.
TEST_F(ComponentTest, AComponentOnAnInactiveObjectIsCreatedWhenTheObjectFirstActivates)
{
    SceneObject& object = engine.Scenes().CreateObject("object");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "a");
    engine.Step(0.1);
    EXPECT_TRUE(TakeJournal().empty());

    object.SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"a.OnCreate", "a.OnEnable"}));
    engine.Step(0.1);
    EXPECT_EQ(TakeJournal(), (Journal{"a.OnStart", "a.OnUpdate", "a.OnLateUpdate"}));
}

TEST_F(ComponentTest, ADisabledComponentStartsOnlyOnceEnabled)
{
    SceneObject& object = engine.Scenes().CreateObject("object");
    Recorder& recorder = object.AddComponent<Recorder>(journal, "a");
    // The component was enabled when it was added, so it has already heard OnCreate and OnEnable.
    // Disabling it before the first Step keeps OnStart pending until it is enabled again.
    recorder.SetEnabled(false);
    engine.Step(0.1);
    EXPECT_EQ(TakeJournal(), (Journal{"a.OnCreate", "a.OnEnable", "a.OnDisable"}));

    recorder.SetEnabled(true);
    engine.Step(0.1);
    EXPECT_EQ(TakeJournal(), (Journal{"a.OnEnable", "a.OnStart", "a.OnUpdate", "a.OnLateUpdate"}));
    // Toggling between two frames gives an OnDisable and OnEnable pair immediately, and the next
    // frame carries on with updates and no new OnStart.
    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    engine.Step(0.1);
    EXPECT_EQ(TakeJournal(),
              (Journal{"a.OnDisable", "a.OnEnable", "a.OnUpdate", "a.OnLateUpdate"}));
}

// The subtree is handled in two passes, parent first in each: every component is disabled before
// any is destroyed. An OnDisable hook can therefore still rely on its neighbours. DestroyImmediate
// does all this before it returns, with no Step needed.
TEST_F(ComponentTest, DestroyingAnObjectDisablesThenDestroysEveryComponentBelowIt)
{
    SceneObject& parent = engine.Scenes().CreateObject("parent");
    SceneObject& child = engine.Scenes().CreateObject("child", parent);
    parent.AddComponent<Recorder>(journal, "p");
    child.AddComponent<Recorder>(journal, "c");
    TakeJournal();
    engine.Scenes().DestroyImmediate(parent);
    EXPECT_EQ(TakeJournal(), (Journal{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

// OnCreate and OnDestroy come as a pair. This component never got the first because its object was
// inactive, so it must not hear the second.
TEST_F(ComponentTest, AComponentThatNeverWasCreatedHearsNoDestroy)
{
    SceneObject& object = engine.Scenes().CreateObject("object");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "a");
    engine.Scenes().DestroyImmediate(object);
    EXPECT_TRUE(TakeJournal().empty());
}

// Sets up one component that should hear the notifications and two that should not: one on an
// inactive object, and one that is itself disabled on an active object.
TEST_F(ComponentTest, ApplicationNotificationsReachEnabledComponentsOnActiveObjects)
{
    SceneObject& on = engine.Scenes().CreateObject("on");
    on.AddComponent<Recorder>(journal, "on");
    SceneObject& off = engine.Scenes().CreateObject("off");
    off.AddComponent<Recorder>(journal, "off");
    off.SetActive(false);
    Recorder& disabled = on.AddComponent<Recorder>(journal, "disabled");
    disabled.SetEnabled(false);
    TakeJournal();

    engine.NotifyApplicationPause(true);
    engine.NotifyApplicationPause(false);
    engine.NotifyApplicationFocus(false);
    engine.NotifyApplicationQuit();
    EXPECT_EQ(TakeJournal(), (Journal{"on.OnApplicationPause(true)", "on.OnApplicationPause(false)",
                                      "on.OnApplicationFocus(false)", "on.OnApplicationQuit"}));
}

class Thrower final : public Component
{
protected:
    void OnUpdate() override { throw std::runtime_error("update broke"); }
};

TEST_F(ComponentTest, AThrowingHookIsLoggedAndTheOthersStillRun)
{
    std::vector<std::string> errors;
    // The console switch is global to the log, so it is turned off only around the expected error
    // and turned back on afterwards for the tests that follow.
    engine::Log::SetConsoleEnabled(false);
    const auto token = engine::Log::Received().Subscribe(
        [&errors](engine::LogLevel level, const std::string& text)
        {
            if (level == engine::LogLevel::Error)
            {
                errors.push_back(text);
            }
        });
    SceneObject& object = engine.Scenes().CreateObject("faulty");
    // Added ahead of the recorder, so its exception is thrown before the recorder's update is due.
    // The journal must show the recorder's frame complete all the same.
    object.AddComponent<Thrower>();
    object.AddComponent<Recorder>(journal, "a");
    engine.Step(0.1);
    // The subscribed lambda refers to the local error list, so it has to be removed before that
    // list goes out of scope.
    engine::Log::Received().Unsubscribe(token);
    engine::Log::SetConsoleEnabled(true);

    EXPECT_EQ(TakeJournal(),
              (Journal{"a.OnCreate", "a.OnEnable", "a.OnStart", "a.OnUpdate", "a.OnLateUpdate"}));
    // Exactly one error is expected, and the test stops otherwise, because the checks below read
    // the first entry. That entry must give both the exception's text and the object's name.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("update broke"), std::string::npos);
    EXPECT_NE(errors[0].find("faulty"), std::string::npos);
}

class Listener final : public Component
{
public:
    Listener(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

protected:
    void OnCreate() override
    {
        // Registered in OnCreate, so on an active object the handlers are in place as soon as
        // AddComponent returns.
        RegisterMessage("Dragged", [this] { _journal.push_back(_name + ".Dragged"); });
        RegisterMessage("Dropped",
                        [this](const std::any& argument) {
                            // std::any_cast needs the exact type that was sent. The 7 in the test
                            // is an int and matches; a long or a double would throw
                            // std::bad_any_cast.
                            _journal.push_back(_name + ".Dropped(" +
                                               std::to_string(std::any_cast<int>(argument)) + ")");
                        });
    }

private:
    Journal& _journal;
    std::string _name;
};

class SelfDestroyingListener final : public Component
{
protected:
    void OnCreate() override
    {
        // Removes the component while one of its own handlers is running, and touches no member
        // afterwards.
        RegisterMessage("Dragged", [this] { Scenes().DestroyImmediate(*this); });
    }
};

TEST_F(ComponentTest, MessagesReachEveryComponentWithAHandlerByName)
{
    SceneObject& object = engine.Scenes().CreateObject("object");
    object.AddComponent<Listener>(journal, "a");
    // Placed between the two listeners on purpose: its removal in the middle of delivery must not
    // make the loop skip "b", which comes after it.
    object.AddComponent<SelfDestroyingListener>();
    object.AddComponent<Recorder>(journal, "silent");
    object.AddComponent<Listener>(journal, "b");
    TakeJournal();

    object.SendMessage("Dragged");
    object.SendMessage("Dropped", 7);
    // A name without any handler is not an error and leaves no entry.
    object.SendMessage("NoSuchMessage");
    EXPECT_EQ(TakeJournal(), (Journal{"a.Dragged", "b.Dragged", "a.Dropped(7)", "b.Dropped(7)"}));
    EXPECT_EQ(object.GetComponent<SelfDestroyingListener>(), nullptr);
}

} // namespace
