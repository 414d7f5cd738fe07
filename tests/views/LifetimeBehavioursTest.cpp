#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/InstancePool.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineFixture.h"
#include "ui/behaviours/Mockup.h"
#include "ui/behaviours/ParticleController.h"
#include "ui/behaviours/ScreenFade.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

class LifetimeBehavioursTest : public game::testing::EngineFixture
{
protected:
    engine::SceneObject& Make(const char* name) { return GetEngine().Scenes().CreateObject(name); }
};

TEST_F(LifetimeBehavioursTest, AnEffectObjectGoesThreeSecondsAfterItStartsAndLeavesItsPool)
{
    engine::InstancePool pool;
    engine::SceneObject& spark = Make("spark");
    spark.AddComponent<game::ParticleController>();
    pool.Add("spark", spark);
    const engine::Handle<engine::SceneObject> handle(spark);

    Run(2.9, 0.1);
    EXPECT_TRUE(handle);
    Run(0.2, 0.1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(pool.FindFree("spark"), nullptr);
    EXPECT_EQ(pool.EntryCount("spark"), 0u) << "the search drops the destroyed instance";
}

TEST_F(LifetimeBehavioursTest, TheCountdownRunsOnGameTime)
{
    engine::SceneObject& spark = Make("spark");
    spark.AddComponent<game::ParticleController>();
    const engine::Handle<engine::SceneObject> handle(spark);
    SetTimeScale(0.5);
    Run(5.0, 0.1);
    EXPECT_TRUE(handle) << "2.5 s of game time";
    Run(1.4, 0.1);
    EXPECT_FALSE(handle);
}

TEST_F(LifetimeBehavioursTest, AMockupRemovesItsObjectOnceMade)
{
    engine::SceneObject& stand = Make("stand-in");
    const engine::Handle<engine::SceneObject> handle(stand);
    stand.AddComponent<game::Mockup>();
    Step();
    EXPECT_FALSE(handle);
}

TEST_F(LifetimeBehavioursTest, TheFadeCoversTheScreenAtItsSpeedAndNeverClears)
{
    auto texture = engine::Texture::Solid(4, 4, engine::Color::White());
    auto& fade = Make("fade").AddComponent<game::ScreenFade>();
    fade.FadeTexture = engine::Handle<const engine::Texture>(texture.get());
    fade.FadeColor = {0.2f, 0.1f, 0.0f, 1.0f};

    Run(2.5, 0.1);
    EXPECT_NEAR(fade.Alpha(), 0.5f, 1e-4f);
    const engine::DrawList& frame = GetEngine().GetRenderSystem().Frame();
    ASSERT_EQ(frame.QuadCount(), 1u);
    const engine::DrawVertex& corner = frame.Vertices()[0];
    EXPECT_NEAR(corner.color.a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(corner.color.r, 0.2f);
    float maxX = 0.0f, maxY = 0.0f;
    for (std::size_t i = 0; i < 4; ++i)
    {
        maxX = std::max(maxX, frame.Vertices()[i].position.x);
        maxY = std::max(maxY, frame.Vertices()[i].position.y);
    }
    EXPECT_FLOAT_EQ(maxX, 1920.0f);
    EXPECT_FLOAT_EQ(maxY, 1080.0f);

    Run(5.0, 0.1);
    EXPECT_FLOAT_EQ(fade.Alpha(), 1.0f);
}

} // namespace
