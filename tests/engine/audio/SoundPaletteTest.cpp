#include "engine/audio/SoundPalette.h"

#include "engine/audio/Synthesiser.h"
#include "tests/engine/audio/AudioTestBank.h"

#include <gtest/gtest.h>

namespace
{

using engine::SoundPalette;
using Kind = engine::SoundPalette::Kind;

TEST(SoundPaletteTest, PicksTheSoundByTheWordsOfThePath)
{
    struct Case
    {
        const char* path;
        Kind kind;
    };
    const Case cases[] = {
        {"event:/SFX/ui/shop/coins_get", Kind::Coin},
        {"event:/SFX/combat/ability/shared/treasure_chest", Kind::Chest},
        {"event:/SFX/ui/map/map_slide_in", Kind::Slide},
        {"event:/SFX/combat/impact/blunt", Kind::Blow},
        {"event:/SFX/combat/impact/sharp", Kind::Slash},
        {"event:/SFX/ambience/intro/door_knock", Kind::Knock},
        {"event:/SFX/ui/general/click", Kind::Click},
        // The first rule that any word matches wins: a tap is a click, whatever is tapped.
        {"event:/SFX/ui/shop/item_tap", Kind::Click},
        {"event:/SFX/ui/combat/text_poison", Kind::Tick},
        {"event:/SFX/ui/general/error", Kind::Buzz},
        {"event:/a/b/vo_hurt", Kind::Grunt},
        {"event:/a/b/vo_death", Kind::Groan},
        {"event:/a/b/vo_atk", Kind::Shout},
        {"event:/a/b/vo_appear", Kind::Speech},
        {"event:/vo/en/someone/anything", Kind::Speech},
        // Without a word in the last part, the folders decide; without any, a soft tick.
        {"event:/SFX/combat/impact/zzz", Kind::Blow},
        {"event:/nothing/known", Kind::Tick},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SoundPalette::Pick(c.path), c.kind);
    }
}

TEST(SoundPaletteTest, TheCallersRulesComeFirst)
{
    const SoundPalette::Rule rules[] = {{"click", Kind::Bell}};
    EXPECT_EQ(SoundPalette::Pick("event:/ui/click", rules), Kind::Bell);
    EXPECT_EQ(SoundPalette::Pick("event:/ui/coin", rules), Kind::Coin);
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
    const engine::SoundRecipe a = SoundPalette::ForPath("event:/x/coin_a");
    const engine::SoundRecipe b = SoundPalette::ForPath("event:/x/coin_b");
    EXPECT_EQ(SoundPalette::ForPath("event:/x/coin_a").layers.front().startHz,
              a.layers.front().startHz);
    EXPECT_NE(a.layers.front().startHz, b.layers.front().startHz);
    EXPECT_EQ(SoundPalette::Hash("event:/x"), SoundPalette::Hash("event:/x"));
}

} // namespace
