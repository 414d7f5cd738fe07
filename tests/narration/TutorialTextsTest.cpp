#include "core/Tutorial.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "tests/narration/TutorialFixture.h"
#include "text/Colorizer.h"
#include "text/FontResources.h"
#include "text/Languages.h"
#include "text/Localizer.h"
#include "text/StringResource.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

using TutorialTextsTest = TutorialFixture;

// The texts a tutorial step or a tip shows: every tutorial text, and the hunter's tips.
bool IsTutorialText(const TextClass& textClass, const TextEntry& entry)
{
    return textClass.name == "Tutorial" ||
           (textClass.name == "Yorwen" && entry.key.starts_with("Tutorial"));
}

TEST_F(TutorialTextsTest, EveryTutorialTextFitsItsBoxInEveryLanguage)
{
    // The desktop's window, where the box is narrowest for its height.
    GetEngine().GetScreen().SetSize(1920, 1080);
    Step();
    auto step = std::make_shared<Tutorial>();
    step->Text = "-";
    TutorialMessageView* box = TutorialMessageView::Create(step);
    ASSERT_NE(box, nullptr);
    box->Show();
    engine::RichTextLabel* body = box->Body();
    ASSERT_NE(body, nullptr);
    // The box takes the height of its lines up to its tallest: every text must fit that.
    auto* boxRect = box->Object().GetComponent<engine::RectTransform>();
    ASSERT_NE(boxRect, nullptr);
    boxRect->SetSizeDelta({boxRect->SizeDelta().x, TutorialMessageView::BOX_HEIGHT});
    boxRect->Place();
    body->GetRectTransform().Place();

    int languages = 0;
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        if (!std::filesystem::is_directory(std::filesystem::path(NINECELL_SOURCE_ASSETS) /
                                           "strings" / language->Id))
        {
            continue;
        }
        ++languages;
        SCOPED_TRACE(language->Id);
        Localizer::ApplyLocalization(*language, NINECELL_SOURCE_ASSETS);
        StringResource::Colorizer::ColorizeStrings(false);
        FontResources::Install(GetEngine().GetFonts(), language->Id);
        const engine::Rect room = body->GetRectTransform().GetRect();
        ASSERT_GT(room.height, 0.0f);
        for (const TextClass& textClass : StringResource::Classes())
        {
            for (const TextEntry& entry : textClass.texts)
            {
                if (!IsTutorialText(textClass, entry) || entry.value->empty())
                {
                    continue;
                }
                SCOPED_TRACE(std::string(textClass.name) + "." + std::string(entry.key));
                body->SetText(*entry.value);
                const engine::Vec2 size = body->Layout().Size();
                EXPECT_LE(size.y, room.height) << *entry.value;
                // A closing mark of East Asian text may hang past the text's margin, into the
                // box's own edge, but never out of the box.
                EXPECT_LE(size.x, room.width + 2.0f * TutorialMessageView::TEXT_INSET_X)
                    << *entry.value;
            }
        }
    }
    EXPECT_EQ(languages, 8);
    Localizer::ApplyLocalization(Languages::English(), NINECELL_SOURCE_ASSETS);
    StringResource::Colorizer::ColorizeStrings(false);
    FontResources::Install(GetEngine().GetFonts(), Languages::English().Id);
}

} // namespace
} // namespace game::testing
