#include "ui/chrome/GameScene.h"

#include "core/ViewLocator.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "tests/ui/chrome/ChromeFixture.h"

#include <gtest/gtest.h>

namespace game
{
namespace
{

using GameSceneTest = testing::ChromeFixture;

TEST_F(GameSceneTest, TheDirectoryNamesTheSceneAndIsTheOneInstalled)
{
    ViewLocator& directory = Directory();
    EXPECT_EQ(ViewLocator::Instance(), &directory);
    EXPECT_NE(directory.MainCamera.Get(), nullptr);
    EXPECT_NE(directory.DungeonWorldSpace.Get(), nullptr);
    EXPECT_NE(directory.AboveDungeon.Get(), nullptr);
    EXPECT_NE(directory.MainUi.Get(), nullptr);
    ASSERT_NE(directory.UiSpaceCanvas.Get(), nullptr);
    EXPECT_EQ(directory.UiSpaceCanvas->GetRenderMode(), engine::RenderMode::ScreenSpace);
    EXPECT_TRUE(directory.Box->IsChildOf(*directory.DungeonWorldSpace));
    EXPECT_EQ(directory.BoxCell(-1), nullptr);
    EXPECT_EQ(directory.BoxCell(9), nullptr);
}

TEST_F(GameSceneTest, CellsRunLeftToRightFromTheTopRowAndAllShowOnScreen)
{
    const engine::Camera& camera = *Directory().MainCamera;
    const engine::Vec2 screen = camera.PixelSize();
    // A tile's template is 300 by 400; a cell draws it larger.
    const float halfWidth = 150.0f * GameScene::CELL_SCALE;
    const float halfHeight = 200.0f * GameScene::CELL_SCALE;
    for (int i = 0; i < 9; ++i)
    {
        SCOPED_TRACE(i);
        engine::SceneObject* cell = Directory().BoxCell(i);
        ASSERT_NE(cell, nullptr);
        const engine::Vec3 at = cell->GetTransform().Position();
        if (i % 3 > 0)
        {
            EXPECT_GT(at.x, Directory().BoxCell(i - 1)->GetTransform().Position().x);
        }
        if (i >= 3)
        {
            EXPECT_LT(at.y, Directory().BoxCell(i - 3)->GetTransform().Position().y);
        }
        for (const engine::Vec3 corner : {at + engine::Vec3{-halfWidth, -halfHeight, 0.0f},
                                          at + engine::Vec3{halfWidth, halfHeight, 0.0f}})
        {
            const engine::Vec3 point = camera.WorldToScreenPoint(corner);
            EXPECT_GE(point.x, 0.0f);
            EXPECT_LE(point.x, screen.x);
            EXPECT_GE(point.y, 0.0f);
            EXPECT_LE(point.y, screen.y);
        }
    }
    // Room is left under the box for the belt.
    const float boxBottom = Directory().BoxCell(8)->GetTransform().Position().y - halfHeight;
    EXPECT_GT(camera.WorldToScreenPoint({0.0f, boxBottom, 0.0f}).y, screen.y * 0.25f);
}

} // namespace
} // namespace game
