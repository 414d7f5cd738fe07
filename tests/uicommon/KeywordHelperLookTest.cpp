#include "ui/common/KeywordHelperLook.h"

#include "engine/Engine.h"
#include "engine/render/RectTransform.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichTextLabel.h"
#include "tests/text/FontTestSupport.h"
#include "tests/uicommon/KeywordTestScene.h"
#include "text/FontResources.h"
#include "ui/common/KeywordHelper.h"
#include "ui/common/KeywordHelperRow.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace game
{
namespace
{

struct LanguageCase
{
    const char* language;
    const char* titleFont;
    const char* descriptionFont;
};

class KeywordHelperLookTest : public uicommontest::KeywordScene,
                              public ::testing::WithParamInterface<LanguageCase>
{
};

std::string FamilyOf(std::string_view pattern)
{
    return std::string(pattern.substr(0, pattern.find(':')));
}

// The panel's labels are designed in the Latin faces; once they start, each shows in the
// font of the active language, and that font name is drawn with the family the game maps it
// to.
TEST_P(KeywordHelperLookTest, EveryLabelIsDrawnInTheActiveLanguagesFont)
{
    const LanguageCase& c = GetParam();
    texttest::ActiveLanguage language(c.language);
    FontResources::Install(GetEngine().GetFonts(), c.language);

    KeywordHelper& panel =
        KeywordHelper::Show(std::vector<KeywordInfo>{{"TITLE", "Description"}}, nullptr);
    Frame();
    const std::vector<KeywordHelperRow*> rows = panel.Rows();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(KeywordHelperLook::ROW_COUNT));
    // Rows that were never shown swap as soon as they are.
    KeywordHelper::Show(std::vector<KeywordInfo>(rows.size(), {"T", "D"}), nullptr);
    Frame();
    for (KeywordHelperRow* row : rows)
    {
        SCOPED_TRACE(row->Object().Name());
        EXPECT_EQ(row->Title()->FontName(), c.titleFont);
        EXPECT_EQ(row->Description()->FontName(), c.descriptionFont);
        // The row was fitted to its text in the design face; it fits the language's face too.
        EXPECT_NEAR(row->Description()->GetRectTransform().GetRect().height,
                    row->Description()->Layout().Size().y, 0.5f);
    }
    float rowsHeight = 0.0f;
    for (KeywordHelperRow* row : rows)
    {
        rowsHeight += row->Height();
    }
    EXPECT_GE(panel.Object().GetComponent<engine::RectTransform>()->GetRect().height, rowsHeight);

    engine::FontLibrary& fonts = GetEngine().GetFonts();
    for (const char* name : {c.titleFont, c.descriptionFont})
    {
        SCOPED_TRACE(name);
        const std::string_view pattern = FontResources::PatternFor(name);
        ASSERT_FALSE(pattern.empty()) << "no family is mapped to the name";
        EXPECT_EQ(fonts.Get(name).Family(), FamilyOf(pattern));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, KeywordHelperLookTest,
    ::testing::Values(
        LanguageCase{"EN", "iron", "plainface SDF"},
        // Polish keeps the design faces on rich labels.
        LanguageCase{"pl-PL", "iron", "plainface SDF"},
        LanguageCase{"jp-JP", "fonts/bananaslip", "fonts/azukiLP SDF"},
        LanguageCase{"zh-CN", "fonts/zcool_standing_cool_butter_body",
                     "fonts/NotoSansCJKsc-Regular SDF"},
        LanguageCase{"ko-KR", "fonts/BaskinRobbinsB SDF", "fonts/PoorStory-Regular SDF"},
        LanguageCase{"cs-CZ", "fonts/CzechVelkinBold SDF", "fonts/Czech-Plainface SDF"},
        LanguageCase{"ru-RU", "fonts/Shadow_regular SDF", "fonts/RF-Krabuler-Regular SDF"}),
    [](const auto& info)
    {
        std::string name = info.param.language;
        std::erase(name, '-');
        return name;
    });

} // namespace
} // namespace game
