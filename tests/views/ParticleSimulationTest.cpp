#include "engine/particles/ParticleSimulation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::Burst;
using engine::FloatRange;
using engine::ParticleSettings;
using engine::ParticleSimulation;

// Long-lived particles, so that everything emitted is still there to be counted.
ParticleSettings Counting()
{
    ParticleSettings settings;
    settings.lifetime = FloatRange::Constant(100.0f);
    settings.maxParticles = 1000;
    return settings;
}

void StepFor(ParticleSimulation& simulation, double seconds, double frame)
{
    const int frames = static_cast<int>(std::lround(seconds / frame));
    for (int i = 0; i < frames; ++i)
    {
        simulation.Step(frame);
    }
}

TEST(ParticleSimulationTest, FinishesOnlyOnceEmissionHasEndedAndTheLastParticleHasDied)
{
    ParticleSettings settings;
    settings.duration = 0.2;
    settings.bursts = {{0.0, 5}};
    settings.lifetime = FloatRange::Constant(0.5f);
    ParticleSimulation simulation(settings, 1);
    EXPECT_FALSE(simulation.IsAlive()) << "nothing plays before Play";
    simulation.Play();

    StepFor(simulation, 0.3, 0.05);
    EXPECT_FALSE(simulation.IsEmitting());
    EXPECT_TRUE(simulation.IsAlive()) << "emission is over but the burst still shows";
    EXPECT_EQ(simulation.Particles().size(), 5u);

    StepFor(simulation, 0.25, 0.05);
    EXPECT_FALSE(simulation.IsAlive());
    EXPECT_TRUE(simulation.Particles().empty());
}

TEST(ParticleSimulationTest, LoopingEmitterLivesUntilStoppedThenPlaysOut)
{
    ParticleSettings settings;
    settings.duration = 0.5;
    settings.isLooping = true;
    settings.emissionRate = 20.0f;
    settings.lifetime = FloatRange::Constant(0.4f);
    ParticleSimulation simulation(settings, 1);
    simulation.Play();
    StepFor(simulation, 5.0, 0.1);
    EXPECT_TRUE(simulation.IsEmitting());

    simulation.Stop();
    simulation.Step(0.1);
    EXPECT_TRUE(simulation.IsAlive()) << "stopping ends emission, not the living particles";
    StepFor(simulation, 0.4, 0.1);
    EXPECT_FALSE(simulation.IsAlive());
}

TEST(ParticleSimulationTest, ClearRemovesEveryParticleAtOnce)
{
    ParticleSettings settings = Counting();
    settings.bursts = {{0.0, 7}};
    ParticleSimulation simulation(settings, 1);
    simulation.Play();
    simulation.Step(0.1);
    ASSERT_EQ(simulation.Particles().size(), 7u);
    simulation.Clear();
    EXPECT_TRUE(simulation.Particles().empty());
    EXPECT_TRUE(simulation.IsEmitting()) << "clearing is not stopping";
}

struct EmissionCase
{
    std::string name;
    ParticleSettings settings;
    double seconds;
    double frame;
    std::size_t expected;
};

ParticleSettings With(auto change)
{
    ParticleSettings settings = Counting();
    change(settings);
    return settings;
}

TEST(ParticleSimulationTest, EmitsWhatRateAndBurstsAskForWhateverTheFrameLength)
{
    const std::vector<EmissionCase> cases = {
        {"rate for one cycle at 60 fps", With([](auto& s) { s.emissionRate = 10; }), 2.0,
         1.0 / 60.0, 10},
        {"rate for one cycle at 30 fps", With([](auto& s) { s.emissionRate = 10; }), 2.0,
         1.0 / 30.0, 10},
        {"rate for one cycle in one long frame", With([](auto& s) { s.emissionRate = 10; }), 3.0,
         3.0, 10},
        {"rate waits out the start delay",
         With(
             [](auto& s)
             {
                 s.emissionRate = 10;
                 s.startDelay = 0.5;
             }),
         0.5, 0.05, 0},
        {"two bursts, one at the end of the cycle",
         With(
             [](auto& s) {
                 s.bursts = {{0.0, 5}, {1.0, 3}};
             }),
         2.0, 0.1, 8},
        {"a burst per cycle while looping",
         With(
             [](auto& s)
             {
                 s.duration = 0.5;
                 s.isLooping = true;
                 s.bursts = {{0.0, 2}};
             }),
         1.9, 0.1, 8},
        {"the cap holds a burst back",
         With(
             [](auto& s)
             {
                 s.bursts = {{0.0, 50}};
                 s.maxParticles = 20;
             }),
         1.0, 0.1, 20},
    };
    for (const EmissionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ParticleSimulation simulation(c.settings, 3);
        simulation.Play();
        StepFor(simulation, c.seconds, c.frame);
        EXPECT_EQ(simulation.Particles().size(), c.expected);
    }
}

TEST(ParticleSimulationTest, ParticlesBornWithinALongFrameAreSpreadOverIt)
{
    ParticleSettings settings = Counting();
    settings.emissionRate = 10.0f;
    settings.speed = FloatRange::Constant(100.0f);
    settings.direction = 0.0f;
    ParticleSimulation simulation(settings, 1);
    simulation.Play();
    simulation.Step(1.0);

    // Born every 0.1 s, each has moved for what was left of the frame.
    std::vector<float> xs;
    for (const engine::Particle& particle : simulation.Particles())
    {
        xs.push_back(particle.position.x);
    }
    ASSERT_EQ(xs.size(), 10u);
    for (std::size_t i = 0; i < xs.size(); ++i)
    {
        EXPECT_NEAR(xs[i], 90.0f - 10.0f * static_cast<float>(i), 1e-3f) << "particle " << i;
    }
}

