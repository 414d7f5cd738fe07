#include "engine/audio/MusicVoice.h"

#include "tests/engine/audio/AudioTestBank.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::MusicLayer;
using engine::MusicNote;
using engine::MusicRecipe;
using engine::MusicVoice;
using engine::PreparedMusic;

constexpr int RATE = 8000;
// At 120 beats a minute and four steps a beat, a step is 1/8 s and a bar of 16 steps 2 s.
constexpr double BAR_SECONDS = 2.0;

MusicLayer SineLayer(float gain, std::vector<engine::MusicGate> gates)
{
    MusicLayer layer;
    layer.instrument = enginetest::Sine(440.0f, 0.5f, false);
    layer.instrumentHz = 440.0f;
    layer.gain = gain;
    layer.patternSteps = 4;
    layer.notes = {MusicNote{0, 4, 0, 1.0f}};
    layer.gates = std::move(gates);
    return layer;
}

// A quiet layer that always plays, a loud one heard only while "battle" is set, and an ending
// phrase of one bar on "won".
MusicRecipe Recipe()
{
    MusicRecipe recipe;
    recipe.beatsPerMinute = 120.0f;
    recipe.rootHz = 440.0f;
    recipe.layerFadeSeconds = 0.5f;
    recipe.layers = {SineLayer(0.2f, {}), SineLayer(0.8f, {{"battle", true}})};
    MusicLayer phrase = SineLayer(0.5f, {});
    phrase.patternSteps = 16;
    recipe.endings = {{"won", phrase}};
    return recipe;
}

class MusicVoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        prepared = PreparedMusic::Prepare(recipe, RATE);
        voice = std::make_unique<MusicVoice>(prepared, RATE,
                                             [this](const std::string& name)
                                             {
                                                 names.push_back(name);
                                                 return static_cast<int>(names.size() - 1);
                                             });
        values.assign(names.size(), 0.0f);
    }

    void Set(const std::string& name, float value)
    {
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            if (names[i] == name)
            {
                values[i] = value;
            }
        }
    }

    // The loudest sample over the time, and whether the voice is still going.
    float Play(double seconds, bool* isAlive = nullptr)
    {
        std::vector<float> out(static_cast<std::size_t>(seconds * RATE));
        const bool alive = voice->Render(out, values);
        if (isAlive != nullptr)
        {
            *isAlive = alive;
        }
        return enginetest::Peak(out);
    }

    MusicRecipe recipe = Recipe();
    PreparedMusic prepared;
    std::vector<std::string> names;
    std::vector<float> values;
    std::unique_ptr<MusicVoice> voice;
};

TEST_F(MusicVoiceTest, AGatedLayerFadesInAndOutWithItsParameter)
{
    const float calm = Play(BAR_SECONDS);
    Set("battle", 1.0f);
    const float rising = Play(0.25);
    Play(BAR_SECONDS);
    const float battle = Play(BAR_SECONDS);
    Set("battle", 0.0f);
    Play(BAR_SECONDS);
    const float calmAgain = Play(BAR_SECONDS);

    EXPECT_NEAR(calm, 0.2f * 0.5f, 0.02f);
    EXPECT_GT(rising, calm);
    EXPECT_LT(rising, battle);
    EXPECT_NEAR(battle, (0.2f + 0.8f) * 0.5f, 0.05f);
    EXPECT_NEAR(calmAgain, calm, 0.02f);
}

TEST_F(MusicVoiceTest, WithoutItsEndingTheMusicLoopsForever)
{
    bool isAlive = false;
    Play(10 * BAR_SECONDS, &isAlive);
    EXPECT_TRUE(isAlive);
}

TEST_F(MusicVoiceTest, AnEndingFinishesTheBarPlaysItsPhraseOnceAndEndsTheMusic)
{
    Play(0.5);
    Set("won", 1.0f);
    bool isAlive = false;
    // The rest of the bar goes on as before.
    EXPECT_NEAR(Play(BAR_SECONDS - 0.5, &isAlive), 0.2f * 0.5f, 0.02f);
    EXPECT_TRUE(isAlive);
    // The phrase's one note, louder than the loop, while the loop fades away.
    EXPECT_NEAR(Play(0.5, &isAlive), 0.5f * 0.5f, 0.05f);
    EXPECT_TRUE(isAlive);
    EXPECT_LT(Play(1.4, &isAlive), 0.01f);
    EXPECT_TRUE(isAlive);
    Play(0.2, &isAlive);
    EXPECT_FALSE(isAlive);
}

TEST_F(MusicVoiceTest, ClearingTheEndingParameterInTimeTakesTheMusicBackToItsLoop)
{
    Set("won", 1.0f);
    Play(BAR_SECONDS);
    Set("won", 0.0f);
    bool isAlive = false;
    Play(3 * BAR_SECONDS, &isAlive);
    EXPECT_TRUE(isAlive);
    EXPECT_NEAR(Play(BAR_SECONDS), 0.2f * 0.5f, 0.02f);
}

} // namespace
