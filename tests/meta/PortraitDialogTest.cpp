#include "ui/meta/PortraitDialog.h"

#include "core/DebounceHelper.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "profile/HeroClass.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "profile/WebLinks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TextFit.h"
#include "text/Languages.h"
#include "text/StringResource.h"
#include "text/strings/Streamer.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/ChromePresenters.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/frontend/SettingsDialog.h"
#include "ui/meta/PortraitStreamers.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// A headless engine with the game scene and the core interface pack the settings and the
// portraits are made from, and a fresh profile.
class PortraitDialogTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        InstallHeadlessPresenters();
        LoadSourcePacks(GetEngine(), {Assets::ASSET_BUNDLE_CORE_UI,
                                      std::string(Assets::DungeonTemplatesLoader.BUNDLE_KEY())});
        GameScene::Build(GetEngine().Scenes());
        ChromePresenters::Install();
        DebounceHelper::Instance().Forget();
        Storage::Instance().Saves.clear();
        Storage::Instance().ActiveSave = std::shared_ptr<SaveData>(SaveData::CreateNewSave());
        Storage::Instance().Saves.push_back(Storage::Instance().ActiveSave);
        WebLinks::Install({});
    }

    void TearDown() override
    {
        WebLinks::Install({});
        UseLanguageTextsAndFonts(GetEngine(), Languages::English().Id);
        Storage::Instance().ActiveSave.reset();
        Storage::Instance().Saves.clear();
        InstallHeadlessPresenters();
        ResetProcessState();
        EngineFixture::TearDown();
    }

    static SaveData& Profile() { return *Storage::Instance().ActiveSave; }
    static Streamer Featured()
    {
        return *Streamers::StreamerById(std::string(Streamers::FEATURED_ID));
    }

    ChoosePortraitDialog& Opened()
    {
        ChoosePortraitDialog* dialog = ChoosePortraitDialog::Create();
        EXPECT_NE(dialog, nullptr);
        dialog->Show();
        Step();
        return *dialog;
    }

    void CloseTop()
    {
        UiStackManager::Pop(MAIN);
        Step();
    }

    TempDataFolder data;
};

TEST_F(PortraitDialogTest, ALockedPortraitIsOnlyShownAndAnUnlockedOneIsSelectedByATap)
{
    // A fresh profile: no default-portrait button, the default portrait shown.
    ChoosePortraitDialog& dialog = Opened();
    EXPECT_FALSE(dialog.DefaultPortraitButton()->Object().IsActiveInHierarchy());
    EXPECT_FALSE(dialog.Shown().has_value());
    EXPECT_FALSE(dialog.LockIcon()->IsActiveSelf());
    ASSERT_EQ(dialog.PortraitButtons().size(), 1u);
    StreamerPortraitButton& button = *dialog.PortraitButtons().front();
    EXPECT_TRUE(button.lockIcon->IsActiveSelf());

    // Tapped while locked: shown with its padlock, nothing chosen.
    button.Button->Invoke();
    ASSERT_TRUE(dialog.Shown().has_value());
    EXPECT_EQ(dialog.Shown()->Id, Streamers::FEATURED_ID);
    EXPECT_TRUE(dialog.LockIcon()->IsActiveSelf());
    EXPECT_FALSE(Profile().SelectedStreamerPortraitId.has_value());
    CloseTop();

    // Unlocked and then back on the default, the list offers the default and a tap selects.
    Streamers::UnlockAndSelect(Profile(), Featured());
    Profile().SelectedStreamerPortraitId.reset();
    ChoosePortraitDialog& again = Opened();
    EXPECT_TRUE(again.DefaultPortraitButton()->Object().IsActiveInHierarchy());
    ASSERT_EQ(again.PortraitButtons().size(), 1u) << "the list is laid out afresh";
    EXPECT_FALSE(again.PortraitButtons().front()->lockIcon->IsActiveSelf());
    again.PortraitButtons().front()->Button->Invoke();
    EXPECT_EQ(Profile().SelectedStreamerPortraitId,
              std::optional<std::string>(Streamers::FEATURED_ID));
    EXPECT_FALSE(again.LockIcon()->IsActiveSelf());
    again.DefaultPortraitButton()->Invoke();
    EXPECT_FALSE(Profile().SelectedStreamerPortraitId.has_value());
    EXPECT_FALSE(again.Shown().has_value());
}

TEST_F(PortraitDialogTest, ArrowsShowTheNextEntryStoppingAtTheEndsAndConfirmTapsTheOneShown)
{
    for (const bool unlocked : {false, true})
    {
        SCOPED_TRACE(unlocked);
        if (unlocked)
        {
            Streamers::UnlockAndSelect(Profile(), Featured());
            Profile().SelectedStreamerPortraitId.reset();
        }
        ChoosePortraitDialog& dialog = Opened();
        dialog.OnKeyPress(engine::KeyCode::LeftArrow);
        EXPECT_FALSE(dialog.Shown().has_value()) << "the default is the first entry";
        dialog.OnKeyPress(engine::KeyCode::RightArrow);
        dialog.OnKeyPress(engine::KeyCode::DownArrow);
        ASSERT_TRUE(dialog.Shown().has_value());
        EXPECT_EQ(dialog.Shown()->Id, Streamers::FEATURED_ID);
        EXPECT_FALSE(Profile().SelectedStreamerPortraitId.has_value()) << "arrows only show";
        // Confirm chooses the portrait shown, when the player has it.
        dialog.OnKeyPress(engine::KeyCode::Return);
        EXPECT_EQ(Profile().SelectedStreamerPortraitId.has_value(), unlocked);
        dialog.OnKeyPress(engine::KeyCode::UpArrow);
        EXPECT_FALSE(dialog.Shown().has_value());
        EXPECT_EQ(Profile().SelectedStreamerPortraitId.has_value(), unlocked);
        dialog.OnKeyPress(engine::KeyCode::Space);
        EXPECT_FALSE(Profile().SelectedStreamerPortraitId.has_value());
        CloseTop();
    }
}

