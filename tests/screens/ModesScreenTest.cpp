/*
 * Drives the running game by mouse and Escape key through two routes out of the main menu and
 * checks the result in the dialogs, the save and the picture. One test picks a mutation, then an
 * explorer run, and follows each choice to the modifier carried by the first hero card. The other
 * works through the settings to change the menu's portrait and raise the heroes. Steps follow one
 * pattern: click, pump frames until the expected state appears, then check it. Waiting matters
 * because later lines dereference the dialog or value that the wait has just found.
 */
#include "core/UiStackManager.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "model/DailyChallenge.h"
#include "profile/HeroClass.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/DailyChallengeUtil.h"
#include "tests/support/WindowFixture.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/frontend/SettingsDialog.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/meta/PortraitDialog.h"
#include "ui/meta/PortraitStreamers.h"
#include "ui/modes/ChooseModeDialog.h"
#include "ui/modes/ExplorerChoice.h"
#include "ui/modes/ExplorerDialog.h"
#include "ui/modes/ModeDialog.h"
#include "ui/modes/MutationDialog.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

// One stack is watched throughout: Top looks at its uppermost entry, and MenuIsUp requires it to
// be empty.
const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The booted game in its real window, its modes and portraits reached by mouse from the menu.
class ModesScreenTest : public WindowFixture
{
protected:
    // Null when the stack's top is of another type, so it doubles as the test for "has this dialog
    // arrived yet". The dynamic_cast also accepts classes derived from T, and it sees the top
    // entry only, not what lies beneath.
    template <class T> static T* Top() { return dynamic_cast<T*>(UiStackManager::Peek(MAIN)); }

    // An active menu is not enough: a dialog may still be stacked above it, so the depth must be
    // zero as well. The null check comes first because the second condition dereferences the
    // instance. Being static, the method can be handed to PumpUntil as a plain function pointer.
    static bool MenuIsUp()
    {
        return MainMenuButtons::Instance() != nullptr &&
               MainMenuButtons::Instance()->Object().IsActiveInHierarchy() &&
               UiStackManager::GetDepth(MAIN) == 0;
    }

    // The picture is not blank, and the panel's own colour shows at the point.
    void Look(const std::string& name, WindowPoint panel = {-1, -1})
    {
        std::unique_ptr<Screenshot> shot = Shot(name);
        // ASSERT leaves only this helper, not the calling test, which carries on with the failure
        // recorded.
        ASSERT_NE(shot, nullptr);
        const WindowBox all{0, 0, shot->Width(), shot->Height()};
        // The pixel near the corner stands for the background, and pixels of exactly that colour
        // are counted. At 1280x720 there are 921600 pixels, so 829440 or more of the corner's
        // colour counts as blank.
        const Rgb corner = shot->At(2, 2);
        const int same =
            Count(*shot, all,
                  [corner](Rgb pixel)
                  { return pixel.r == corner.r && pixel.g == corner.g && pixel.b == corner.b; });
        EXPECT_LT(same, shot->Width() * shot->Height() * 9 / 10) << name << " is blank";
        // The default point of -1 means that no panel was named, so only the blank check runs.
        if (panel.x >= 0)
        {
            // A slate panel: darker than the parchment, lighter than black.
            const int brightness = Brightness(*shot, panel, 6);
            EXPECT_GT(brightness, 60) << name;
            EXPECT_LT(brightness, 400) << name;
        }
    }

    // Returns a reference, so it must use EXPECT: the ASSERT macros need a function returning
    // void. Call it with the menu up or on its way, since it waits for that first. The reference
    // is to the chooser now on top, so fetch a new one after each return to the menu.
    ChooseModeDialog& OpenChooser()
    {
        EXPECT_TRUE(PumpUntil(&MenuIsUp));
        engine::Button* entry =
            MainMenuButtons::Instance()->ButtonOf(MainMenuButtons::Entry::GameMode);
        EXPECT_NE(entry, nullptr);
        EXPECT_TRUE(entry->Object().IsActiveInHierarchy());
        Click(entry->Object());
        EXPECT_TRUE(PumpUntil([] { return Top<ChooseModeDialog>() != nullptr; }));
        Idle();
        return *Top<ChooseModeDialog>();
    }

    // Hero selection opened with the modifier, then back to the menu.
    const DailyChallenge* ReachHeroSelection()
    {
        // Leaving the menu for the hero scene is given three times the usual frame limit.
        EXPECT_TRUE(
            PumpUntil([] { return SelectHeroScene::Instance() != nullptr; }, 3 * FRAME_LIMIT));
        SelectHeroScene* selection = SelectHeroScene::Instance();
        // The scene, the list of cards and the first card are checked in that order, since each
        // check relies on the one before it.
        if (selection == nullptr || selection->Cards().empty() ||
            selection->Cards().front().Get() == nullptr)
        {
            return nullptr;
        }
        // The first card stands for the whole selection. Null is also the answer when the card has
        // no modifier, so callers assert on the result before they read its name.
        const auto* card = selection->Cards().front().Get()->GetComponent<SelectHeroBehavior>();
        return card != nullptr ? card->CustomMods : nullptr;
    }

