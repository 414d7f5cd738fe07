/*
 * Checks how positions, rotations and scales combine along a chain of parent objects, and that the
 * quaternions beneath them agree with Euler angles. The object tests build a small hierarchy in an
 * engine of their own, place it through local values, and compare world values with results worked
 * out by hand or recorded before a change. The quaternion tests need no engine and compare
 * rotations by what they do to the three axes. Nearly all comparisons allow a small absolute
 * error, as the values pass through float trigonometry.
 */
#include "engine/Transform.h"

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>
#include <ostream>

namespace
{

using engine::Engine;
using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

constexpr float TOLERANCE = 1e-3f;

// Compares each component on its own, so a failure names the axis that is off. The checks are not
// fatal, and the rest of the test still runs.
void ExpectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE);
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE);
    EXPECT_NEAR(actual.z, expected.z, TOLERANCE);
}

struct Placement
{
    Vec3 position;
    Vec3 euler;
    // Defaults to one rather than zero, so a placement written with only position and angles keeps
    // its size.
    Vec3 scale = Vec3::One();
};

void Place(Transform& transform, const Placement& placement)
{
    transform.SetLocalPosition(placement.position);
    transform.SetLocalEulerAngles(placement.euler);
    transform.SetLocalScale(placement.scale);
}

class TransformTest : public testing::Test
{
protected:
    SceneObject& Create(const char* name) { return engine.Scenes().CreateObject(name); }

    // GoogleTest builds a new fixture for each test, so objects from one test are not there in the
    // next. The tests hold plain references into this engine's scenes.
    Engine engine;
};

TEST_F(TransformTest, WorldPositionFollowsTheParentChain)
{
    SceneObject& parent = Create("parent");
    SceneObject& child = engine.Scenes().CreateObject("child", parent);
    Place(parent.GetTransform(), {{100, 50, 10}, {0, 0, 90}, {2, 2, 1}});
    child.GetTransform().SetLocalPosition({10, 0, -5});
    // Rotated a quarter turn and doubled: local +x points up the world's y axis.
    ExpectNear(child.GetTransform().Position(), {100, 70, 5});
    // The child's own world position must map back to its local origin, which undoes translation,
    // rotation and scale together.
    ExpectNear(child.GetTransform().InverseTransformPoint({100, 70, 5}), {0, 0, 0});
}

struct ReparentCase
{
    const char* name;
    Placement oldParent;
    Placement newParent;
    Placement object;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const ReparentCase& c, std::ostream* os) { *os << c.name; }
};

class TransformReparentTest : public TransformTest, public testing::WithParamInterface<ReparentCase>
{
};

// Moves an object from one parent to another and then to none, and expects it to stay put in the
// world. In the "Scaled" case the object sits at 5 + 2 * 10 = 25 on x and y and at 20 on z. Under
// the new parent, at z -80 with scale 0.5, its local position has to become (50, 50, 200).
TEST_P(TransformReparentTest, KeepsTheWorldPosition)
{
    const ReparentCase& c = GetParam();
    SceneObject& oldParent = Create("old");
    SceneObject& newParent = Create("new");
    SceneObject& object = engine.Scenes().CreateObject("object", oldParent);
    Place(oldParent.GetTransform(), c.oldParent);
    Place(newParent.GetTransform(), c.newParent);
    Place(object.GetTransform(), c.object);
    const Vec3 worldPosition = object.GetTransform().Position();
    // A point away from the origin also shifts when rotation or scale changes, which the position
    // alone would not reveal. Both values must be taken before the first SetParent.
    const Vec3 worldCorner = object.GetTransform().TransformPoint({1, 1, 0});

    object.SetParent(&newParent);
    ExpectNear(object.GetTransform().Position(), worldPosition);
    // Rotation and scale are kept too when the new parent scales evenly.
    ExpectNear(object.GetTransform().TransformPoint({1, 1, 0}), worldCorner);

    object.SetParent(nullptr);
    ExpectNear(object.GetTransform().Position(), worldPosition);
    // With no parent, local and world space are the same, so the local position must now equal the
    // world one.
    ExpectNear(object.GetTransform().LocalPosition(), worldPosition);
}

// The new parents all scale evenly, which the corner check relies on: an uneven scale under a
// rotation can shear, and position, rotation and scale alone cannot undo that. The case names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Parents, TransformReparentTest,
    testing::Values(
        ReparentCase{"Translated", {{10, 20, 30}, {}}, {{-5, 0, 100}, {}}, {{1, 2, 3}, {}}},
        ReparentCase{"Rotated",
                     {{0, 0, 0}, {0, 0, 45}},
                     {{300, -200, 0}, {0, 0, -30}},
                     {{50, 0, -10}, {0, 0, 15}}},
        ReparentCase{"Scaled",
                     {{5, 5, 0}, {}, {2, 2, 2}},
                     {{0, 0, -80}, {}, {0.5f, 0.5f, 0.5f}},
                     {{10, 10, 10}, {}, {3, 3, 3}}},
        ReparentCase{"AllAtOnce",
                     {{100, 0, -40}, {0, 0, 90}, {2, 2, 1}},
                     {{-250, 30, -150}, {0, 0, 180}, {1.5f, 1.5f, 1.5f}},
                     {{7, -3, 2}, {0, 0, -20}, {1, 1, 1}}}),
    [](const testing::TestParamInfo<ReparentCase>& info) { return info.param.name; });

