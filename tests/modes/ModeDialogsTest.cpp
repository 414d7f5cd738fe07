#include "core/DebounceHelper.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "model/DailyChallenge.h"
#include "model/Effect.h"
#include "presenters/NarratorStage.h"
#include "presenters/ToastPresenter.h"
#include "presenters/headless/HeadlessToastPresenter.h"
#include "profile/HeroClass.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/RunModifiers.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TextFit.h"
#include "text/Languages.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"
#include "ui/chrome/ChromePresenters.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/modes/ChooseModeDialog.h"
#include "ui/modes/ExplorerChoice.h"
#include "ui/modes/ExplorerDialog.h"
#include "ui/modes/ModeScreens.h"
#include "ui/modes/MutationDialog.h"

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

class RecordingToasts final : public HeadlessToastPresenter
{
public:
    explicit RecordingToasts(std::vector<std::string>& toasts) : _toasts(toasts) {}
    void ShowError(const std::string& message, double) override { _toasts.push_back(message); }

private:
    std::vector<std::string>& _toasts;
};

// A headless engine with the game scene and the packs the mode dialogs are made from, a fresh
// profile, and hero selection replaced by a note of the modifier it was opened with.
class ModeDialogsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        InstallHeadlessPresenters();
        LoadSourcePacks(GetEngine(), {Assets::ASSET_BUNDLE_CORE_UI,
                                      std::string(Assets::DungeonTemplatesLoader.BUNDLE_KEY()),
                                      std::string(Assets::PreDungeonAssetsLoader.BUNDLE_KEY()),
                                      std::string(Assets::HeroAssetsLoader.BUNDLE_KEY())});
        GameScene::Build(GetEngine().Scenes());
        ChromePresenters::Install();
        ToastPresenter::Slot::Install(std::make_unique<RecordingToasts>(toasts));
        DebounceHelper::Instance().Forget();
        Storage::Instance().Saves.clear();
        Storage::Instance().ActiveSave = std::shared_ptr<SaveData>(SaveData::CreateNewSave());
        Storage::Instance().Saves.push_back(Storage::Instance().ActiveSave);
        NarratorStage::SetHeroSelectionOpener(
            [this](const DailyChallenge* customMods)
            {
                ++selections;
                carried = customMods;
            });
    }

    void TearDown() override
    {
        NarratorStage::SetHeroSelectionOpener(nullptr);
        UseLanguageTextsAndFonts(GetEngine(), Languages::English().Id);
        Storage::Instance().ActiveSave.reset();
        Storage::Instance().Saves.clear();
        InstallHeadlessPresenters();
        ResetProcessState();
        EngineFixture::TearDown();
    }

    static SaveData& Profile() { return *Storage::Instance().ActiveSave; }

    // Every hero open: each has the experience that unlocks the others.
    static void OpenEveryHero()
    {
        for (HeroClass hero : {HeroClass::warrior, HeroClass::rogue, HeroClass::mage,
                               HeroClass::priest, HeroClass::necromancer, HeroClass::hunter})
        {
            Profile().AddXpForHero(hero, 2550);
        }
    }

    // The key, then the frames its work takes (the run's start on the timeline).
    void Press(StackableUi& screen, engine::KeyCode key)
    {
        screen.OnKeyPress(key);
        for (int frame = 0; frame < 5; ++frame)
        {
            Step();
        }
    }

    template <class T> static T* Top() { return dynamic_cast<T*>(UiStackManager::Peek(MAIN)); }

    TempDataFolder data;
    std::vector<std::string> toasts;
    int selections = 0;
    const DailyChallenge* carried = nullptr;
};