TEST_F(PortraitDialogTest, ASelectionNamingNoPortraitOpensOnTheDefault)
{
    Profile().StreamerMap["gone"] = true;
    Profile().SelectedStreamerPortraitId = "gone";
    ChoosePortraitDialog& dialog = Opened();
    EXPECT_FALSE(dialog.Shown().has_value());
    EXPECT_FALSE(dialog.LockIcon()->IsActiveSelf());
}

TEST_F(PortraitDialogTest, TheLinkIsOfferedOnlyForASecureAddressOfOurOwnSettings)
{
    struct Case
    {
        const char* address;
        bool shown;
    };
    const Case cases[] = {
        {"", false},
        {"http://example.org/makers", false},
        {"javascript:alert(1)", false},
        {"https://example.org/makers", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.address);
        WebLinks links;
        links.TWITTER = c.address;
        WebLinks::Install(links);
        ChoosePortraitDialog& dialog = Opened();
        dialog.PortraitButtons().front()->Button->Invoke();
        EXPECT_EQ(dialog.LinkButton()->Object().IsActiveSelf(), c.shown);
        CloseTop();
    }
}

TEST_F(PortraitDialogTest, TheSettingsEntriesUnlockThePortraitAndRaiseEveryHeroAfterAQuestion)
{
    SettingsDialog* settings = SettingsDialog::Create();
    ASSERT_NE(settings, nullptr);
    settings->Show();
    Step();
    ASSERT_NE(settings->PortraitSection(), nullptr);
    EXPECT_TRUE(settings->PortraitSection()->IsActiveSelf()) << "shown on the desktop";
    EXPECT_EQ(settings->SelectedPortraitText()->Text(), StringResource::Streamer::DefaultPortrait);

    // The portrait: unlocked, selected and shown in the section; a second press adds nothing.
    for (int press = 0; press < 2; ++press)
    {
        settings->UnlockPortraitButton()->Invoke();
        Step();
        EXPECT_EQ(Profile().StreamerMap.size(), 1u);
        EXPECT_TRUE(Profile().StreamerMap.contains(Streamers::FEATURED_ID));
        EXPECT_EQ(Profile().SelectedStreamerPortraitId,
                  std::optional<std::string>(Streamers::FEATURED_ID));
    }
    EXPECT_EQ(settings->SelectedPortraitImage()->GetSprite(),
              ChromeTemplates::CoreSprite(Featured().SpriteName));
    EXPECT_NE(settings->SelectedPortraitText()->Text().find(Featured().Name), std::string::npos);

    // Every hero: nothing before the question is answered, all six at the top after.
    const HeroClass heroes[] = {HeroClass::warrior, HeroClass::rogue,       HeroClass::mage,
                                HeroClass::priest,  HeroClass::necromancer, HeroClass::hunter};
    settings->UnlockEveryHeroButton()->Invoke();
    Step();
    auto* question = dynamic_cast<AreYouSureDialog*>(UiStackManager::Peek(MAIN));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(Profile().GetTotalXpForHeroClass(HeroClass::hunter), 0);
    question->BottomBar()->OkButton()->Invoke();
    Step();
    for (HeroClass hero : heroes)
    {
        EXPECT_EQ(Profile().GetTotalXpForHeroClass(hero), Streamers::TOP_HERO_XP);
    }
}

TEST_F(PortraitDialogTest, ThePortraitLabelsFitInEveryLanguage)
{
    Streamers::UnlockAndSelect(Profile(), Featured());
    WebLinks links;
    links.TWITTER = "https://example.org/makers";
    WebLinks::Install(links);
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), language->Id));
        SettingsDialog* settings = SettingsDialog::Create();
        ASSERT_NE(settings, nullptr);
        settings->Show();
        settings->MakeTabSectionVisible(SettingsDialog::Section::Misc);
        ChoosePortraitDialog& dialog = Opened();
        std::vector<engine::TextGraphic*> labels;
        for (engine::TextLabel* label : settings->Labels())
        {
            labels.push_back(label);
        }
        const std::vector<engine::TextGraphic*> inDialog = LabelsUnder(dialog.Object());
        labels.insert(labels.end(), inDialog.begin(), inDialog.end());
        const std::vector<std::string> overflowing = OverflowingLabels(labels);
        EXPECT_TRUE(overflowing.empty()) << ::testing::PrintToString(overflowing);
        CloseTop();
        CloseTop();
    }
}

} // namespace
} // namespace game::testing
