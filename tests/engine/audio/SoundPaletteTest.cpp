#include "engine/audio/SoundPalette.h"

#include "engine/audio/Synthesiser.h"
#include "tests/engine/audio/AudioTestBank.h"

#include <gtest/gtest.h>

namespace
{

using engine::SoundPalette;
using Kind = engine::SoundPalette::Kind;

// A caller's rules, in its order; the palette knows no words of its own.
constexpr SoundPalette::Rule RULES[] = {
    {"bell", Kind::Bell}, {"knock", Kind::Knock}, {"coin", Kind::Coin},
    {"tap", Kind::Click}, {"slide", Kind::Slide},
};

TEST(SoundPaletteTest, PicksTheSoundByTheWordsOfThePath)
{
    struct Case
    {
        const char* path;
        Kind kind;
    };
    const Case cases[] = {
        {"event:/ui/knock", Kind::Knock},
        // A word matches a rule that it begins with, whatever its case; words are split at
        // anything but letters and digits.
        {"event:/ui/coins_fall", Kind::Coin},
        {"event:/ui/BELL", Kind::Bell},
        {"event:/ui/double-knock2", Kind::Knock},
        {"event:/ui/xcoin", Kind::Tick},
        // The first rule that any word matches wins, not the first word.
        {"event:/ui/slide_tap", Kind::Click},
        {"event:/ui/coin_knock_bell", Kind::Bell},
        // The last part decides before the folders, which decide only when it says nothing.
        {"event:/bell/coin", Kind::Coin},
        {"event:/bell/zzz", Kind::Bell},
        {"event:/door/slide/zzz", Kind::Slide},
        {"tap", Kind::Click},
        {"event:/nothing/known", Kind::Tick},
        {"", Kind::Tick},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SoundPalette::Pick(c.path, RULES), c.kind);
    }
    EXPECT_EQ(SoundPalette::Pick("event:/ui/coin", {}), Kind::Tick) << "no rules, no words";
}

TEST(SoundPaletteTest, EveryKindSoundsAndOnlyTheBedsLoop)
{
    for (int k = static_cast<int>(Kind::Click); k <= static_cast<int>(Kind::SpeechBed); ++k)
    {
        const auto kind = static_cast<Kind>(k);
        SCOPED_TRACE(k);
        const engine::SoundRecipe recipe = SoundPalette::Make(kind, 12345);
        const std::vector<float> samples = engine::Synthesiser::Render(recipe, 16000);
        EXPECT_GT(enginetest::Peak(samples), 0.1f);
        EXPECT_EQ(recipe.loopSeconds > 0.0f, kind >= Kind::FireBed);
        EXPECT_LE(engine::Synthesiser::DurationSeconds(recipe), 8.0);
    }
    EXPECT_TRUE(SoundPalette::Make(Kind::Silence, 1).layers.empty());
}

TEST(SoundPaletteTest, ThePathSeedsTheVariation)
{
    const engine::SoundRecipe a = SoundPalette::ForPath("event:/x/coin_a", RULES);
    const engine::SoundRecipe b = SoundPalette::ForPath("event:/x/coin_b", RULES);
    EXPECT_EQ(SoundPalette::ForPath("event:/x/coin_a", RULES).layers.front().startHz,
              a.layers.front().startHz);
    EXPECT_NE(a.layers.front().startHz, b.layers.front().startHz);
    EXPECT_EQ(SoundPalette::Hash("event:/x"), SoundPalette::Hash("event:/x"));
}

} // namespace