TEST(ParticleSimulationTest, TheSameSeedGivesTheSameParticlesAndAnotherSeedOthers)
{
    ParticleSettings settings = Counting();
    settings.bursts = {{0.0, 20}};
    settings.speed = {50.0f, 300.0f};
    settings.spread = 180.0f;
    settings.startSize = {5.0f, 40.0f};
    settings.shape = engine::EmitterShape::Circle;
    settings.radius = 30.0f;

    auto positions = [&settings](std::int32_t seed)
    {
        ParticleSimulation simulation(settings, seed);
        simulation.Play();
        StepFor(simulation, 0.5, 1.0 / 60.0);
        std::vector<float> values;
        for (const engine::Particle& p : simulation.Particles())
        {
            values.insert(values.end(), {p.position.x, p.position.y, p.size});
        }
        return values;
    };
    EXPECT_EQ(positions(42), positions(42));
    EXPECT_NE(positions(42), positions(43));
}

TEST(ParticleSimulationTest, GravityPullsDownAndDragSlowsDown)
{
    ParticleSettings falling = Counting();
    falling.bursts = {{0.0, 1}};
    falling.gravity = 100.0f;
    ParticleSimulation drop(falling, 1);
    drop.Play();
    StepFor(drop, 1.0, 1.0 / 240.0);
    ASSERT_EQ(drop.Particles().size(), 1u);
    EXPECT_NEAR(drop.Particles()[0].position.y, -50.0f, 0.5f);
    EXPECT_NEAR(drop.Particles()[0].velocity.y, -100.0f, 0.5f);

    ParticleSettings braked = Counting();
    braked.bursts = {{0.0, 1}};
    braked.speed = FloatRange::Constant(100.0f);
    braked.drag = 1.0f;
    ParticleSimulation slow(braked, 1);
    slow.Play();
    StepFor(slow, 1.0, 1.0 / 240.0);
    const float speed = slow.Particles()[0].velocity.y;
    EXPECT_NEAR(speed, 100.0f * std::exp(-1.0f), 1.0f);
}

TEST(ParticleSimulationTest, SizeAndColourFollowTheirCurvesOverLife)
{
    ParticleSettings settings;
    settings.bursts = {{0.0, 1}};
    settings.lifetime = FloatRange::Constant(1.0f);
    settings.startSize = FloatRange::Constant(40.0f);
    settings.sizeOverLife = engine::LifeCurve::Line(1.0f, 0.0f);
    settings.startColorA = settings.startColorB = {1.0f, 0.5f, 0.0f, 1.0f};
    settings.colorOverLife = engine::Gradient::FadeOut();
    ParticleSimulation simulation(settings, 1);
    simulation.Play();
    StepFor(simulation, 0.5, 0.05);
    ASSERT_EQ(simulation.Particles().size(), 1u);
    const engine::Particle& particle = simulation.Particles()[0];
    EXPECT_NEAR(particle.size, 20.0f, 0.01f);
    EXPECT_NEAR(particle.color.a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(particle.color.g, 0.5f) << "the gradient multiplies the start colour";
}

TEST(ParticleSimulationTest, NewParticlesStartWhereTheEmitterIsInTheSimulationSpace)
{
    ParticleSettings settings = Counting();
    settings.bursts = {{0.0, 3}};
    settings.space = engine::SimulationSpace::World;
    ParticleSimulation simulation(settings, 1);
    simulation.Play();
    const engine::Affine emitter = engine::Affine::Trs(
        {200.0f, -40.0f, 5.0f}, engine::Quaternion::Identity(), engine::Vec3::One());
    simulation.Step(0.1, emitter);
    for (const engine::Particle& particle : simulation.Particles())
    {
        EXPECT_EQ(particle.position, (engine::Vec3{200.0f, -40.0f, 5.0f}));
    }
}

TEST(ParticleSimulationTest, StreaksTurnToTheirHeading)
{
    ParticleSettings settings = Counting();
    settings.bursts = {{0.0, 1}};
    settings.speed = FloatRange::Constant(100.0f);
    settings.direction = 0.0f;
    settings.gravity = 100.0f;
    settings.alignsToVelocity = true;
    ParticleSimulation simulation(settings, 1);
    simulation.Play();
    StepFor(simulation, 1.0, 0.01);
    const engine::Particle& particle = simulation.Particles()[0];
    EXPECT_NEAR(particle.rotation,
                std::atan2(particle.velocity.y, particle.velocity.x) * 180.0f / 3.14159265f, 1e-3f);
    EXPECT_LT(particle.rotation, -40.0f) << "falling as fast as it flies sideways";
}

struct CurveCase
{
    const char* name;
    float t;
    float expected;
};

TEST(ParticleCurveTest, InterpolatesBetweenKeysAndHoldsOutsideThem)
{
    const engine::LifeCurve curve({{0.5f, 2.0f}, {0.25f, 0.0f}, {1.0f, 1.0f}});
    const std::vector<CurveCase> cases = {
        {"before the first key", 0.0f, 0.0f},
        {"on a key", 0.25f, 0.0f},
        {"between keys given out of order", 0.375f, 1.0f},
        {"between the last two", 0.75f, 1.5f},
        {"past the end", 2.0f, 1.0f},
    };
    for (const CurveCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.expected);
    }
    EXPECT_FLOAT_EQ(engine::LifeCurve().Evaluate(0.3f), 1.0f) << "an unset curve changes nothing";
    EXPECT_EQ(engine::Gradient().Evaluate(0.3f), engine::Color::White());
}

} // namespace