    void BackToMenu()
    {
        Key("Escape");
        EXPECT_TRUE(PumpUntil(&MenuIsUp, 3 * FRAME_LIMIT));
        Idle();
    }
};

TEST_F(ModesScreenTest, AMutationAndAnExplorerRunReachHeroSelectionByMouse)
{
    if (IsSkipped())
    {
        return;
    }
    // The save is written to on the next line and read again after the explorer run, so without
    // one the test stops here.
    ASSERT_NE(Storage::Instance().ActiveSave, nullptr);
    Storage::Instance().ActiveSave->HasCompletedMainTutorial = true;
    ASSERT_TRUE(PumpUntil(&MenuIsUp));
    Idle();
    Look("menu");

    // Game mode, then the mutation card: the dialog preselects the second mutation.
    ChooseModeDialog& chooser = OpenChooser();
    Look("chooser");
    Click(*chooser.CardOf(ChooseModeDialog::Card::Mutation));
    ASSERT_TRUE(PumpUntil([] { return Top<MutationDialog>() != nullptr; }));
    Idle();
    MutationDialog& mutations = *Top<MutationDialog>();
    ASSERT_NE(mutations.Choice(), nullptr);
    // Guards the uses of Rows()[1] and Rows()[0] below.
    ASSERT_GE(mutations.Rows().size(), 2u);
    EXPECT_TRUE(mutations.Rows()[1]->IsSelected());
    Look("mutations", Where(mutations.Object()));
    // The first mutation by mouse, then OK.
    Click(mutations.Rows()[0]->Object());
    // The second row was selected at the start, so the first one becoming selected shows that the
    // click took effect.
    ASSERT_TRUE(PumpUntil([&mutations] { return mutations.Rows()[0]->IsSelected(); }));
    // Copied into a string before OK is clicked, because the dialog that supplies the name is
    // expected to be gone when the names are compared.
    const std::string chosen = mutations.Choice()->Selected()->Name;
    Look("first-mutation");
    Click(mutations.Bar()->OkButton()->Object());
    const DailyChallenge* carried = ReachHeroSelection();
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->Name, chosen);
    EXPECT_EQ(Top<ModeDialog>(), nullptr) << "every mode dialog is gone";
    Idle();
    Look("selection-with-mutation");
    BackToMenu();

    // Explorer: two switches by mouse, then OK; the run carries their effects.
    ChooseModeDialog& again = OpenChooser();
    Click(*again.CardOf(ChooseModeDialog::Card::Explorer));
    ASSERT_TRUE(PumpUntil([] { return Top<ExplorerDialog>() != nullptr; }));
    Idle();
    ExplorerDialog& explorer = *Top<ExplorerDialog>();
    for (auto which : {ExplorerChoice::ExtraHealth, ExplorerChoice::StartingGold})
    {
        Click(explorer.SwitchOf(which)->Object());
        // Each switch must read as on before the next is clicked, so a failure points to the
        // switch that did not respond.
        ASSERT_TRUE(PumpUntil([&explorer, which] { return explorer.Choice().IsOn(which); }));
    }
    Look("explorer", Where(explorer.Object()));
    Click(explorer.Bar()->OkButton()->Object());
    const DailyChallenge* custom = ReachHeroSelection();
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->Name, "EXPLORER");
    // Rebuilt from the preferences in the save rather than from the dialog, which shows that the
    // choice was stored. ExtraAttack was never clicked and must be off; otherwise a result with
    // everything switched on would pass too.
    const ExplorerChoice remembered =
        ExplorerChoice::FromProfile(Storage::Instance().ActiveSave->explorerModePrefs);
    EXPECT_TRUE(remembered.IsOn(ExplorerChoice::ExtraHealth));
    EXPECT_TRUE(remembered.IsOn(ExplorerChoice::StartingGold));
    EXPECT_FALSE(remembered.IsOn(ExplorerChoice::ExtraAttack));
    Idle();
    Look("selection-with-explorer");
}

