#include "text/StaticTextBinder.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "tests/support/EngineFixture.h"
#include "tests/text/TextTestSupport.h"
#include "text/strings/Misc.h"
#include "text/strings/Settings.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using game::StaticText;
using game::StaticTextBinder;
using game::StaticTextField;

// A screen with marked label fields, as screens declare them.
class SettingsPanel final : public engine::Component, public game::StaticTextOwner
{
public:
    std::vector<StaticTextField> StaticTextFields() override
    {
        return {{StaticText("Settings", "MUSIC_TEXT"), Title},
                {StaticText("Misc", "GO"), Go},
                {StaticText("Misc", "NO_SUCH_TEXT"), Missing},
                {StaticText("NoSuchClass", "GO"), MissingClass}};
    }

    engine::TextLabel* Title = nullptr;
    engine::RichTextLabel* Go = nullptr;
    engine::TextLabel* Missing = nullptr;
    engine::RichTextLabel* MissingClass = nullptr;
};

class StaticTextBinderTest : public game::testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        game::texttest::RestoreCatalogue();
        auto& scenes = GetEngine().Scenes();
        panelObject = &scenes.CreateObject("Settings panel");
        panel = &panelObject->AddComponent<SettingsPanel>();
        panel->Title =
            &scenes.CreateObject("Title", *panelObject).AddComponent<engine::TextLabel>();
        panel->Go = &scenes.CreateObject("Go", *panelObject).AddComponent<engine::RichTextLabel>();
        panel->Missing =
            &scenes.CreateObject("Missing", *panelObject).AddComponent<engine::TextLabel>();
        panel->MissingClass = &scenes.CreateObject("Missing class", *panelObject)
                                   .AddComponent<engine::RichTextLabel>();
        panel->Missing->SetText("designer's placeholder");
        panel->MissingClass->SetText("designer's placeholder");
    }
    void TearDown() override
    {
        game::texttest::RestoreCatalogue();
        EngineFixture::TearDown();
    }

    engine::SceneObject* panelObject = nullptr;
    SettingsPanel* panel = nullptr;
};

TEST_F(StaticTextBinderTest, FillsEveryMarkedLabelInTheActiveLanguage)
{
    // As the language loader leaves the catalogue.
    game::StringResource::Settings::MUSIC_TEXT = "MUSIK";
    game::texttest::LogCapture log;
    EXPECT_TRUE(StaticTextBinder::Bind(*panel));
    EXPECT_EQ(panel->Title->Text(), "MUSIK");
    EXPECT_EQ(panel->Go->Text(), game::StringResource::Misc::GO);
    // A text that does not exist empties its label and says where.
    EXPECT_EQ(panel->Missing->Text(), "");
    EXPECT_EQ(panel->MissingClass->Text(), "");
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error, "String not found for NO_SUCH_TEXT on Settings panel"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "String not found for GO on Settings panel"));
}

TEST_F(StaticTextBinderTest, StopsAtAFieldThatHoldsNoLabel)
{
    auto& image =
        GetEngine().Scenes().CreateObject("Picture", *panelObject).AddComponent<engine::Image>();
    const std::vector<StaticTextField> fields = {{StaticText("Misc", "GO"), panel->Title},
                                                 {StaticText("Misc", "GO"), &image},
                                                 {StaticText("Misc", "GO"), panel->Missing}};
    game::texttest::LogCapture log;
    EXPECT_FALSE(StaticTextBinder::Bind(fields, "Settings panel"));
    EXPECT_EQ(panel->Title->Text(), game::StringResource::Misc::GO);
    EXPECT_EQ(panel->Missing->Text(), "designer's placeholder");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "Can't add static text value to something that isn't a UI Text: "));
}

TEST_F(StaticTextBinderTest, AnObjectWithoutMarksIsLeftAlone)
{
    auto& label = GetEngine().Scenes().CreateObject("Plain").AddComponent<engine::TextLabel>();
    label.SetText("as designed");
    EXPECT_TRUE(StaticTextBinder::Bind(label));
    EXPECT_EQ(label.Text(), "as designed");
}

} // namespace
