#include "text/L10NFontSwapper.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "tests/support/EngineFixture.h"
#include "tests/text/FontTestSupport.h"
#include "tests/text/TextTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using game::texttest::ActiveLanguage;
using game::texttest::LabelKind;
using game::texttest::SwapOnce;

constexpr float DESIGNED = 64.0f;

struct SwapCase
{
    const char* name;
    const char* language;
    LabelKind kind;
    const char* font;
    const char* expectedFont;
    float expectedSize;
};

class L10NFontSwapperTest : public game::testing::EngineFixture,
                            public ::testing::WithParamInterface<SwapCase>
{
};

TEST_P(L10NFontSwapperTest, SwapsTheFontForTheActiveLanguage)
{
    const SwapCase& c = GetParam();
    ActiveLanguage language(c.language);
    game::texttest::LogCapture log;
    const auto result = SwapOnce(GetEngine(), c.kind, c.font, DESIGNED);
    EXPECT_EQ(result.font, c.expectedFont);
    EXPECT_FLOAT_EQ(result.size, c.expectedSize);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

constexpr auto PLAIN = LabelKind::Plain;
constexpr auto RICH = LabelKind::Rich;

INSTANTIATE_TEST_SUITE_P(
    Languages, L10NFontSwapperTest,
    ::testing::Values(
        // Russian pairs its fonts crosswise between the two kinds of label.
        SwapCase{"RussianRichTitle", "ru-RU", RICH, "iron", "fonts/Shadow_regular SDF", DESIGNED},
        SwapCase{"RussianPlainTitle", "ru-RU", PLAIN, "iron", "fonts/RF-Krabuler-Regular", 170},
        SwapCase{"RussianPlainText", "ru-RU", PLAIN, "plainface", "fonts/Shadow_regular", DESIGNED},
        SwapCase{"RussianRichText", "ru-RU", RICH, "plainface SDF", "fonts/RF-Krabuler-Regular SDF",
                 DESIGNED},
        // Polish changes only plain titles and second bold labels.
        SwapCase{"PolishRichTitleKeepsItsFont", "pl-PL", RICH, "iron", "iron", DESIGNED},
        SwapCase{"PolishPlainTextKeepsItsFont", "pl-PL", PLAIN, "plainface", "plainface", DESIGNED},
        SwapCase{"PolishPlainNarratorKeepsItsFont", "pl-PL", PLAIN, "VelkinBold", "VelkinBold",
                 DESIGNED},
        SwapCase{"PolishPlainSecondBold", "pl-PL", PLAIN, "Devevad", "fonts/VelkinBold", 170},
        SwapCase{"PolishPlainTitle", "pl-PL", PLAIN, "iron", "fonts/VelkinBold", 170},
        // Only titles change size.
        SwapCase{"JapanesePlainSecondBoldKeepsItsSize", "jp-JP", PLAIN, "Devevad", "fonts/azukiLB",
                 DESIGNED},
        SwapCase{"JapanesePlainTitle", "jp-JP", PLAIN, "iron", "fonts/bananaslip", 187},
        SwapCase{"JapaneseRichBold", "jp-JP", RICH, "VelkinBold", "fonts/azukiLB SDF", DESIGNED},
        SwapCase{"ChinesePlainTitle", "zh-CN", PLAIN, "iron",
                 "fonts/zcool_standing_cool_butter_body", 120},
        SwapCase{"ChineseRichText", "zh-CN", RICH, "plainface SDF",
                 "fonts/NotoSansCJKsc-Regular SDF", DESIGNED},
        SwapCase{"KoreanPlainTitle", "ko-KR", PLAIN, "iron", "fonts/BaskinRobbinsB", 187},
        SwapCase{"KoreanRichText", "ko-KR", RICH, "plainface SDF", "fonts/PoorStory-Regular SDF",
                 DESIGNED},
        SwapCase{"CzechPlainNarrator", "cs-CZ", PLAIN, "VelkinBold", "fonts/CzechVelkinBold",
                 DESIGNED},
        SwapCase{"CzechRichTitle", "cs-CZ", RICH, "iron", "fonts/CzechVelkinBold SDF", DESIGNED},
        // Names a language's map does not hold keep their font.
        SwapCase{"RichSecondBoldIsInNoMap", "jp-JP", RICH, "Devevad", "Devevad", DESIGNED},
        SwapCase{"RichFontNameOnAPlainLabel", "jp-JP", PLAIN, "plainface SDF", "plainface SDF",
                 DESIGNED},
        SwapCase{"EnglishKeepsEverything", "EN", PLAIN, "iron", "iron", DESIGNED},
        // A label that names no font is set where the text face would be.
        SwapCase{"JapaneseUnnamedPlain", "jp-JP", PLAIN, "", "fonts/azukiLP", DESIGNED},
        SwapCase{"RussianUnnamedRich", "ru-RU", RICH, "", "fonts/RF-Krabuler-Regular SDF",
                 DESIGNED},
        SwapCase{"PolishUnnamedKeepsItsFont", "pl-PL", PLAIN, "", "", DESIGNED},
        SwapCase{"EnglishUnnamedKeepsItsFont", "EN", RICH, "", "", DESIGNED}),
    [](const auto& info) { return std::string(info.param.name); });

class L10NFontSwapperLogTest : public game::testing::EngineFixture
{
};

TEST_F(L10NFontSwapperLogTest, ALanguageWithoutMapsIsReportedForEveryElementAndChangesNothing)
{
    ActiveLanguage language("es-ES");
    game::texttest::LogCapture log;
    for (const char* font : {"iron", "plainface"})
    {
        const auto result = SwapOnce(GetEngine(), LabelKind::Plain, font, DESIGNED);
        EXPECT_EQ(result.font, font);
        EXPECT_FLOAT_EQ(result.size, DESIGNED);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Couldn't find key for es-ES"));
}

TEST_F(L10NFontSwapperLogTest, SwapsWhenItsObjectStartsAndIgnoresObjectsWithoutText)
{
    ActiveLanguage language("ko-KR");
    auto& object = GetEngine().Scenes().CreateObject("Title");
    auto& label = object.AddComponent<engine::TextLabel>();
    label.SetFont("iron");
    object.AddComponent<game::L10NFontSwapper>();
    EXPECT_EQ(label.FontName(), "iron");
    Step();
    EXPECT_EQ(label.FontName(), "fonts/BaskinRobbinsB");

    auto& bare = GetEngine().Scenes().CreateObject("No text");
    bare.AddComponent<game::L10NFontSwapper>();
    Step();
}

TEST_F(L10NFontSwapperLogTest, EveryLabelGetsOneSwapperAsItStartsOnceTheGameAsksForIt)
{
    ActiveLanguage language("jp-JP");
    game::L10NFontSwapper::SwapOnEveryLabel();
    auto& titled = GetEngine().Scenes().CreateObject("Title");
    auto& title = titled.AddComponent<engine::TextLabel>();
    title.SetFont("iron");
    title.SetFontSize(DESIGNED);
    auto& body = GetEngine().Scenes().CreateObject("Body").AddComponent<engine::RichTextLabel>();
    // One that carries its own swapper keeps just that one.
    auto& own = GetEngine().Scenes().CreateObject("Own");
    own.AddComponent<engine::TextLabel>().SetFont("Devevad");
    own.AddComponent<game::L10NFontSwapper>();
    Step();
    engine::TextGraphic::SetStartHook({});
    EXPECT_EQ(title.FontName(), "fonts/bananaslip");
    EXPECT_FLOAT_EQ(title.FontSize(), 187.0f);
    EXPECT_EQ(body.FontName(), "fonts/azukiLP SDF");
    EXPECT_EQ(own.GetComponents<game::L10NFontSwapper>().size(), 1u);
    EXPECT_EQ(own.GetComponent<engine::TextLabel>()->FontName(), "fonts/azukiLB");
    EXPECT_EQ(titled.GetComponents<game::L10NFontSwapper>().size(), 1u);
}

TEST_F(L10NFontSwapperLogTest, ARichLabelIsSwappedAsRichEvenBesideAPlainOne)
{
    ActiveLanguage language("ru-RU");
    auto& object = GetEngine().Scenes().CreateObject("Both");
    auto& plain = object.AddComponent<engine::TextLabel>();
    auto& rich = object.AddComponent<engine::RichTextLabel>();
    plain.SetFont("iron");
    rich.SetFont("iron");
    object.AddComponent<game::L10NFontSwapper>().Sync();
    EXPECT_EQ(rich.FontName(), "fonts/Shadow_regular SDF");
    EXPECT_EQ(plain.FontName(), "iron");
}

} // namespace