TEST_F(ModesScreenTest, TheSettingsPortraitEntriesChangeTheMenuPhotoAndRaiseEveryHero)
{
    if (IsSkipped())
    {
        return;
    }
    SaveData& save = *Storage::Instance().ActiveSave;
    ASSERT_TRUE(PumpUntil(&MenuIsUp));
    Idle();
    // The same image object is read after every change below, even while dialogs lie over the
    // menu.
    engine::Image* photo = MainMenuButtons::Instance()->Photo();
    ASSERT_NE(photo, nullptr);
    // Sprites are compared by address further down, so both are looked up once and must exist: two
    // null pointers would compare equal.
    const engine::Sprite* defaultArt =
        ChromeTemplates::CoreSprite(CoreUiAssetsLoader::DefaultPortraitArt);
    const engine::Sprite* featuredArt =
        ChromeTemplates::CoreSprite(CoreUiAssetsLoader::StreamerArt);
    ASSERT_NE(defaultArt, nullptr);
    ASSERT_NE(featuredArt, nullptr);
    EXPECT_EQ(photo->GetSprite(), defaultArt);
    // Kept until the last line, where it is compared with the menu as it looks at the end.
    const std::unique_ptr<Screenshot> before = Shot("menu-default-portrait");
    ASSERT_NE(before, nullptr);

    // The settings' misc section shows the portrait section on the desktop.
    Click(SettingsBar::Instance()->SettingsButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return SettingsDialog::Open() != nullptr; }));
    SettingsDialog& settings = *SettingsDialog::Open();
    Click(settings.TabButton(SettingsDialog::Section::Misc)->Object());
    ASSERT_TRUE(PumpUntil([&settings]
                          { return settings.VisibleSection() == SettingsDialog::Section::Misc; }));
    ASSERT_TRUE(settings.PortraitSection()->IsActiveInHierarchy());
    Idle();
    Look("settings-portrait-section");

    // The unlock entry unlocks and selects the featured portrait: the photo follows.
    Click(settings.UnlockPortraitButton()->Object());
    // The id is optional, and the wait makes sure it holds a value before the next line
    // dereferences it.
    ASSERT_TRUE(PumpUntil([&save] { return save.SelectedStreamerPortraitId.has_value(); }));
    EXPECT_EQ(*save.SelectedStreamerPortraitId, Streamers::FEATURED_ID);
    EXPECT_TRUE(save.StreamerMap.contains(Streamers::FEATURED_ID));
    EXPECT_EQ(photo->GetSprite(), featuredArt);
    EXPECT_EQ(settings.SelectedPortraitImage()->GetSprite(), featuredArt);

    // The portraits: the default one chosen by mouse, then the featured one again.
    Click(settings.SelectPortraitButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return Top<ChoosePortraitDialog>() != nullptr; }));
    Idle();
    ChoosePortraitDialog& portraits = *Top<ChoosePortraitDialog>();
    Look("portraits", Where(portraits.Object()));
    ASSERT_NE(portraits.DefaultPortraitButton(), nullptr);
    ASSERT_TRUE(portraits.DefaultPortraitButton()->Object().IsActiveInHierarchy());
    Click(portraits.DefaultPortraitButton()->Object());
    // The default portrait is stored as no id at all, so here the wait is for the value to
    // disappear.
    ASSERT_TRUE(PumpUntil([&save] { return !save.SelectedStreamerPortraitId.has_value(); }));
    EXPECT_EQ(photo->GetSprite(), defaultArt);
    // Only the featured portrait has been unlocked, so one button is expected besides the default
    // one; this also makes front() valid.
    ASSERT_EQ(portraits.PortraitButtons().size(), 1u);
    Click(portraits.PortraitButtons().front()->Object());
    ASSERT_TRUE(PumpUntil([&save] { return save.SelectedStreamerPortraitId.has_value(); }));
    EXPECT_EQ(photo->GetSprite(), featuredArt);
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return Top<SettingsDialog>() != nullptr; }));

    // Every hero raised, after the question.
    // The portraits' shade fades out before the settings take clicks again.
    Idle();
    Click(settings.UnlockEveryHeroButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return Top<AreYouSureDialog>() != nullptr; }));
    Idle();
    Look("raise-every-hero-question");
    Click(Top<AreYouSureDialog>()->BottomBar()->OkButton()->Object());
    // The wait watches one class only; the loop then demands the exact total from all six.
    ASSERT_TRUE(PumpUntil([&save] { return save.GetTotalXpForHeroClass(HeroClass::hunter) > 0; }));
    for (HeroClass hero : {HeroClass::warrior, HeroClass::rogue, HeroClass::mage, HeroClass::priest,
                           HeroClass::necromancer, HeroClass::hunter})
    {
        EXPECT_EQ(save.GetTotalXpForHeroClass(hero), Streamers::TOP_HERO_XP);
    }

    // Back at the menu, the photo shows the featured portrait.
    Key("Escape");
    ASSERT_TRUE(PumpUntil(&MenuIsUp));
    Idle();
    const std::unique_ptr<Screenshot> after = Shot("menu-featured-portrait");
    ASSERT_NE(after, nullptr);
    // Only the photo's own box is compared, so changes elsewhere in the menu cannot satisfy the
    // check.
    EXPECT_GT(Difference(*before, *after, BoxOf(photo->Object())), 60);
}

} // namespace
} // namespace game::testing