TEST_F(TransformTest, ReparentingWithoutKeepingTheWorldPositionKeepsTheLocalOne)
{
    SceneObject& parent = Create("parent");
    parent.GetTransform().SetLocalPosition({100, 100, 0});
    SceneObject& object = Create("object");
    object.GetTransform().SetLocalPosition({1, 2, 3});
    // Passing false keeps the local values, so the object jumps in the world: (1, 2, 3) is now
    // measured from the parent at (100, 100, 0).
    object.SetParent(&parent, false);
    ExpectNear(object.GetTransform().LocalPosition(), {1, 2, 3});
    ExpectNear(object.GetTransform().Position(), {101, 102, 3});
}

TEST_F(TransformTest, SingleAxisWorldSettersKeepTheOtherAxes)
{
    SceneObject& parent = Create("parent");
    // The turn and the uneven scale mix the axes, so changing world x alone takes a change in both
    // local x and local y. A setter that wrote straight to one local axis would fail here. The
    // object starts at about (38.16, -36.81, 11) in the world.
    Place(parent.GetTransform(), {{40, -60, 20}, {0, 0, 30}, {2, 3, 1}});
    SceneObject& object = engine.Scenes().CreateObject("object", parent);
    object.GetTransform().SetLocalPosition({5, 7, -9});
    Transform& transform = object.GetTransform();
    const Vec3 start = transform.Position();

    // Each setter is checked against the results of those before it, so one that disturbs an axis
    // already set is caught.
    transform.SetPositionX(-317);
    ExpectNear(transform.Position(), {-317, start.y, start.z});
    transform.SetPositionZ(-150);
    ExpectNear(transform.Position(), {-317, start.y, -150});
    transform.SetPositionY(12);
    ExpectNear(transform.Position(), {-317, 12, -150});
}

TEST_F(TransformTest, RelativeMovesAddToTheirSpace)
{
    SceneObject& parent = Create("parent");
    Place(parent.GetTransform(), {{0, 0, 0}, {0, 0, 90}, {2, 2, 2}});
    SceneObject& object = engine.Scenes().CreateObject("object", parent);
    Transform& transform = object.GetTransform();

    // A world move ignores the parent's turn and scale, so x changes by exactly -1000. The local
    // move passes through them: -80 along z, doubled by the scale, gives -160, and a turn about z
    // leaves that direction alone.
    transform.MoveBy({-1000, 0, 0});
    ExpectNear(transform.Position(), {-1000, 0, 0});
    transform.MoveLocalBy({0, 0, -80});
    ExpectNear(transform.Position(), {-1000, 0, -160});
}

TEST_F(TransformTest, EulerAnglesReadBackAsSetAndWorldRotationComposes)
{
    SceneObject& parent = Create("parent");
    SceneObject& object = engine.Scenes().CreateObject("object", parent);
    parent.GetTransform().SetLocalEulerAngles({0, 0, 30});
    object.GetTransform().SetLocalEulerAngles({0, 0, -1});
    // Compared exactly: the angles must come back as they were set, -1 and not 359, which an
    // equivalent rotation could also give.
    EXPECT_EQ(object.GetTransform().LocalEulerAngles(), (Vec3{0, 0, -1}));
    ExpectNear(object.GetTransform().EulerAngles(), {0, 0, 29});

    // Setting the world rotation makes the local angles a computed result. Undoing the parent's 30
    // degrees takes -30, which is read back as 330.
    object.GetTransform().SetEulerAngles({0, 0, 0});
    ExpectNear(object.GetTransform().LocalEulerAngles(), {0, 0, 330});
}

TEST(QuaternionTest, EulerAnglesRoundTripAwayFromGimbalLock)
{
    // Gimbal lock occurs where the middle turn, the one about x, reaches 90 or 270 degrees. The
    // cases stay away from both, while y may be 90.
    const Vec3 cases[] = {{0, 0, 0},      {10, 20, 30}, {80, 0, 0}, {0, 170, 0},
                          {300, 45, 200}, {0, 0, 359},  {45, 90, 0}};
    for (const Vec3& degrees : cases)
    {
        SCOPED_TRACE(testing::Message() << degrees.x << "," << degrees.y << "," << degrees.z);
        const Quaternion q = Quaternion::Euler(degrees);
        const Quaternion back = Quaternion::Euler(q.EulerAngles());
        // The same rotation, whichever angles express it.
        for (const Vec3& v : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}})
        {
            ExpectNear(back.Rotate(v), q.Rotate(v));
        }
    }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY)
{
    const Quaternion q = Quaternion::Euler({90, 90, 90});
    // z turns x to y, x then turns y to z, y then turns z to x.
    ExpectNear(q.Rotate({1, 0, 0}), {1, 0, 0});
    // The rightmost factor acts first, so this product turns about z, then x, then y. Checking all
    // three axes fixes the whole rotation; the x axis alone, which ends where it began, would not.
    const Quaternion composed = Quaternion::AngleAxis(90, {0, 1, 0}) *
                                Quaternion::AngleAxis(90, {1, 0, 0}) *
                                Quaternion::AngleAxis(90, {0, 0, 1});
    for (const Vec3& v : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}})
    {
        ExpectNear(q.Rotate(v), composed.Rotate(v));
    }
}

} // namespace
