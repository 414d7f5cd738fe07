#include "engine/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "profile/SaveData.h"
#include "tests/frontend/FrontendFixture.h"
#include "text/Languages.h"
#include "text/StringResource.h"
#include "text/TextCase.h"
#include "text/strings/Settings.h"
#include "ui/frontend/EnterNameDialog.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/frontend/SettingsDialog.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// Every label with text under the object, shown or not.
std::vector<engine::TextLabel*> LabelsUnder(engine::SceneObject& root)
{
    std::vector<engine::TextLabel*> labels;
    std::vector<engine::SceneObject*> pending{&root};
    while (!pending.empty())
    {
        engine::SceneObject* object = pending.back();
        pending.pop_back();
        if (auto* label = object->GetComponent<engine::TextLabel>();
            label != nullptr && !label->Text().empty())
        {
            labels.push_back(label);
        }
        for (engine::SceneObject* child : object->Children())
        {
            pending.push_back(child);
        }
    }
    return labels;
}

class ScreenTextsTest : public FrontendFixture
{
};

TEST_F(ScreenTextsTest, EachScreenIsBuiltInEveryLanguageWithItsLabelsInsideTheirBoxes)
{
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        UseLanguage(language->Id);
        Profile().Language = language->Id;
        MainMenuScene::Show();
        SettingsDialog* settings = SettingsDialog::Create();
        EnterNameDialog* names = EnterNameDialog::Create();
        ASSERT_NE(MainMenuButtons::Instance(), nullptr);
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(names, nullptr);
        // The labels are the catalogue's texts of the language in use.
        const engine::SceneObject* music = settings->Object().FindChild("AudioSection");
        ASSERT_NE(music, nullptr);
        const engine::SceneObject* musicLabel = music->FindChild("sMusic");
        ASSERT_NE(musicLabel, nullptr);
        EXPECT_EQ(musicLabel->GetComponent<engine::TextLabel>()->Text(),
                  TextCase::ToUpper(StringResource::Settings::MUSIC_TEXT));
        for (engine::SceneObject* root :
             {&MainMenuButtons::Instance()->Object(), &settings->Object(), &names->Object()})
        {
            const std::vector<engine::TextLabel*> labels = LabelsUnder(*root);
            EXPECT_FALSE(labels.empty());
            for (engine::TextLabel* label : labels)
            {
                SCOPED_TRACE(label->Object().Name() + ": " + label->Text());
                EXPECT_TRUE(FrontendLook::Fits(*label))
                    << label->Layout().Size().x << " x " << label->Layout().Size().y;
            }
        }
        names->Object().SetActive(false);
        settings->Object().SetActive(false);
    }
}

} // namespace
} // namespace game::testing
