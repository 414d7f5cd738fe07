#include "ui/vfx/EffectRecipes.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{

using game::EffectRecipe;
using game::EffectRecipes;

TEST(EffectRecipesTest, EveryEffectTemplateHasItsParticlesAndNothingElseDoes)
{
    std::set<std::string> templates;
    for (const game::AssetName& name : game::EffectsAssets::Names())
    {
        SCOPED_TRACE(name.field);
        templates.insert(name.name);
        EXPECT_NE(EffectRecipes::Find(name.name), nullptr);
    }
    for (const EffectRecipe& recipe : EffectRecipes::All())
    {
        EXPECT_TRUE(templates.contains(recipe.name)) << recipe.name << " is no effect template";
    }
}

TEST(EffectRecipesTest, EveryEffectShowsSomethingAndIsOverWithinTheTwoSecondsItIsShown)
{
    constexpr double FRAME = 1.0 / 60.0;
    constexpr int FRAMES_SHOWN = 120;
    for (const EffectRecipe& recipe : EffectRecipes::All())
    {
        SCOPED_TRACE(recipe.name);
        ASSERT_FALSE(recipe.layers.empty());
        for (std::size_t i = 0; i < recipe.layers.size(); ++i)
        {
            SCOPED_TRACE("layer " + std::to_string(i));
            engine::ParticleSimulation simulation(recipe.layers[i].settings, 11);
            simulation.Play();
            std::size_t most = 0;
            for (int frame = 0; frame < FRAMES_SHOWN; ++frame)
            {
                simulation.Step(FRAME);
                most = std::max(most, simulation.Particles().size());
            }
            EXPECT_GT(most, 0u);
            EXPECT_FALSE(simulation.IsAlive());
        }
    }
}

class EffectObjectTest : public game::testing::EngineFixture
{
};

TEST_F(EffectObjectTest, AnEffectPlaysAndThenTurnsItsObjectOff)
{
    engine::SceneObject* fire = EffectRecipes::Create(GetEngine().Scenes(), "fire", 5);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->Name(), "fire");
    auto* system = fire->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->EmitterCount(), EffectRecipes::Find("fire")->layers.size());
    Run(0.5, 0.1);
    EXPECT_GT(system->ParticleCount(), 0u);
    Run(1.6, 0.1);
    EXPECT_FALSE(fire->IsActiveSelf());
}

TEST_F(EffectObjectTest, AnUnknownEffectIsAnErrorNamingIt)
{
    std::string logged;
    const engine::EventToken token = engine::Log::Received().Subscribe(
        [&logged](engine::LogLevel level, const std::string& line)
        {
            if (level == engine::LogLevel::Error)
            {
                logged = line;
            }
        });
    EXPECT_EQ(EffectRecipes::Create(GetEngine().Scenes(), "glitter", 1), nullptr);
    engine::Log::Received().Unsubscribe(token);
    EXPECT_NE(logged.find("\"glitter\""), std::string::npos) << logged;
}

} // namespace
