#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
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

#include <cmath>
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

// The settings' buttons keep inside the panel's inner rim, where its frame's border starts.
TEST_F(ScreenTextsTest, TheSettingsButtonsStayInsideThePanelsRim)
{
    MainMenuScene::Show();
    SettingsDialog* settings = SettingsDialog::Create();
    ASSERT_NE(settings, nullptr);
    const engine::SceneObject& panel = settings->Object();
    const engine::Vec2 half = panel.GetComponent<engine::RectTransform>()->SizeDelta() * 0.5f;
    // The frame's border takes about 90 units at the sides and 50 at the top and bottom.
    const engine::Vec2 inside{half.x - 88.0f, half.y - 48.0f};
    const std::vector<const engine::SceneObject*> controls = [&panel]
    {
        std::vector<const engine::SceneObject*> found;
        std::vector<const engine::SceneObject*> pending{&panel};
        while (!pending.empty())
        {
            const engine::SceneObject* object = pending.back();
            pending.pop_back();
            for (const engine::SceneObject* child : object->Children())
            {
                const std::string& name = child->Name();
                if (name == "HelpLink" || name == "SelectPortraitButton" ||
                    name == "UnlockPortraitButton" || name == "UnlockEveryHeroButton" ||
                    name == "SelectedPortraitFrame" || name == "SelectedPortraitText")
                {
                    found.push_back(child);
                }
                pending.push_back(child);
            }
        }
        return found;
    }();
    EXPECT_EQ(controls.size(), 6u);
    const engine::Affine toPanel = panel.GetTransform().WorldToLocal();
    for (const engine::SceneObject* control : controls)
    {
        SCOPED_TRACE(control->Name());
        for (const engine::Vec3& corner :
             control->GetComponent<engine::RectTransform>()->WorldCorners())
        {
            const engine::Vec3 at = toPanel.TransformPoint(corner);
            EXPECT_LE(std::abs(at.x), inside.x);
            EXPECT_LE(std::abs(at.y), inside.y);
        }
    }
    settings->Object().SetActive(false);
}

} // namespace
} // namespace game::testing
