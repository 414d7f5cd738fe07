#include "engine/particles/ParticleSystem.h"

#include "core/CoroutineHandler.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{

using engine::FloatRange;
using engine::ParticleSettings;
using engine::ParticleSystem;
using game::testing::EngineFixture;

// A burst of particles that live half a second, still where they were born.
ParticleSettings ShortBurst(int count)
{
    ParticleSettings settings;
    settings.duration = 0.1;
    settings.bursts = {{0.0, count}};
    settings.lifetime = FloatRange::Constant(0.5f);
    return settings;
}

class ParticleSystemTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        _texture = engine::Texture::Solid(8, 8, engine::Color::White());
        _sprite = engine::Sprite::FromTexture(*_texture);
    }

    engine::SceneObject& MakeEffect(const ParticleSettings& settings, int emitters = 1)
    {
        engine::SceneObject& object = GetEngine().Scenes().CreateObject("effect");
        auto& system = object.AddComponent<ParticleSystem>();
        system.SetSeed(7);
        for (int i = 0; i < emitters; ++i)
        {
            system.AddEmitter(settings, _sprite.get());
        }
        return object;
    }

    // The sprite objects showing particles right now.
    static std::vector<engine::SceneObject*> ShownSprites(engine::SceneObject& effect)
    {
        std::vector<engine::SceneObject*> shown;
        engine::SceneObject* holder = effect.FindChild("Particles");
        if (holder == nullptr)
        {
            return shown;
        }
        for (engine::SceneObject* child : holder->Children())
        {
            if (child->IsActiveSelf() && child->GetComponent<engine::SpriteRenderer>() != nullptr)
            {
                shown.push_back(child);
            }
        }
        return shown;
    }

    std::unique_ptr<engine::Texture> _texture;
    std::unique_ptr<engine::Sprite> _sprite;
};

