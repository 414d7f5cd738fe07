/*
 * Checks the object tree and its components: destruction, handles, component lookup, sibling order
 * and reparenting. Objects are created through a fixture that owns an engine, and no scene is
 * loaded, so they go to the scene that is active from the start. The destruction tests run twice,
 * once with immediate destruction and once with destruction deferred to the end of the frame, and
 * share the same final checks. The remaining tests change the tree directly and read it back
 * without stepping the engine.
 */
#include "engine/SceneObject.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using engine::Component;
using engine::Engine;
using engine::Handle;
using engine::SceneObject;

// Left open for derivation so that lookups by this type can be tested against the derived
// component below. Other is unrelated and must never match such a lookup.
class Marker : public Component
{
};

class SpecialMarker final : public Marker
{
};

class Other final : public Component
{
};

class SceneObjectTest : public testing::Test
{
protected:
    // The engine owns the object; the reference is good until the object is destroyed.
    SceneObject& Create(const std::string& name) { return engine.Scenes().CreateObject(name); }
    SceneObject& Create(const std::string& name, SceneObject& parent)
    {
        return engine.Scenes().CreateObject(name, parent);
    }
    // Turns a list of objects into names, which keeps order comparisons short and failures
    // readable.
    static std::vector<std::string> Names(const std::vector<SceneObject*>& objects)
    {
        std::vector<std::string> names;
        for (const SceneObject* object : objects)
        {
            names.push_back(object->Name());
        }
        return names;
    }

    Engine engine;
};

// Selects the way of destroying. The test bodies stay the same, so both ways must end in the same
// state.
struct DestroyCase
{
    const char* name;
    bool immediate;

    friend void PrintTo(const DestroyCase& c, std::ostream* os) { *os << c.name; }
};

class SceneObjectDestroyTest : public SceneObjectTest,
                               public testing::WithParamInterface<DestroyCase>
{
protected:
    void DestroyObject(SceneObject& object)
    {
        if (GetParam().immediate)
        {
            engine.Scenes().DestroyImmediate(object);
        }
        else
        {
            // The object is only marked here and can still be read. The immediate branch has no
            // such check because its reference is already dangling.
            engine.Scenes().Destroy(object);
            EXPECT_TRUE(object.IsBeingDestroyed());
        }
    }
    void DestroyComponent(Component& component)
    {
        if (GetParam().immediate)
        {
            engine.Scenes().DestroyImmediate(component);
        }
        else
        {
            engine.Scenes().Destroy(component);
        }
    }
    // A deferred destroy is done at the end of the frame; until then everything still reads.
    void FinishFrame(const std::vector<bool>& liveUntilThen)
    {
        // The flags were copied by the caller after the destroy call but before this step, so they
        // show the state in between. In the immediate case they are already false, so they are
        // ignored and no step is needed.
        if (!GetParam().immediate)
        {
            for (bool live : liveUntilThen)
            {
                EXPECT_TRUE(live);
            }
            engine.Step(0.1);
        }
    }
};

TEST_P(SceneObjectDestroyTest, HandlesToADestroyedObjectItsChildrenAndComponentsReadAsNone)
{
    SceneObject& parent = Create("parent");
    SceneObject& child = Create("child", parent);
    Handle<SceneObject> parentHandle(parent);
    Handle<SceneObject> childHandle(child);
    Handle<Marker> componentHandle(child.AddComponent<Marker>());
    // A handle converts to one of its base type. It must follow the same component and go empty
    // together with the original.
    Handle<Component> baseHandle = componentHandle;

    DestroyObject(parent);
    // The handles are turned into plain bools here, before the step inside FinishFrame can empty
    // them.
    FinishFrame({bool(parentHandle), bool(childHandle), bool(componentHandle)});

    EXPECT_FALSE(parentHandle);
    EXPECT_EQ(parentHandle.Get(), nullptr);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_FALSE(baseHandle);
    // Destroying the parent takes the child along; a child left behind as a root would make this
    // count 1.
    EXPECT_EQ(engine.Scenes().ActiveScene().RootCount(), 0u);
}

