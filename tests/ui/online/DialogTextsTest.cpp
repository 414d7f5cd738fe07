#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextLabel.h"
#include "profile/CloudManager.h"
#include "profile/RunHistory.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "tests/support/TextFit.h"
#include "text/Colorizer.h"
#include "text/Languages.h"
#include "text/StaticTextBinder.h"
#include "text/TextCase.h"
#include "text/strings/Misc.h"
#include "text/strings/Settings.h"
#include "text/strings/Streamer.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/GameScene.h"
#include "ui/debug/UnopenedDialogs.h"
#include "ui/frontend/EnterNameDialog.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/SettingsDialog.h"
#include "ui/meta/Credits.h"
#include "ui/modes/ChooseModeDialog.h"
#include "ui/modes/ExplorerDialog.h"
#include "ui/modes/MutationDialog.h"
#include "ui/online/CloudConflictDialog.h"
#include "ui/online/DailyChallengeDialog.h"
#include "ui/online/OnlineScreens.h"
#include "ui/online/ProfileTransferDialogs.h"
#include "ui/online/ScoreCalculationDialog.h"
#include "ui/online/SocialOverlay.h"
#include "ui/runend/DefeatScreen.h"
#include "ui/runend/RunSummaryScreens.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// The dialogs the other text checks leave out, on a headless engine with the game scene and the
// real packs they are made from, each opened in each language as a player meets it.
class DialogTextsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        InstallHeadlessPresenters();
        LoadSourcePacks(GetEngine(), {Assets::ASSET_BUNDLE_CORE_UI,
                                      std::string(Assets::PreDungeonAssetsLoader.BUNDLE_KEY()),
                                      std::string(Assets::DungeonTemplatesLoader.BUNDLE_KEY())});
        GameScene::Build(GetEngine().Scenes());
        Storage::Instance().ReplaceActiveSave(SaveData::CreateNewSave());
        DailyChallengeDialog::Clock = [] { return *engine::DateTime::FromParts(2026, 12, 28, 12); };
    }

    void TearDown() override
    {
        DailyChallengeDialog::Clock = nullptr;
        UseLanguageTextsAndFonts(GetEngine(), Languages::English().Id);
        OnlineScreens::Uninstall();
        ResetProcessState();
        EngineFixture::TearDown();
    }
};

RunDetail FullRecord()
{
    RunDetail detail;
    detail.MonstersDefeated = 187;
    detail.TilesAcquired = 243;
    detail.GemDeckValue = 1040;
    detail.LeftoverGems = 35;
    detail.LeftoverGold = 99;
    detail.SpecialScoring = 120;
    detail.IsVictory = true;
    detail.SpeedBonus = 550;
    detail.Score = 123456;
    return detail;
}

TEST_F(DialogTextsTest, EveryDialogFitsItsTextsInEveryLanguage)
{
    struct Opening
    {
        const char* name;
        std::function<engine::SceneObject*()> open;
    };
    const auto sure = [](const std::string* description)
    {
        return [description]() -> engine::SceneObject*
        {
            AreYouSureDialog* dialog = AreYouSureDialog::Create(
                StringResource::Misc::ARE_YOU_SURE, *description, [] {}, [] {});
            return dialog != nullptr ? &dialog->Show().Object() : nullptr;
        };
    };
    const std::vector<Opening> openings = {
        {"unlock everything", sure(&StringResource::Settings::UnlockAllWarning)},
        {"delete the data", sure(&StringResource::Misc::DeleteDataWarning)},
        {"back to the menu", sure(&StringResource::Settings::ARE_YOU_SURE_MAIN_MENU)},
        {"unlock every hero", sure(&StringResource::Streamer::UnlockEveryHeroWarning)},
        {"score breakdown",
         []() -> engine::SceneObject*
         {
             ScoreCalculationDialog* dialog = ScoreCalculationDialog::Create(FullRecord());
             if (dialog == nullptr)
             {
                 return nullptr;
             }
             dialog->Show();
             return &dialog->Object();
         }},
        {"cloud conflict",
         []() -> engine::SceneObject*
         {
             CloudDecision decision;
             decision.kind = CloudDecision::Kind::Conflict;
             decision.cloudProfile = SaveData::CreateNewSave();
             CloudConflictDialog* dialog = CloudConflictDialog::Create(decision);
             if (dialog == nullptr)
             {
                 return nullptr;
             }
             dialog->Show();
             return &dialog->Object();
         }},
        {"daily challenge",
         []() -> engine::SceneObject*
         {
             DailyChallengeDialog* dialog = DailyChallengeDialog::Create();
             if (dialog == nullptr)
             {
                 return nullptr;
             }
             dialog->Show();
             return &dialog->Object();
         }},
    };
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), language->Id));
        StringResource::Colorizer::ColorizeStrings(true);
        // The daily's date is written in the profile's language.
        Storage::Instance().ActiveSave->Language = language->Id;
        for (const Opening& opening : openings)
        {
            SCOPED_TRACE(opening.name);
            engine::SceneObject* dialog = opening.open();
            ASSERT_NE(dialog, nullptr);
            // Labels that fit their face start a frame after they are filled.
            Step();
            Step();
            EXPECT_EQ(OverflowingSetLabels(*dialog), std::vector<std::string>{});
            EXPECT_EQ(LeakingLabels(LabelsUnder(*dialog), language->Id),
                      std::vector<std::string>{});
            // The conflict's dialog closes only by a choice or by its own dismissal.
            if (auto* conflict = dialog->GetComponent<CloudConflictDialog>())
            {
                conflict->Dismiss();
            }
            while (UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL) != nullptr)
            {
                UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
            }
            dialog->SetActive(false);
            Step();
        }
    }
}

