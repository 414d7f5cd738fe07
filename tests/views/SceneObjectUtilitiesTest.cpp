#include "core/CameraUtil.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"
#include "ui/behaviours/GameObjectExtensions.h"

#include <gtest/gtest.h>

namespace
{

using engine::Vec3;
using game::CameraUtil;
using game::GameObjectExtensions;

class SceneObjectUtilitiesTest : public game::testing::EngineFixture
{
protected:
    // An object under a moved parent, so that world and local positions differ.
    engine::SceneObject& Nested(Vec3 world)
    {
        engine::SceneObject& parent = GetEngine().Scenes().CreateObject("parent");
        parent.GetTransform().SetPosition({10.0f, 20.0f, 30.0f});
        engine::SceneObject& child = GetEngine().Scenes().CreateObject("child", parent);
        child.GetTransform().SetPosition(world);
        return child;
    }

    engine::Camera& MakeCamera(Vec3 position)
    {
        engine::SceneObject& object = GetEngine().Scenes().CreateObject("camera");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<engine::Camera>();
    }
};

TEST_F(SceneObjectUtilitiesTest, SettersChangeOneWorldCoordinateAndKeepTheOthers)
{
    engine::SceneObject& object = Nested({1.0f, 2.0f, 3.0f});
    GameObjectExtensions::SetX(object, 50.0f);
    EXPECT_EQ(object.GetTransform().Position(), (Vec3{50.0f, 2.0f, 3.0f}));
    GameObjectExtensions::SetY(object, -5.0f);
    EXPECT_EQ(object.GetTransform().Position(), (Vec3{50.0f, -5.0f, 3.0f}));
    auto& component = object.AddComponent<engine::Camera>();
    GameObjectExtensions::Z(component, -900.0f);
    EXPECT_EQ(object.GetTransform().Position(), (Vec3{50.0f, -5.0f, -900.0f}));
    EXPECT_FLOAT_EQ(GameObjectExtensions::GetX(component), 50.0f);
    EXPECT_FLOAT_EQ(GameObjectExtensions::GetY(component), -5.0f);
    EXPECT_FLOAT_EQ(GameObjectExtensions::GetZ(component), -900.0f);
    EXPECT_EQ(GameObjectExtensions::XYZero(object), (Vec3{0.0f, 0.0f, -900.0f}));
}

TEST_F(SceneObjectUtilitiesTest, MovingOntoAnotherObjectKeepsTheMoversDepth)
{
    engine::SceneObject& mover = Nested({0.0f, 0.0f, -40.0f});
    engine::SceneObject& destination = GetEngine().Scenes().CreateObject("target");
    destination.GetTransform().SetPosition({70.0f, 80.0f, 500.0f});
    GameObjectExtensions::MoveToPositionXY(mover, destination);
    EXPECT_EQ(mover.GetTransform().Position(), (Vec3{70.0f, 80.0f, -40.0f}));
    GameObjectExtensions::MoveToPositionXY(mover, Vec3{-1.0f, -2.0f, 999.0f});
    EXPECT_EQ(mover.GetTransform().Position(), (Vec3{-1.0f, -2.0f, -40.0f}));
}

TEST_F(SceneObjectUtilitiesTest, AShakenCameraEndsAtItsRestPositionWhereverItStood)
{
    engine::Camera& camera = MakeCamera({300.0f, -120.0f, -500.0f});
    EXPECT_EQ(CameraUtil::MainCameraPosition2D(), (Vec3{300.0f, -120.0f, 0.0f}));
    CameraUtil::PunchCamera();
    Run(0.3, 0.05);
    EXPECT_NE(camera.GetTransform().Position(), (Vec3{300.0f, -120.0f, -500.0f}))
        << "the camera shakes";
    Run(0.5, 0.05);
    EXPECT_EQ(camera.GetTransform().Position(), CameraUtil::REST_POSITION);
}

TEST_F(SceneObjectUtilitiesTest, WithoutACameraThereIsNothingToShake)
{
    EXPECT_EQ(CameraUtil::MainCamera(), nullptr);
    CameraUtil::PunchCamera();
    EXPECT_EQ(CameraUtil::MainCameraPosition2D(), Vec3{});
}

} // namespace