TEST_P(SceneObjectDestroyTest, ADestroyedComponentLeavesTheObjectAndTheOtherComponents)
{
    SceneObject& object = Create("object");
    Handle<Marker> destroyed(object.AddComponent<Marker>());
    Handle<Other> kept(object.AddComponent<Other>());

    // The handle is dereferenced while the component is alive; afterwards it yields null and may
    // only be tested.
    DestroyComponent(*destroyed);
    FinishFrame({bool(destroyed)});

    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(kept);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    // Two components were added and one removed. The count shows that the removed one leaves the
    // object's list, not just that its handle went empty.
    EXPECT_EQ(object.ComponentCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Destroys, SceneObjectDestroyTest,
                         testing::Values(DestroyCase{"Immediate", true},
                                         DestroyCase{"AtEndOfFrame", false}),
                         [](const testing::TestParamInfo<DestroyCase>& info)
                         { return info.param.name; });

// A slot may be handed to a new object, but a handle to the former occupant must not come to life
// again. If handles were told apart by slot alone, the old one could read as a later object.
TEST_F(SceneObjectTest, AHandleStaysNoneWhenItsSlotIsReused)
{
    Handle<SceneObject> old(Create("old"));
    engine.Scenes().DestroyImmediate(*old);
    // Churn enough objects to recycle released slots many times over.
    for (int i = 0; i < 3000; ++i)
    {
        engine.Scenes().DestroyImmediate(Create("churn"));
    }
    Handle<SceneObject> fresh(Create("fresh"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
    // Must hold even if both handles happen to refer to the same slot.
    EXPECT_NE(old, fresh);
}

// Both handles have the same static type, so the cast has to look at the actual component. A
// mismatch gives an empty handle, not an error.
TEST_F(SceneObjectTest, HandleCastFindsTheDerivedTypeOrNone)
{
    SceneObject& object = Create("object");
    Handle<Component> special(object.AddComponent<SpecialMarker>());
    Handle<Component> other(object.AddComponent<Other>());
    EXPECT_TRUE(engine::HandleCast<SpecialMarker>(special));
    EXPECT_FALSE(engine::HandleCast<SpecialMarker>(other));
}

TEST_F(SceneObjectTest, GetComponentFindsTheFirstOfATypeIncludingDerivedOnes)
{
    SceneObject& object = Create("object");
    object.AddComponent<Other>();
    SpecialMarker& special = object.AddComponent<SpecialMarker>();
    object.AddComponent<Marker>();
    // Other is skipped and the derived component wins, because it was added before the plain
    // Marker. An exact type match would have returned the later one.
    EXPECT_EQ(object.GetComponent<Marker>(), &special);
    EXPECT_EQ(object.GetComponents<Marker>().size(), 2u);
    EXPECT_EQ(object.Components().size(), 3u);
}

TEST_F(SceneObjectTest, ComponentSearchesWalkChildrenInOrderAndParentsUpward)
{
    SceneObject& root = Create("root");
    SceneObject& first = Create("first", root);
    SceneObject& second = Create("second", root);
    SceneObject& deep = Create("deep", first);
    Marker& inDeep = deep.AddComponent<Marker>();
    second.AddComponent<Marker>();
    Other& onRoot = root.AddComponent<Other>();

    // The search goes depth first: "deep" sits under the first child, so it is reached before the
    // second child although it is one level lower.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &inDeep);
    first.SetActive(false);
    // Switching off "first" hides its whole subtree, so the search moves on to "second". Passing
    // true brings the inactive branch back in.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), second.GetComponent<Marker>());
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &inDeep);
    // Climbs two levels, from deep through first to root. The upward search does not look down
    // again, so the markers below root are not found in the next check.
    EXPECT_EQ(deep.GetComponentInParent<Other>(), &onRoot);
    EXPECT_EQ(root.GetComponentInParent<Marker>(), nullptr);
}

TEST_F(SceneObjectTest, SiblingOrderCanBeRearranged)
{
    SceneObject& parent = Create("parent");
    SceneObject& a = Create("a", parent);
    Create("b", parent);
    SceneObject& c = Create("c", parent);

    a.SetAsLastSibling();
    // Starting from a, b, c, moving a to the end closes the gap it leaves.
    EXPECT_EQ(Names(parent.Children()), (std::vector<std::string>{"b", "c", "a"}));
    c.SetAsFirstSibling();
    EXPECT_EQ(Names(parent.Children()), (std::vector<std::string>{"c", "b", "a"}));
    c.SetSiblingIndex(1);
    // The index counts positions after the move: taking c out of c, b, a leaves b, a, and
    // inserting at 1 gives b, c, a.
    EXPECT_EQ(Names(parent.Children()), (std::vector<std::string>{"b", "c", "a"}));
    c.SetSiblingIndex(99);
    // An index past the end is clamped to the last place, so 99 becomes 2 with three children.
    // Child, by contrast, throws for an index out of range.
    EXPECT_EQ(Names(parent.Children()), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(c.SiblingIndex(), 2u);
    EXPECT_EQ(&parent.Child(1), &a);
    EXPECT_THROW(parent.Child(3), std::out_of_range);
}

TEST_F(SceneObjectTest, FindChildLooksOnlyAtDirectChildren)
{
    SceneObject& parent = Create("parent");
    SceneObject& shadow = Create("shadow", parent);
    Create("shadow", parent);
    Create("nested", Create("middle", parent));
    // With two children of the same name, the earlier sibling is returned. "nested" exists but is
    // a grandchild, so the search from parent gives null.
    EXPECT_EQ(parent.FindChild("shadow"), &shadow);
    EXPECT_EQ(parent.FindChild("nested"), nullptr);
    EXPECT_EQ(parent.FindChild("missing"), nullptr);
}

TEST_F(SceneObjectTest, ReparentingMovesTheObjectToTheEndOfItsNewParent)
{
    SceneObject& left = Create("left");
    SceneObject& right = Create("right");
    Create("existing", right);
    SceneObject& moved = Create("moved", left);

    moved.SetParent(&right);
    EXPECT_EQ(left.ChildCount(), 0u);
    EXPECT_EQ(Names(right.Children()), (std::vector<std::string>{"existing", "moved"}));
    EXPECT_EQ(moved.Parent(), &right);

    // A null parent makes the object a root of the scene it is in. It joins at the end of the
    // roots, after left and right, just as it joined the end of its new parent's children.
    moved.SetParent(nullptr);
    EXPECT_EQ(right.ChildCount(), 1u);
    EXPECT_EQ(moved.Parent(), nullptr);
    EXPECT_EQ(&moved.GetScene(), &engine.Scenes().ActiveScene());
    EXPECT_EQ(Names(engine.Scenes().ActiveScene().RootObjects()),
              (std::vector<std::string>{"left", "right", "moved"}));
}

TEST_F(SceneObjectTest, ReparentingUnderAnInactiveParentDeactivatesInTheHierarchy)
{
    SceneObject& off = Create("off");
    off.SetActive(false);
    SceneObject& moved = Create("moved");
    moved.SetParent(&off);
    // The object's own flag is untouched by the move; its state in the hierarchy also depends on
    // its ancestors. That is why leaving the inactive parent makes it active again without a call
    // to SetActive.
    EXPECT_TRUE(moved.IsActiveSelf());
    EXPECT_FALSE(moved.IsActiveInHierarchy());
    moved.SetParent(nullptr);
    EXPECT_TRUE(moved.IsActiveInHierarchy());
}

TEST_F(SceneObjectTest, MovingAnObjectUnderItselfIsRefused)
{
    engine::Log::SetConsoleEnabled(false);
    SceneObject& top = Create("top");
    SceneObject& middle = Create("middle", top);
    SceneObject& bottom = Create("bottom", middle);
    // Bottom is a grandchild of top, so accepting this would close a loop in which a walk up the
    // parents never ends. The next call is the shortest such loop. Both must return normally and
    // leave the tree as it was.
    top.SetParent(&bottom);
    top.SetParent(&top);
    engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(top.Parent(), nullptr);
    EXPECT_EQ(bottom.Parent(), &middle);
    EXPECT_TRUE(bottom.IsChildOf(top));
}

} // namespace