TEST_F(DialogTextsTest, TheFixedWordsOfTheDialogsAreTheCataloguesInTheLanguageTheGameRuns)
{
    ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), "ru-RU"));
    CloudDecision decision;
    decision.kind = CloudDecision::Kind::Conflict;
    decision.cloudProfile = SaveData::CreateNewSave();
    engine::SceneObject* canvas = ViewLocator::Instance()->UiSpaceCanvasObject();
    ASSERT_NE(canvas, nullptr);
    struct Owner
    {
        const char* name;
        StaticTextOwner* owner;
    };
    CloudConflictDialog* conflict = CloudConflictDialog::Create(decision);
    const Owner owners[] = {
        {"cloud conflict", conflict},
        {"score breakdown", ScoreCalculationDialog::Create(FullRecord())},
        {"export", ExportDataDialog::Create()},
        {"import", ImportDataDialog::Create()},
        {"outside links", &SocialOverlay::Build(GetEngine().Scenes(), *canvas)},
        {"run history", RunHistoryScreen::Create({})},
        {"new challenge", NewPrestigeLevelDialog::Create(HeroClass::warrior, 1)},
        {"early access", EarlyAccessDialog::Create()},
    };
    for (const Owner& entry : owners)
    {
        SCOPED_TRACE(entry.name);
        ASSERT_NE(entry.owner, nullptr);
        const std::vector<StaticTextField> fields = entry.owner->StaticTextFields();
        EXPECT_FALSE(fields.empty());
        for (const StaticTextField& field : fields)
        {
            SCOPED_TRACE(std::string(field.mark.Value));
            const std::string* text = StaticTextBinder::Find(field.mark);
            ASSERT_NE(text, nullptr) << "the mark names a text of the catalogue";
            const auto* label = dynamic_cast<const engine::TextGraphic*>(field.label);
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(text->empty());
            EXPECT_EQ(label->Text(), *text);
        }
    }
    if (conflict != nullptr)
    {
        conflict->Dismiss();
    }
}

// The menu, the settings, the game modes, the name entry, the credits and the run's summary
// show their fixed words from the catalogue; where a screen sets them in capitals, the
// capitals are the catalogue's words.
TEST_F(DialogTextsTest, TheFixedWordsOfTheMenusAndModesAreTheCataloguesInTheLanguageTheGameRuns)
{
    ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), "ru-RU"));
    Storage::Instance().ActiveSave->Language = "ru-RU";
    Credits* credits = Credits::Create();
    ASSERT_NE(credits, nullptr);
    struct Owner
    {
        const char* name;
        StaticTextOwner* owner;
    };
    const Owner owners[] = {
        {"main menu", MainMenuButtons::Create()},
        {"settings", SettingsDialog::Create()},
        {"game modes", ChooseModeDialog::Create()},
        {"mutations", MutationDialog::Create()},
        {"explorer", ExplorerDialog::Create()},
        {"name entry", EnterNameDialog::Create()},
        {"credits", credits->Content()},
        {"run summary", SummaryScreen::Create(FullRecord(), false, [] {})},
    };
    for (const Owner& entry : owners)
    {
        SCOPED_TRACE(entry.name);
        ASSERT_NE(entry.owner, nullptr);
        const std::vector<StaticTextField> fields = entry.owner->StaticTextFields();
        EXPECT_FALSE(fields.empty());
        for (const StaticTextField& field : fields)
        {
            SCOPED_TRACE(std::string(field.mark.Package) + "." + std::string(field.mark.Value));
            const std::string* text = StaticTextBinder::Find(field.mark);
            ASSERT_NE(text, nullptr) << "the mark names a text of the catalogue";
            const auto* label = dynamic_cast<const engine::TextGraphic*>(field.label);
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(text->empty());
            EXPECT_TRUE(label->Text() == *text || label->Text() == TextCase::ToUpper(*text))
                << label->Text() << " shown for " << *text;
        }
    }
}

} // namespace
} // namespace game::testing
