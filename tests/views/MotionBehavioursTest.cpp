#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"
#include "ui/behaviours/AnimatedHorizontalLayout.h"
#include "ui/behaviours/DepthDependentShadow.h"
#include "ui/behaviours/FollowObject.h"
#include "ui/behaviours/Jitter.h"
#include "ui/behaviours/Rock.h"
#include "ui/behaviours/TemporaryScaler.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using engine::Vec3;

class MotionBehavioursTest : public game::testing::EngineFixture
{
protected:
    engine::SceneObject& Make(const char* name) { return GetEngine().Scenes().CreateObject(name); }
    engine::SceneObject& MakeUnder(const char* name, engine::SceneObject& parent)
    {
        return GetEngine().Scenes().CreateObject(name, parent);
    }
};

float SignedZ(const engine::SceneObject& object)
{
    const float z = object.GetTransform().Rotation().EulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

TEST_F(MotionBehavioursTest, ATemporaryScalerGrowsWidthAndHeightUntilItIsDestroyed)
{
    struct Case
    {
        Vec3 start;
        Vec3 grown;
    };
    const Case cases[] = {{{1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 1.0f}},
                          {{0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}},
                          {{1.0f, 3.0f, 4.0f}, {2.0f, 6.0f, 1.0f}}};
    for (const Case& c : cases)
    {
        engine::SceneObject& art = Make("art");
        art.GetTransform().SetLocalScale(c.start);
        auto& scaler = art.AddComponent<game::TemporaryScaler>();
        scaler.SetScale(2.0f);
        Step(0.1);
        EXPECT_EQ(art.GetTransform().LocalScale(), c.grown);
        GetEngine().Scenes().DestroyImmediate(scaler);
        EXPECT_EQ(art.GetTransform().LocalScale(), c.start);
    }
}

TEST_F(MotionBehavioursTest, RockTurnsBackTheMomentAnAngleReachesTheLimit)
{
    engine::SceneObject& sign = Make("sign");
    sign.AddComponent<game::Rock>();
    // 20 degrees per second in frames of 0.1 s: two degrees a frame, and a step back at 6.
    const std::vector<float> expected = {2, 4, 6, 2, 0, -2, -4, -6, -2, 0, 2, 4, 6, 2};
    for (std::size_t frame = 0; frame < expected.size(); ++frame)
    {
        Step(0.1);
        EXPECT_NEAR(SignedZ(sign), expected[frame], 1e-3f) << "frame " << frame;
    }
}

TEST_F(MotionBehavioursTest, JitterOnlyEverJumpsDownAndLeftOfItsStart)
{
    GetEngine().GetTweens().Seed(17);
    engine::SceneObject& object = Make("shaken");
    object.GetTransform().SetPosition({100.0f, 50.0f, 7.0f});
    auto& jitter = object.AddComponent<game::Jitter>();
    jitter.Intensity = 1;

    float minX = 100.0f, maxX = 100.0f, minY = 50.0f, maxY = 50.0f;
    for (int frame = 0; frame < 600; ++frame)
    {
        Step(1.0 / 60.0);
        const Vec3 p = object.GetTransform().Position();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        ASSERT_FLOAT_EQ(p.z, 7.0f);
    }
    EXPECT_EQ(jitter.Intensity, 6) << "the intensity is set again when the object starts";
    EXPECT_FLOAT_EQ(maxX, 100.0f);
    EXPECT_FLOAT_EQ(maxY, 50.0f);
    EXPECT_FLOAT_EQ(minX, 95.0f);
    EXPECT_FLOAT_EQ(minY, 45.0f);
}

TEST_F(MotionBehavioursTest, FollowsInThePlaneAndStaysPutWhenTheTargetGoes)
{
    engine::SceneObject& camera = Make("camera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -900.0f});
    auto& follow = camera.AddComponent<game::FollowObject>();
    Step();
    EXPECT_EQ(camera.GetTransform().Position(), (Vec3{0.0f, 0.0f, -900.0f}));

    engine::SceneObject& token = Make("token");
    token.GetTransform().SetPosition({10.0f, 20.0f, 5.0f});
    follow.Follow(token);
    Step();
    EXPECT_EQ(camera.GetTransform().Position(), (Vec3{10.0f, 20.0f, -900.0f}));
    token.GetTransform().SetPosition({-30.0f, 40.0f, 5.0f});
    Step();
    EXPECT_EQ(camera.GetTransform().Position(), (Vec3{-30.0f, 40.0f, -900.0f}));

    GetEngine().Scenes().DestroyImmediate(token);
    Step();
    EXPECT_EQ(camera.GetTransform().Position(), (Vec3{-30.0f, 40.0f, -900.0f}));
}

TEST_F(MotionBehavioursTest, TheRowGlidesItsActiveChildrenIntoPlace)
{
    engine::SceneObject& row = Make("row");
    auto& layout = row.AddComponent<game::AnimatedHorizontalLayout>();
    layout.Spacing = 10;
    std::vector<engine::SceneObject*> children;
    for (float width : {100.0f, 50.0f})
    {
        engine::SceneObject& child = MakeUnder("card", row);
        child.AddComponent<engine::RectTransform>().SetSize({width, 40.0f});
        child.GetTransform().SetPosition({500.0f, 0.0f, 0.0f});
        children.push_back(&child);
    }

    Step(1.0 / 60.0);
    EXPECT_GT(children[1]->GetTransform().Position().x, 110.0f) << "they glide, not jump";
    Run(3.0, 1.0 / 60.0);
    EXPECT_NEAR(children[0]->GetTransform().Position().x, 0.0f, 0.01f);
    EXPECT_NEAR(children[1]->GetTransform().Position().x, 110.0f, 0.01f);

    children[0]->SetActive(false);
    Run(3.0, 1.0 / 60.0);
    EXPECT_NEAR(children[1]->GetTransform().Position().x, 0.0f, 0.01f);
    Run(1.0, 1.0 / 60.0);
    EXPECT_EQ(GetEngine().GetTweens().ActiveCount(), 0u) << "settled, nothing glides any more";
}

TEST_F(MotionBehavioursTest, DepthGrowsTheViewAndMovesItsShadowUntilRemoved)
{
    engine::SceneObject& tile = Make("tile");
    engine::SceneObject& shadow = MakeUnder("shadow", tile);
    tile.GetTransform().SetLocalPosition({0.0f, 0.0f, -100.0f});
    auto& depth = tile.AddComponent<game::DepthDependentShadow>();
    Step();
    EXPECT_EQ(tile.GetTransform().LocalScale(), (Vec3{1.5f, 1.5f, 1.0f}));
    EXPECT_EQ(shadow.GetTransform().LocalPosition(), (Vec3{-100.0f, -100.0f, -100.0f}));

    GetEngine().Scenes().DestroyImmediate(depth);
    EXPECT_EQ(tile.GetTransform().LocalScale(), (Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(shadow.GetTransform().LocalScale(), Vec3{}) << "the shadow is hidden";
}

TEST_F(MotionBehavioursTest, DepthShadowWithoutAShadowChildOrRemovedUnstartedLeavesTheScale)
{
    engine::SceneObject& plain = Make("plain");
    plain.GetTransform().SetLocalPosition({0.0f, 0.0f, 200.0f});
    plain.AddComponent<game::DepthDependentShadow>();
    Step();
    EXPECT_EQ(plain.GetTransform().LocalScale(), (Vec3{2.0f, 2.0f, 1.0f}));

    engine::SceneObject& big = Make("big");
    big.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto& unstarted = big.AddComponent<game::DepthDependentShadow>();
    GetEngine().Scenes().DestroyImmediate(unstarted);
    EXPECT_EQ(big.GetTransform().LocalScale(), (Vec3{2.0f, 2.0f, 1.0f}));
}

} // namespace
