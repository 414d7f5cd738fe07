/*
 * Checks tweens that drive an object's position, rotation and scale, in world space and in the
 * parent's space. The usual course is to place an object, start a tween on the fixture's runner,
 * advance the frames and compare the transform with values worked out by hand. Angles are compared
 * as written, without wrapping to 0 to 360, so the direction and number of turns can be seen.
 * Shakes depend on the runner's seed, which has to be set before the shake is made.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenTestSupport.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using engine::Ease;
using engine::LoopType;
using engine::PathType;
using engine::SceneObject;
using engine::TweenHandle;
using engine::Vec3;

class TransformTweensTest : public engine::testing::TweenFixture
{
};

// Compares one component at a time, so a failure names the axis that is off. A tolerance of 0
// demands exact equality.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TransformTweensTest, ALinearPathKeepsAnEvenSpeedOverUnevenStretches)
{
    SceneObject& object = Make();
    // The path starts where the object is, at the origin, so its stretches are 30 and 10 long.
    // Over 2 s that is 20 units a second: x is 10 after 0.5 s and 20 after 1 s. Equal time per
    // stretch would have put it at 15 after 0.5 s.
    const std::array<Vec3, 2> waypoints = {Vec3{30.0f, 0.0f, 0.0f}, Vec3{30.0f, 10.0f, 0.0f}};
    engine::PathTo(tweens, object, waypoints, 2.0).SetEase(Ease::Linear);
    Run(0.5);
    ExpectNear(object.GetTransform().Position(), {10.0f, 0.0f, 0.0f});
    Run(0.5);
    ExpectNear(object.GetTransform().Position(), {20.0f, 0.0f, 0.0f});
    Run(1.0);
    ExpectNear(object.GetTransform().Position(), {30.0f, 10.0f, 0.0f});
}

TEST_F(TransformTweensTest, ACurvedPathRunsThroughEveryWaypoint)
{
    SceneObject& object = Make();
    object.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    const std::array<Vec3, 3> waypoints = {Vec3{100.0f, 50.0f, 5.0f}, Vec3{200.0f, -50.0f, 5.0f},
                                           Vec3{300.0f, 0.0f, -20.0f}};
    engine::PathTo(tweens, object, waypoints, 1.0, PathType::CatmullRom, 10).SetEase(Ease::Linear);
    std::vector<Vec3> trail;
    // 1/1024 has an exact binary form, so the 1024 steps add up to exactly 1 s and the last point
    // on the trail is the end of the path.
    for (int i = 0; i < 1024; ++i)
    {
        engine.Step(1.0 / 1024.0);
        trail.push_back(object.GetTransform().Position());
    }
    for (const Vec3& waypoint : waypoints)
    {
        // Starts far larger than any distance on this path, so the first point replaces it.
        float nearest = 1e9f;
        for (const Vec3& point : trail)
        {
            nearest = std::min(nearest, Vec3::Distance(point, waypoint));
        }
        // The trail is a set of samples that may fall on either side of a waypoint, so the check
        // asks for closeness and not equality.
        EXPECT_LT(nearest, 1.0f) << "waypoint " << waypoint.x;
    }
    ExpectNear(object.GetTransform().Position(), waypoints.back());
    // Curved, not straight: between the first two waypoints the path leaves the chord.
    bool leavesTheChord = false;
    for (const Vec3& point : trail)
    {
        if (point.x > 120.0f && point.x < 180.0f && std::fabs(point.y) > 5.0f)
        {
            leavesTheChord = true;
        }
    }
    EXPECT_TRUE(leavesTheChord);
}

TEST_F(TransformTweensTest, ALocalPathIsInTheParentsSpace)
{
    SceneObject& parent = Make("parent");
    parent.GetTransform().SetPosition({1000.0f, 0.0f, 0.0f});
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    SceneObject& child = engine.Scenes().CreateObject("child", parent);
    const std::array<Vec3, 1> waypoints = {Vec3{10.0f, 0.0f, 0.0f}};
    engine::LocalPathTo(tweens, child, waypoints, 1.0);
    Run(1.0);
    ExpectNear(child.GetTransform().LocalPosition(), {10.0f, 0.0f, 0.0f});
    // The parent's scale and position both apply to the local target: 1000 + 2 * 10 = 1020.
    ExpectNear(child.GetTransform().Position(), {1020.0f, 0.0f, 0.0f});
}

TEST_F(TransformTweensTest, RotationsTurnTheShortWayUnlessTurningBy)
{
    struct Case
    {
        const char* name;
        bool isBy;
        float startZ;
        float givenZ;
        float halfwayZ;
        float endZ;
    };
    // Turning to an angle takes the nearer way: from 350 to 10 is +20, not -340, which gives 360
    // halfway and 370 at the end. Turning by an amount keeps all of it, so 30 + 2000 = 2030 after
    // more than five turns.
    const Case cases[] = {
        {"to, across 0", false, 350.0f, 10.0f, 360.0f, 370.0f},
        {"to, backward across 0", false, 10.0f, 350.0f, 0.0f, -10.0f},
        {"to, plain", false, 0.0f, 90.0f, 45.0f, 90.0f},
        {"by, several turns", true, 30.0f, 2000.0f, 1030.0f, 2030.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SceneObject& object = Make();
        object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, c.startZ});
        const Vec3 given{0.0f, 0.0f, c.givenZ};
        (c.isBy ? engine::LocalRotateBy(tweens, object, given, 1.0)
                : engine::LocalRotateTo(tweens, object, given, 1.0))
            .SetEase(Ease::Linear);
        Run(0.5);
        EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, c.halfwayZ, 1e-3f);
        Run(0.5);
        EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, c.endZ, 1e-3f);
    }
}

TEST_F(TransformTweensTest, AnIncrementalSpinKeepsTurning)
{
    SceneObject& coin = Make();
    engine::LocalRotateTo(tweens, coin, {0.0f, 180.0f, 0.0f}, 0.5)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // 1.25 s is two and a half loops of 0.5 s, each adding 180: 2.5 * 180 = 450. The spin is
    // endless and goes on in the background while the spinner below is tested.
    Run(1.25);
    EXPECT_NEAR(coin.GetTransform().LocalEulerAngles().y, 450.0f, 1e-3f);

    // A blendable turn adds to what other code turns.
    SceneObject& spinner = Make();
    engine::BlendableLocalRotateBy(tweens, spinner, {0.0f, 0.0f, 90.0f}, 1.0).SetEase(Ease::Linear);
    Run(0.5);
    // The turn has added 45 by now. Its second half adds another 45 on top of these 10, which
    // makes 100; a plain tween would write over the 10.
    spinner.GetTransform().SetLocalEulerAngles(spinner.GetTransform().LocalEulerAngles() +
                                               Vec3{0.0f, 0.0f, 10.0f});
    Run(0.5);
    EXPECT_NEAR(spinner.GetTransform().LocalEulerAngles().z, 100.0f, 1e-3f);
}

TEST_F(TransformTweensTest, AWorldRotationReachesItsTargetUnderARotatedParent)
{
    SceneObject& parent = Make("parent");
    parent.GetTransform().SetEulerAngles({0.0f, 0.0f, 30.0f});
    SceneObject& child = engine.Scenes().CreateObject("child", parent);
    // Under a parent turned by 30 the child begins at a world angle of 30. Halfway to 120 is 75,
    // and the world target of 120 is a local angle of 90.
    engine::RotateTo(tweens, child, {0.0f, 0.0f, 120.0f}, 1.0).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(child.GetTransform().EulerAngles().z, 75.0f, 1e-2f);
    Run(0.5);
    EXPECT_NEAR(child.GetTransform().EulerAngles().z, 120.0f, 1e-2f);
    EXPECT_NEAR(child.GetTransform().LocalEulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(TransformTweensTest, PunchesAndShakesSettleBackWhereTheyStarted)
{
    SceneObject& object = Make();
    object.GetTransform().SetLocalPosition({5.0f, 6.0f, 7.0f});
    object.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    // The shake draws its directions from the runner, so a fixed seed keeps the widest values the
    // same from run to run.
    tweens.Seed(3);
    engine::PunchScale(tweens, object, {1.2f, 1.2f, 1.2f}, 0.25);
    engine::ShakePosition(tweens, object, 0.75, 60.0f);
    engine::PunchRotation(tweens, object, {0.0f, 0.0f, 30.0f}, 0.5, 10, 0.5f);
    float widestScale = 0.0f;
    float widestShake = 0.0f;
    // 48 frames of 1/64 s make 0.75 s, exactly the length of the longest of the three tweens, so
    // all of them have ended after the loop.
    for (int frame = 0; frame < 48; ++frame)
    {
        Step(1.0 / 64.0);
        widestScale = std::max(widestScale, object.GetTransform().LocalScale().x - 2.0f);
        widestShake = std::max(
            widestShake, Vec3::Distance(object.GetTransform().LocalPosition(), {5.0f, 6.0f, 7.0f}));
    }
    EXPECT_GT(widestScale, 0.5f);
    EXPECT_GT(widestShake, 10.0f);
    // The bound is the length of (60, 60), about 84.85, which lets x and y both be at full
    // strength.
    EXPECT_LE(widestShake, 60.0f * std::sqrt(2.0f) + 1e-3f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    // These compare exactly, so a small leftover offset from a punch or a shake would fail.
    EXPECT_EQ(object.GetTransform().LocalScale(), (Vec3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(object.GetTransform().LocalPosition(), (Vec3{5.0f, 6.0f, 7.0f}));
    EXPECT_EQ(object.GetTransform().LocalEulerAngles(), (Vec3{0.0f, 0.0f, 0.0f}));
}

TEST_F(TransformTweensTest, AShakeFromASeededRunnerRepeatsAndAnotherSeedDiffers)
{
    auto trajectory = [](std::int32_t seed)
    {
        // Each call gets its own engine, so no generator state carries over between runs. The
        // variable does not hide the namespace, because a name before :: is not looked up among
        // variables.
        engine::Engine engine;
        engine.GetTweens().Seed(seed);
        SceneObject& camera = engine.Scenes().CreateObject("camera");
        camera.GetTransform().SetPosition({0.0f, 0.0f, -900.0f});
        engine::ShakePosition(engine.GetTweens(), camera, 0.7, 60.0f, 10, 90.0f);
        std::vector<Vec3> path;
        // 45 frames of 1/60 s are 0.75 s, a little over the 0.7 s shake, so the last point is
        // taken at rest.
        for (int frame = 0; frame < 45; ++frame)
        {
            engine.Step(1.0 / 60.0);
            path.push_back(camera.GetTransform().Position());
        }
        return path;
    };
    const std::vector<Vec3> first = trajectory(42);
    EXPECT_EQ(first, trajectory(42));
    EXPECT_NE(first, trajectory(43));
    for (const Vec3& point : first)
    {
        EXPECT_EQ(point.z, -900.0f) << "a single strength shakes in the screen's plane";
    }
    ExpectNear(first.back(), {0.0f, 0.0f, -900.0f}, 0.0f);
}

} // namespace