TEST_F(ModeDialogsTest, TheChooserMovesBetweenItsCardsAndOpensWhatTheHighlightedOneLeadsTo)
{
    int backToMenu = 0;
    ChooseModeDialog* chooser = ChooseModeDialog::Create();
    ASSERT_NE(chooser, nullptr);
    chooser->Show([&backToMenu] { ++backToMenu; });
    EXPECT_EQ(chooser->Highlighted(), ChooseModeDialog::Card::Standard);
    // The arrows stop at the ends.
    Press(*chooser, engine::KeyCode::LeftArrow);
    EXPECT_EQ(chooser->Highlighted(), ChooseModeDialog::Card::Standard);
    for (int i = 0; i < 3; ++i)
    {
        Press(*chooser, engine::KeyCode::RightArrow);
    }
    EXPECT_EQ(chooser->Highlighted(), ChooseModeDialog::Card::Explorer);
    Press(*chooser, engine::KeyCode::LeftArrow);
    ASSERT_EQ(chooser->Highlighted(), ChooseModeDialog::Card::Mutation);

    // Confirm opens the mutations on top; its cancel comes back to the chooser.
    Press(*chooser, engine::KeyCode::Return);
    MutationDialog* mutations = Top<MutationDialog>();
    ASSERT_NE(mutations, nullptr);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 2);
    ASSERT_NE(mutations->Bar(), nullptr);
    mutations->Bar()->CancelButton()->Invoke();
    Step();
    EXPECT_EQ(Top<ChooseModeDialog>(), chooser);

    // Cancel in the chooser brings the menu back and begins nothing.
    Press(*chooser, engine::KeyCode::Escape);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
    EXPECT_EQ(backToMenu, 1);
    EXPECT_EQ(selections, 0);

    // A confirm on the standard card begins a plain run.
    DebounceHelper::Instance().Forget();
    ChooseModeDialog* again = ChooseModeDialog::Create();
    ASSERT_NE(again, nullptr);
    again->Show([&backToMenu] { ++backToMenu; });
    EXPECT_EQ(again->Highlighted(), ChooseModeDialog::Card::Standard);
    Press(*again, engine::KeyCode::Space);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(carried, nullptr);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
    EXPECT_EQ(backToMenu, 1);
}

TEST_F(ModeDialogsTest, TheMutationDialogTakesArrowsForMutationsAndHeroesAndHandsTheChoiceOn)
{
    OpenEveryHero();
    MutationDialog* dialog = MutationDialog::Create();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    const MutationChoice& choice = *dialog->Choice();
    const std::vector<MutationRow*> rows = dialog->Rows();
    ASSERT_EQ(rows.size(), choice.Mutations().size());
    ASSERT_GE(rows.size(), 3u);
    // The second is preselected, on screen and in the choice.
    EXPECT_EQ(choice.SelectedIndex(), std::optional<std::size_t>(1));
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i]->IsSelected(), i == 1) << i;
        EXPECT_EQ(rows[i]->title->Text(), choice.Mutations()[i]->Name);
    }

    // Up and down stop at the ends.
    Press(*dialog, engine::KeyCode::UpArrow);
    Press(*dialog, engine::KeyCode::UpArrow);
    EXPECT_EQ(choice.SelectedIndex(), std::optional<std::size_t>(0));
    EXPECT_TRUE(rows[0]->IsSelected());
    for (std::size_t i = 0; i < rows.size() + 2; ++i)
    {
        Press(*dialog, engine::KeyCode::DownArrow);
    }
    EXPECT_EQ(choice.SelectedIndex(), std::optional<std::size_t>(rows.size() - 1));

    // Left and right step between the heroes the mutation allows, the icons following.
    const auto allowed = [&choice](HeroClass hero) { return !choice.IsProhibited(hero); };
    std::size_t withMostHeroes = 0;
    for (std::size_t i = 0; i < choice.Mutations().size(); ++i)
    {
        if (choice.Mutations()[i]->AvailableClasses.size() >
            choice.Mutations()[withMostHeroes]->AvailableClasses.size())
        {
            withMostHeroes = i;
        }
    }
    dialog->ClickRow(withMostHeroes, true);
    ASSERT_GE(choice.Selected()->AvailableClasses.size(), 2u);
    const HeroClass first = *choice.Hero();
    Press(*dialog, engine::KeyCode::RightArrow);
    const HeroClass second = *choice.Hero();
    EXPECT_NE(second, first);
    EXPECT_TRUE(allowed(second));
    for (HeroIcon* icon : dialog->Icons())
    {
        EXPECT_EQ(icon->IsSelected(), icon->Hero() == second);
        EXPECT_EQ(icon->IsProhibited(), !allowed(icon->Hero()));
    }
    Press(*dialog, engine::KeyCode::LeftArrow);
    EXPECT_EQ(*choice.Hero(), first);

    // A hero the mutation leaves out is refused with its toast.
    for (HeroIcon* icon : dialog->Icons())
    {
        if (!allowed(icon->Hero()))
        {
            dialog->OnHeroClicked(icon->Hero());
            ASSERT_FALSE(toasts.empty());
            EXPECT_EQ(toasts.back(), StringResource::Errors::HeroNotAvailableForMutation);
            EXPECT_EQ(*choice.Hero(), first);
            break;
        }
    }

    // OK by the confirm key: the mutation reaches hero selection, in boss mode where supported.
    std::optional<std::size_t> boss;
    for (std::size_t i = 0; i < choice.Mutations().size(); ++i)
    {
        if (choice.Mutations()[i]->SupportsBossMode)
        {
            boss = i;
        }
    }
    ASSERT_TRUE(boss.has_value());
    dialog->ClickRow(*boss, true);
    ASSERT_TRUE(dialog->BossModeSection()->IsActiveSelf());
    dialog->BossModeToggle()->SetIsOn(true);
    const std::string name = choice.Selected()->Name;
    Press(*dialog, engine::KeyCode::Return);
    EXPECT_EQ(selections, 1);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->Name, name);
    EXPECT_TRUE(carried->UseBossMode);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
    // The mutation outlives the dialog's next opening, for the run's start to copy.
    MutationDialog::Create()->Show();
    EXPECT_EQ(carried->Name, name);
}