TEST_F(ParticleSystemTest, PlaysWhenEnabledAndReportsItsFinishOnce)
{
    engine::SceneObject& effect = MakeEffect(ShortBurst(4), 2);
    auto& system = *effect.GetComponent<ParticleSystem>();
    int finishes = 0;
    system.Finished().Subscribe([&finishes] { ++finishes; });

    Step(0.1);
    EXPECT_EQ(system.ParticleCount(), 8u) << "both emitters burst";
    EXPECT_FALSE(system.IsFinished());
    Run(0.3, 0.1);
    EXPECT_EQ(finishes, 0);
    Run(0.3, 0.1);
    EXPECT_TRUE(system.IsFinished());
    Run(0.5, 0.1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(ParticleSystemTest, StopActionHandsThePooledEffectBackOrDestroysIt)
{
    engine::SceneObject& pooled = MakeEffect(ShortBurst(2));
    pooled.GetComponent<ParticleSystem>()->SetStopAction(engine::ParticleStopAction::Deactivate);
    engine::SceneObject& oneOff = MakeEffect(ShortBurst(2));
    oneOff.GetComponent<ParticleSystem>()->SetStopAction(engine::ParticleStopAction::Destroy);
    const engine::Handle<engine::SceneObject> oneOffHandle(oneOff);

    Run(1.0, 0.1);
    EXPECT_FALSE(pooled.IsActiveSelf());
    EXPECT_FALSE(oneOffHandle);

    // Handed out again, it starts over and finishes again.
    pooled.SetActive(true);
    Step(0.1);
    EXPECT_EQ(pooled.GetComponent<ParticleSystem>()->ParticleCount(), 2u);
    Run(1.0, 0.1);
    EXPECT_FALSE(pooled.IsActiveSelf());
}

TEST_F(ParticleSystemTest, ShowsOneSpritePerLiveParticleAndReusesThem)
{
    ParticleSettings settings = ShortBurst(6);
    settings.speed = FloatRange::Constant(100.0f);
    settings.spread = 180.0f;
    engine::SceneObject& effect = MakeEffect(settings);
    auto& system = *effect.GetComponent<ParticleSystem>();
    system.SetStopAction(engine::ParticleStopAction::None);

    Step(0.1);
    const auto shown = ShownSprites(effect);
    ASSERT_EQ(shown.size(), 6u);
    const auto particles = system.Emitter(0).Particles();
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        EXPECT_EQ(shown[i]->GetTransform().LocalPosition(), particles[i].position);
    }

    Run(1.0, 0.1);
    EXPECT_TRUE(ShownSprites(effect).empty()) << "dead particles leave no sprite behind";
    const std::size_t made = effect.FindChild("Particles")->ChildCount();
    system.Play();
    Run(1.0, 0.1);
    system.Play();
    Run(1.0, 0.1);
    EXPECT_EQ(effect.FindChild("Particles")->ChildCount(), made) << "replays reuse the sprites";
}

// An effect lifted into a late layer draws every particle at the layer's order plus its own, and
// goes back to its own order once the lift is taken away.
TEST_F(ParticleSystemTest, TheSortingOffsetLiftsEveryParticle)
{
    engine::SceneObject& effect = GetEngine().Scenes().CreateObject("effect");
    auto& system = effect.AddComponent<ParticleSystem>();
    system.AddEmitter(ShortBurst(2), _sprite.get(), 3);
    system.SetStopAction(engine::ParticleStopAction::None);
    system.SetSortingOffset(40);

    Step(0.1);
    const auto lifted = ShownSprites(effect);
    ASSERT_EQ(lifted.size(), 2u);
    for (engine::SceneObject* sprite : lifted)
    {
        EXPECT_EQ(sprite->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 43);
    }

    system.SetSortingOffset(0);
    system.Play();
    Step(0.1);
    for (engine::SceneObject* sprite : ShownSprites(effect))
    {
        EXPECT_EQ(sprite->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 3);
    }
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitterLocalOnesGoAlong)
{
    ParticleSettings settings = ShortBurst(1);
    settings.lifetime = FloatRange::Constant(5.0f);
    ParticleSettings world = settings;
    world.space = engine::SimulationSpace::World;
    engine::SceneObject& local = MakeEffect(settings);
    engine::SceneObject& left = MakeEffect(world);

    Step(0.1);
    local.GetTransform().SetPosition({300.0f, 0.0f, 0.0f});
    left.GetTransform().SetPosition({300.0f, 0.0f, 0.0f});
    Step(0.1);
    EXPECT_NEAR(ShownSprites(local).at(0)->GetTransform().Position().x, 300.0f, 1e-3f);
    EXPECT_NEAR(ShownSprites(left).at(0)->GetTransform().Position().x, 0.0f, 1e-3f);
}

TEST_F(ParticleSystemTest, StopLetsParticlesPlayOutAndClearEndsThemAtOnce)
{
    ParticleSettings looping;
    looping.isLooping = true;
    looping.emissionRate = 30.0f;
    looping.lifetime = FloatRange::Constant(0.5f);
    looping.maxParticles = 100;
    engine::SceneObject& stopped = MakeEffect(looping);
    engine::SceneObject& cleared = MakeEffect(looping);
    Run(1.0, 0.1);

    stopped.GetComponent<ParticleSystem>()->Stop();
    cleared.GetComponent<ParticleSystem>()->Stop();
    cleared.GetComponent<ParticleSystem>()->Clear();
    Step(0.1);
    EXPECT_TRUE(stopped.GetComponent<ParticleSystem>()->IsAlive());
    EXPECT_TRUE(cleared.GetComponent<ParticleSystem>()->IsFinished());
    EXPECT_TRUE(ShownSprites(cleared).empty());
    Run(0.5, 0.1);
    EXPECT_TRUE(stopped.GetComponent<ParticleSystem>()->IsFinished());
}

TEST_F(ParticleSystemTest, AStoppedClockHoldsTheEffectUnlessItRunsOnRealTime)
{
    engine::SceneObject& game = MakeEffect(ShortBurst(2));
    engine::SceneObject& real = MakeEffect(ShortBurst(2));
    real.GetComponent<ParticleSystem>()->SetIgnoreTimeScale(true);
    SetTimeScale(0.0);
    Run(1.0, 0.1);
    EXPECT_EQ(game.GetComponent<ParticleSystem>()->ParticleCount(), 0u) << "not even started";
    EXPECT_TRUE(real.GetComponent<ParticleSystem>()->IsFinished());
}

TEST_F(ParticleSystemTest, ARoutineCanWaitForTheEffectToFinish)
{
    engine::SceneObject& effect = MakeEffect(ShortBurst(3));
    auto& system = *effect.GetComponent<ParticleSystem>();
    bool resumed = false;
    auto wait = [](ParticleSystem& waited, bool& flag) -> engine::Routine
    {
        co_await engine::WaitForParticles(waited);
        flag = true;
    };
    game::CoroutineHandler::Instance().StartRoutine(wait(system, resumed));
    Run(0.4, 0.1);
    EXPECT_FALSE(resumed);
    Run(0.4, 0.1);
    EXPECT_TRUE(resumed);
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnAsQuadsByTheCamera)
{
    engine::SceneObject& cameraObject = GetEngine().Scenes().CreateObject("camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -100.0f});
    cameraObject.AddComponent<engine::Camera>();
    MakeEffect(ShortBurst(5));
    Step(0.1);
    EXPECT_EQ(GetEngine().GetRenderSystem().Frame().QuadCount(), 5u);
    Run(1.0, 0.1);
    EXPECT_EQ(GetEngine().GetRenderSystem().Frame().QuadCount(), 0u);
}

} // namespace