TEST_F(ModeDialogsTest, TheDialogLocksExactlyTheHeroesTheCoatRefuses)
{
    // A fresh profile: no hero has experience, and the first-run tutorial is not done yet.
    for (const bool tutorialDone : {false, true})
    {
        Profile().HasCompletedMainTutorial = tutorialDone;
        toasts.clear();
        MutationDialog* dialog = MutationDialog::Create();
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        const MutationChoice& choice = *dialog->Choice();
        for (HeroIcon* icon : dialog->Icons())
        {
            const bool refused =
                SelectHeroScene::RefusalFor(icon->Hero(), nullptr, tutorialDone) != nullptr;
            EXPECT_EQ(choice.IsLocked(icon->Hero()), refused)
                << static_cast<int>(icon->Hero()) << (tutorialDone ? " after" : " before");
        }
        const std::optional<HeroClass> before = choice.Hero();
        dialog->OnHeroClicked(HeroClass::mage);
        if (!tutorialDone)
        {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0], StringResource::Errors::CompleteTheTutorialToPlayAsRevaderiv);
            EXPECT_EQ(choice.Hero(), before);
        }
        else
        {
            for (const std::string& toast : toasts)
            {
                EXPECT_NE(toast, StringResource::Errors::CompleteTheTutorialToPlayAsRevaderiv);
            }
        }
        dialog->Dismiss();
        Step();
    }
}

TEST_F(ModeDialogsTest, TheExplorerDialogOpensOnTheLastChoiceAndItsSwitchesTakeArrows)
{
    ExplorerChoice last;
    last.Set(ExplorerChoice::ExtraGems, true);
    last.Remember(Profile().explorerModePrefs);

    ExplorerDialog* dialog = ExplorerDialog::Create();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    for (std::size_t i = 0; i < ExplorerChoice::SWITCH_COUNT; ++i)
    {
        const auto which = static_cast<ExplorerChoice::Switch>(i);
        EXPECT_EQ(dialog->SwitchOf(which)->IsOn(), which == ExplorerChoice::ExtraGems) << i;
        EXPECT_EQ(dialog->LabelOf(which)->Text(), ExplorerChoice::LabelOf(which));
    }
    // Down to the second switch and on; down past the end and on; the gems off again.
    Press(*dialog, engine::KeyCode::DownArrow);
    Press(*dialog, engine::KeyCode::RightArrow);
    for (std::size_t i = 0; i < ExplorerChoice::SWITCH_COUNT; ++i)
    {
        Press(*dialog, engine::KeyCode::DownArrow);
    }
    EXPECT_EQ(dialog->Highlighted(), ExplorerChoice::MaxDeckSizeIncrease);
    Press(*dialog, engine::KeyCode::RightArrow);
    Press(*dialog, engine::KeyCode::RightArrow);
    dialog->SwitchOf(ExplorerChoice::ExtraGems)->SetIsOn(false);
    EXPECT_TRUE(dialog->SwitchOf(ExplorerChoice::ExtraHealth)->IsOn());

    Press(*dialog, engine::KeyCode::Return);
    EXPECT_EQ(selections, 1);
    const auto* custom = dynamic_cast<const CustomChallenge*>(carried);
    ASSERT_NE(custom, nullptr);
    std::vector<std::string> ids;
    for (const auto& effect : custom->Mods)
    {
        ids.push_back(effect->Id);
    }
    EXPECT_EQ(
        ids, (std::vector<std::string>{ExplorerChoice::IdOf(ExplorerChoice::ExtraHealth),
                                       ExplorerChoice::IdOf(ExplorerChoice::MaxDeckSizeIncrease)}));
    const ExplorerChoice remembered = ExplorerChoice::FromProfile(Profile().explorerModePrefs);
    EXPECT_TRUE(remembered.IsOn(ExplorerChoice::ExtraHealth));
    EXPECT_FALSE(remembered.IsOn(ExplorerChoice::ExtraGems));
}

TEST_F(ModeDialogsTest, EveryLabelOfTheModeDialogsFitsInEveryLanguage)
{
    OpenEveryHero();
    // The menu offers the chooser once its screens are installed.
    ModeScreens::Install();
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), language->Id));
        MainMenuButtons* menu = MainMenuButtons::Create();
        ASSERT_NE(menu, nullptr);
        menu->Show();
        engine::Button* entry = menu->ButtonOf(MainMenuButtons::Entry::GameMode);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->Object().IsActiveSelf());
        EXPECT_TRUE(OverflowingLabels(LabelsUnder(entry->Object())).empty());
        menu->Dismiss();
        ChooseModeDialog* chooser = ChooseModeDialog::Create();
        ASSERT_NE(chooser, nullptr);
        ExplorerDialog* explorer = ExplorerDialog::Create();
        ASSERT_NE(explorer, nullptr);
        std::vector<engine::TextGraphic*> labels = LabelsUnder(chooser->Object());
        const std::vector<engine::TextGraphic*> switches = LabelsUnder(explorer->Object());
        labels.insert(labels.end(), switches.begin(), switches.end());
        std::vector<std::string> overflowing = OverflowingLabels(labels);
        EXPECT_TRUE(overflowing.empty()) << ::testing::PrintToString(overflowing);
        // Each mutation's name and description, with the heroes and the boss switch.
        MutationDialog* mutations = MutationDialog::Create();
        ASSERT_NE(mutations, nullptr);
        mutations->Show();
        for (std::size_t row = 0; row < mutations->Rows().size(); ++row)
        {
            mutations->ClickRow(row, false);
            overflowing = OverflowingLabels(LabelsUnder(mutations->Object()));
            EXPECT_TRUE(overflowing.empty()) << ::testing::PrintToString(overflowing);
        }
        mutations->Dismiss();
        UiStackManager::DismissAll(MAIN);
        for (ModeDialog* dialog :
             {static_cast<ModeDialog*>(chooser), static_cast<ModeDialog*>(mutations),
              static_cast<ModeDialog*>(explorer)})
        {
            dialog->Object().SetActive(false);
        }
    }
    ModeScreens::Uninstall();
}

} // namespace
} // namespace game::testing
