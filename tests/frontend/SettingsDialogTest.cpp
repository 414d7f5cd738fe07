/*
 * Exercises the settings dialog by calling its controls directly and checking what reaches the
 * profile, the device preferences, the screen, the audio system, the files on disk and the cloud
 * store. Tests put the state to be shown in place before opening the dialog, then change a control
 * and read the stored value back. Most of that state sits in process-wide singletons, so the order
 * of storing, opening and closing matters. The fixtures build on one another: a plain one that
 * opens and closes the dialog, one that fills the disk with a player's data, and one that mirrors
 * this data to a cloud folder.
 */
#include "ui/frontend/SettingsDialog.h"

#include "audio/CombatSnapshot.h"
#include "audio/Sounds.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Dropdown.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/RunSave.h"
#include "profile/CloudManager.h"
#include "profile/CloudMirroringClient.h"
#include "profile/CurrentPlatform.h"
#include "profile/FileCloudProvider.h"
#include "profile/HeroClass.h"
#include "profile/RunHistory.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "profile/WebLinks.h"
#include "rules/Zozedirudu.h"
#include "tasks/ShowDungeonCompleteTask.h"
#include "tests/frontend/FrontendFixture.h"
#include "text/Languages.h"
#include "text/strings/Misc.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/frontend/FrontendScreens.h"
#include "ui/frontend/SettingsBar.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// The dialog and the questions it asks share this channel, so popping, peeking and depth checks
// here concern whichever view is on top.
const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

class SettingsDialogTest : public FrontendFixture
{
protected:
    // Shows the dialog and runs one step before handing it over. It sets no state of its own, so
    // whatever a control should display has to be stored before this call. The dialog is not owned
    // by the caller, and the reference is still read after Close in the tests below.
    SettingsDialog& Opened()
    {
        SettingsDialog* dialog = SettingsDialog::Create();
        EXPECT_NE(dialog, nullptr);
        dialog->Show();
        Step();
        return *dialog;
    }
    // Pops whatever is on top of the channel instead of a particular dialog, so the settings
    // dialog must be the top view when this is called.
    void Close()
    {
        UiStackManager::Pop(MAIN);
        Step();
    }
};

TEST_F(SettingsDialogTest, EachVolumeIsWrittenToTheProfileAndReachesItsVolumeGroup)
{
    struct Case
    {
        const char* name;
        // Holds a pointer to a member function, which std::function calls with the dialog as its
        // first argument.
        std::function<engine::Slider*(SettingsDialog&)> slider;
        // A pointer to a data member, so the same row can both seed the profile and read the
        // current value back after the slider moves.
        float SaveData::*field;
        const std::string* group;
    };
    const Case cases[] = {
        {"music", &SettingsDialog::MusicSlider, &SaveData::MusicVolume, &Sounds::MUSIC_VCA},
        {"sound", &SettingsDialog::SoundSlider, &SaveData::SoundVolume, &Sounds::SFX_VCA},
        {"voice", &SettingsDialog::VoiceSlider, &SaveData::VoiceVolume, &Sounds::VO_VCA},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Stored before opening, because the slider takes its starting value from the profile. The
        // start of 0.9 differs from the later 0.3, so a slider that ignored the profile, or a
        // write that went nowhere, would show.
        Profile().*c.field = 0.9f;
        SettingsDialog& dialog = Opened();
        engine::Slider* slider = c.slider(dialog);
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->Value(), 0.9f);
        slider->SetValue(0.3f);
        EXPECT_FLOAT_EQ(Profile().*c.field, 0.3f);
        // The group's volume comes back as an optional, so a group without a volume fails here as
        // well as one with the wrong number. The comparison is exact: 0.3 has to arrive unscaled.
        EXPECT_EQ(Audio().GetVcaVolume(*c.group), std::optional<float>(0.3f));
        Close();
    }
}

TEST_F(SettingsDialogTest, EachToggleShowsItsSettingAndWritesIt)
{
    struct Case
    {
        const char* name;
        std::function<engine::Toggle*(SettingsDialog&)> toggle;
        // Puts the setting in place behind the dialog's back, before it opens.
        std::function<void(bool)> store;
        // Reads the setting from where it is kept, not from the toggle, so a toggle that flips
        // without writing is caught.
        std::function<bool()> read;
    };
    // Two rows store a number behind the switch: faster animations is 10 when on and 1.3 when off,
    // and the top margin is -60 when on and 0 when off. Their read functions test for the exact
    // "on" number.
    const Case cases[] = {
        {"chatty narrator", &SettingsDialog::ChattyToggle,
         [this](bool on) { Profile().isChattyVelkin = on; },
         [this] { return Profile().isChattyVelkin; }},
        {"faster animations", &SettingsDialog::FastAnimationsToggle,
         [this](bool on) { Profile().AnimationSpeed = on ? 10.0f : 1.3f; },
         [this] { return Profile().AnimationSpeed == 10.0f; }},
        {"top margin", &SettingsDialog::TopMarginToggle,
         [this](bool on)
         { Preferences().SetFloat(FrontendScreens::PREF_TOP_MARGIN, on ? -60.0f : 0.0f); },
         [this] { return Preferences().GetFloat(FrontendScreens::PREF_TOP_MARGIN) == -60.0f; }},
        {"autosave", &SettingsDialog::AutosaveToggle,
         [this](bool on) { Profile().IsAutoSaveEnabled = on; },
         [this] { return Profile().IsAutoSaveEnabled; }},
        {"tutorial completed", &SettingsDialog::TutorialCompleteToggle,
         [this](bool on) { Profile().HasCompletedMainTutorial = on; },
         [this] { return Profile().HasCompletedMainTutorial; }},
        // The engine's flag is what the switch shows; both it and the profile are written.
        {"run in background", &SettingsDialog::RunInBackgroundToggle,
         [this](bool on) { GetEngine().SetRunInBackground(on); },
         [this] { return GetEngine().IsRunInBackground() && Profile().RunInBackground; }},
    };
    for (const Case& c : cases)
    {
        // Starting from both states proves that the toggle follows the stored value and that it
        // can write in both directions. A toggle stuck at one state would pass one of the two
        // runs.
        for (const bool start : {false, true})
        {
            SCOPED_TRACE(std::string(c.name) + (start ? " from on" : " from off"));
            c.store(start);
            SettingsDialog& dialog = Opened();
            engine::Toggle* toggle = c.toggle(dialog);
            ASSERT_NE(toggle, nullptr);
            EXPECT_EQ(toggle->IsOn(), start);
            toggle->SetIsOn(!start);
            EXPECT_EQ(c.read(), !start);
            Close();
        }
    }
    // Faster animations is on only from 10 up: a speed of 5 shows it off.
    Profile().AnimationSpeed = 5.0f;
    // The dialog is opened again after the loop because the toggle has to be read from a fresh
    // opening that saw the speed of 5.
    EXPECT_FALSE(Opened().FastAnimationsToggle()->IsOn());
}

// A display of the listed sizes that records what it was asked.
class FakeDisplay final : public engine::DisplayModes
{
public:
    // Kept outside the display because the screen takes ownership of the display through a
    // unique_ptr, while the test still needs to read the record afterwards.
    struct Log
    {
        // Runs in step with fullScreen: entry i of both vectors comes from the same call to Apply.
        std::vector<engine::Resolution> applied;
        std::vector<bool> fullScreen;
    };
    FakeDisplay(std::vector<engine::Resolution> sizes, engine::Resolution desktop, bool isFull,
                Log& log)
        : _sizes(std::move(sizes)), _desktop(desktop), _isFull(isFull), _log(log)
    {
    }
    std::vector<engine::Resolution> Resolutions() const override { return _sizes; }
    engine::Resolution Desktop() const override { return _desktop; }
    // Fixed at construction. Apply does not change it, so a later question still gets the original
    // answer.
    bool IsFullScreen() const override { return _isFull; }
    // Reports success for whatever size it is given and leaves the error text alone. A test that
    // needs a refused mode would need another fake.
    bool Apply(engine::Resolution size, bool fullScreen, std::string&) override
    {
        _log.applied.push_back(size);
        _log.fullScreen.push_back(fullScreen);
        return true;
    }

private:
    std::vector<engine::Resolution> _sizes;
    engine::Resolution _desktop;
    bool _isFull;
    // A reference, so the log must outlive any call to Apply on this display.
    Log& _log;
};

TEST_F(SettingsDialogTest, TheSizesAreOnePerWidthStartOnTheWindowsAndTheChoiceIsKept)
{
    FakeDisplay::Log asked;
    // The window's size is set before the dialog opens, since the list picks its starting entry
    // from it.
    GetEngine().GetScreen().SetSize(1920, 1080);
    GetEngine().GetScreen().SetDisplay(std::make_unique<FakeDisplay>(
        std::vector<engine::Resolution>{{1280, 720}, {1920, 1080}, {1920, 1200}, {2560, 1440}},
        engine::Resolution{2560, 1440}, true, asked));
    SettingsDialog& dialog = Opened();
    engine::Dropdown* sizes = dialog.ResolutionDropdown();
    ASSERT_NE(sizes, nullptr);
    std::vector<std::string> texts;
    for (const engine::DropdownOption& option : sizes->Options())
    {
        texts.push_back(option.text);
    }
    // Four modes give three entries: 1920 x 1080 and 1920 x 1200 share a width, and the one that
    // stays is 1920 x 1080, which is also the window's size here.
    EXPECT_EQ(texts, (std::vector<std::string>{"1280 x 720", "1920 x 1080", "2560 x 1440"}));
    EXPECT_EQ(sizes->Value(), 1u) << "the list starts on the window's size";
    // Choosing alone changes nothing; the button applies it, full screen kept as it was.
    sizes->SetValue(2);
    EXPECT_TRUE(asked.applied.empty());
    dialog.ConfirmResolutionButton()->Invoke();
    // Has to be an ASSERT, because the next lines index the first entry and would read past the
    // end of an empty vector.
    ASSERT_EQ(asked.applied.size(), 1u);
    EXPECT_EQ(asked.applied[0], (engine::Resolution{2560, 1440}));
    EXPECT_TRUE(asked.fullScreen[0]);
    // The applied size is also stored on the device, which is where the next start looks for it.
    // Full screen is stored as an integer, 1 for on.
    EXPECT_EQ(Preferences().GetInt(FrontendScreens::PREF_SCREEN_WIDTH), 2560);
    EXPECT_EQ(Preferences().GetInt(FrontendScreens::PREF_SCREEN_HEIGHT), 1440);
    EXPECT_EQ(Preferences().GetInt(FrontendScreens::PREF_FULL_SCREEN), 1);
    Close();
}

// A display with one mode (a virtual screen, many laptops) still lets a window take the usual
// sizes that fit the desktop, and the list starts on the window's own size.
TEST_F(SettingsDialogTest, AWindowIsOfferedTheUsualSizesThatFitTheDesktop)
{
    FakeDisplay::Log asked;
    GetEngine().GetScreen().SetSize(1280, 720);
    GetEngine().GetScreen().SetDisplay(
        std::make_unique<FakeDisplay>(std::vector<engine::Resolution>{{1920, 1080}},
                                      engine::Resolution{1920, 1080}, false, asked));
    SettingsDialog& dialog = Opened();
    engine::Dropdown* sizes = dialog.ResolutionDropdown();
    ASSERT_NE(sizes, nullptr);
    std::vector<std::string> texts;
    for (const engine::DropdownOption& option : sizes->Options())
    {
        texts.push_back(option.text);
    }
    // The display lists a single mode, yet seven sizes are offered, ordered by width and ending at
    // the desktop's own 1920 x 1080.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"1024 x 576", "1280 x 720", "1366 x 768", "1440 x 900",
                                        "1600 x 900", "1680 x 1050", "1920 x 1080"}));
    // Guards the indexing below: a value past the end of the list fails the test instead of
    // reading out of bounds.
    ASSERT_LT(sizes->Value(), texts.size());
    EXPECT_EQ(texts[sizes->Value()], "1280 x 720");
    // Picks the last of the seven entries, index 6, which is 1920 x 1080.
    sizes->SetValue(texts.size() - 1);
    dialog.ConfirmResolutionButton()->Invoke();
    ASSERT_EQ(asked.applied.size(), 1u);
    EXPECT_EQ(asked.applied[0], (engine::Resolution{1920, 1080}));
    // The fake reports a window, and applying a size must not turn it into full screen, even when
    // that size fills the desktop.
    EXPECT_FALSE(asked.fullScreen[0]);
    EXPECT_EQ(Preferences().GetInt(FrontendScreens::PREF_SCREEN_WIDTH), 1920);
    Close();
}

TEST_F(SettingsDialogTest, TheSavedSizeIsAppliedAtStartAndOneTheDisplayCannotShowGivesTheDesktops)
{
    struct Case
    {
        const char* name;
        // None means that the width and height keys are not written at all, as on a device where
        // no size was ever chosen.
        std::optional<engine::Resolution> saved;
        // None: the window keeps the size it opened with.
        std::optional<engine::Resolution> applied;
        // Whether the start must warn that the saved size cannot be shown.
        bool isLogged;
    };
    // The desktop is 2560 x 1440. A size of 1000 x 700 is no mode of the display but fits the
    // desktop, so it is applied as it stands. A size of 16000 x 9000 does not fit and 0 x -5 is no
    // size, so both give way to the desktop's size with a warning.
    const Case cases[] = {
        {"nothing saved", std::nullopt, std::nullopt, false},
        {"a mode of the display", engine::Resolution{1920, 1080}, engine::Resolution{1920, 1080},
         false},
        {"a smaller window", engine::Resolution{1000, 700}, engine::Resolution{1000, 700}, false},
        {"larger than the desktop", engine::Resolution{16000, 9000}, engine::Resolution{2560, 1440},
         true},
        {"no size at all", engine::Resolution{0, -5}, engine::Resolution{2560, 1440}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FakeDisplay::Log asked;
        GetEngine().GetScreen().SetDisplay(std::make_unique<FakeDisplay>(
            std::vector<engine::Resolution>{{1280, 720}, {1920, 1080}},
            engine::Resolution{2560, 1440}, false, asked));
        // Clears the size left by the previous row, then puts one unrelated key back, so that the
        // check at the end of the loop can tell whether the start touched it.
        Preferences().DeleteAll();
        Preferences().SetFloat(FrontendScreens::PREF_TOP_MARGIN, FrontendScreens::TOP_MARGIN_ON);
        if (c.saved)
        {
            Preferences().SetInt(FrontendScreens::PREF_SCREEN_WIDTH, c.saved->width);
            Preferences().SetInt(FrontendScreens::PREF_SCREEN_HEIGHT, c.saved->height);
        }
        bool isLogged = false;
        // Listens just around the start-up call. The flag is captured by reference and belongs to
        // this pass of the loop, so the handler has to be removed before the pass ends.
        const auto heard = engine::Log::Received().Subscribe(
            [&isLogged](engine::LogLevel level, const std::string& message)
            {
                // Once set, the flag stays set, so other messages logged after the warning do not
                // hide it.
                isLogged = isLogged || (level == engine::LogLevel::Warning &&
                                        message.find("cannot be shown") != std::string::npos);
            });
        // The start-up step under test: it reads the saved size from these preferences and applies
        // it to the display installed above.
        FrontendScreens::Install(&Preferences(), nullptr);
        engine::Log::Received().Unsubscribe(heard);
        if (c.applied)
        {
            ASSERT_EQ(asked.applied.size(), 1u);
            EXPECT_EQ(asked.applied[0], *c.applied);
        }
        else
        {
            EXPECT_TRUE(asked.applied.empty());
        }
        EXPECT_EQ(isLogged, c.isLogged);
        // Nothing else of the device's preferences goes, nor the stored choice itself.
        EXPECT_EQ(Preferences().GetFloat(FrontendScreens::PREF_TOP_MARGIN),
                  FrontendScreens::TOP_MARGIN_ON);
        // A size that could not be shown stays stored too: after the 16000 x 9000 row the key is
        // still there, although the desktop's size was applied.
        EXPECT_EQ(Preferences().HasKey(FrontendScreens::PREF_SCREEN_WIDTH), c.saved.has_value());
    }
}

TEST_F(SettingsDialogTest, WhileOpenTheAmbiencesAreDuckedAndTheBattleMixIsOn)
{
    engine::AudioSystem& audio = Audio();
    // Counts Starting as playing, because an event that has just been started may not have reached
    // Playing yet.
    const auto isPlaying = [&audio](engine::EventInstance sound)
    {
        const engine::PlaybackState state = audio.GetPlaybackState(sound);
        return state == engine::PlaybackState::Playing || state == engine::PlaybackState::Starting;
    };
    SettingsDialog& dialog = Opened();
    audio.Update(0.1);
    // The handle is copied while the dialog is open so that the same sound can be asked about
    // after closing.
    const engine::EventInstance duck = dialog.DuckAmbience();
    EXPECT_TRUE(isPlaying(duck));
    EXPECT_TRUE(isPlaying(CombatSnapshot::Instance().Sound()));
    Close();
    // After closing, the sound may be gone or merely stopped, and both are accepted. Validity is
    // tested first so that the state of a released sound is not asked for.
    EXPECT_FALSE(audio.IsValid(duck) && isPlaying(duck));
    // The duck must have ended right after closing, but the battle's mix gets two seconds of audio
    // time before it has to be off.
    Audio().Update(2.0);
    EXPECT_FALSE(isPlaying(CombatSnapshot::Instance().Sound()))
        << "the battle's mix stayed on at the menu";

    // In a battle its mix is on already and stays on after the dialog.
    CombatSnapshot::Start();
    // This time the mix was started before the dialog, so closing must leave it running. The
    // dialog may undo just what its own opening began.
    Opened();
    Close();
    Audio().Update(2.0);
    EXPECT_TRUE(isPlaying(CombatSnapshot::Instance().Sound()));
    // The snapshot is shared by the whole process, so the mix started above is stopped before the
    // test ends.
    CombatSnapshot::Stop();
}

TEST_F(SettingsDialogTest, AtTheMenuItOpensOnSoundWithoutQuitOrInfoAndPausesTheGameUntilClosed)
{
    SettingsDialog& dialog = Opened();
    EXPECT_EQ(dialog.VisibleSection(), SettingsDialog::Section::Audio);
    EXPECT_FALSE(dialog.QuitButton()->Object().IsActiveSelf());
    EXPECT_FALSE(dialog.TabButton(SettingsDialog::Section::Info)->Object().IsActiveSelf());
    // Opening sets the time scale to 0 and closing brings it back to 1. A dialog that closed
    // without restoring it would leave the game frozen.
    EXPECT_EQ(GetEngine().GetTime().TimeScale(), 0.0);
    EXPECT_EQ(SettingsDialog::Open(), &dialog);
    Close();
    EXPECT_EQ(GetEngine().GetTime().TimeScale(), 1.0);
    EXPECT_EQ(SettingsDialog::Open(), nullptr);
    // The closed dialog is hidden, not destroyed, which is why it can still be asked here.
    EXPECT_FALSE(dialog.Object().IsActiveSelf());
}

TEST_F(SettingsDialogTest, DuringARunWithRulesOfItsOwnTheInfoOpensFirstWithTheWayToTheMenu)
{
    // Both state objects are handed over to CurrentRun, so the test reaches the run's state
    // through Meta() from here on.
    CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
    GameState& meta = *CurrentRun::Meta();
    // The fixed seed gives the same journey on each run of the test.
    engine::Random generator(3);
    meta.CurrentJourney = Zozedirudu::GenerateZozedirudu(generator);
    // The presence of this object is what makes the run count as having rules of its own. The
    // reset further down takes it away again, with the rest of the run unchanged.
    meta.CustomModifiers = std::make_unique<DailyChallenge>();
    meta.CustomModifiers->Description = "Every monster bites twice.";
    SettingsDialog& dialog = Opened();
    EXPECT_EQ(dialog.VisibleSection(), SettingsDialog::Section::Info);
    EXPECT_TRUE(dialog.TabButton(SettingsDialog::Section::Info)->Object().IsActiveSelf());
    EXPECT_TRUE(dialog.QuitButton()->Object().IsActiveSelf());
    bool shown = false;
    for (engine::TextLabel* label : dialog.Labels())
    {
        // Looks for the description inside the text, since a label may hold more than that one
        // sentence.
        shown = shown || label->Text().find("Every monster bites twice.") != std::string::npos;
    }
    EXPECT_TRUE(shown);
    Close();
    // Without rules of its own the run's settings open on the sound.
    meta.CustomModifiers.reset();
    EXPECT_EQ(Opened().VisibleSection(), SettingsDialog::Section::Audio);
}

TEST_F(SettingsDialogTest, FiveOpeningsLeaveOneHandlerOnEachControl)
{
    SettingsDialog* first = nullptr;
    for (int opening = 0; opening < 5; ++opening)
    {
        SettingsDialog& dialog = Opened();
        if (first == nullptr)
        {
            first = &dialog;
        }
        // The closed dialog is the one handed out again.
        EXPECT_EQ(&dialog, first);
        Close();
    }
    SettingsDialog& dialog = Opened();
    // The same dialog is reused, and this is its sixth opening. A handler added on each opening
    // without being removed would give a count of 6 here, and one click would then act six times.
    EXPECT_EQ(dialog.QuitButton()->OnClick().SubscriberCount(), 1u);
    EXPECT_EQ(dialog.ConfirmLanguageButton()->OnClick().SubscriberCount(), 1u);
    EXPECT_EQ(dialog.UserNameButton()->OnClick().SubscriberCount(), 1u);
    EXPECT_EQ(dialog.MusicSlider()->OnValueChanged().SubscriberCount(), 1u);
    EXPECT_EQ(dialog.SoundSlider()->OnValueChanged().SubscriberCount(), 1u);
    EXPECT_EQ(dialog.ChattyToggle()->OnValueChanged().SubscriberCount(), 1u);
    EXPECT_EQ(dialog.TabButton(SettingsDialog::Section::Misc)->OnClick().SubscriberCount(), 1u);
    for (const auto& button : dialog.LanguageButtons())
    {
        EXPECT_EQ(button.Get()->OnClick().SubscriberCount(), 1u);
    }
    // The five earlier openings must have left nothing behind on the stack.
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 1);
}

TEST_F(SettingsDialogTest, TheNameLineShowsAnAnonymousPlayerUntilThePlayerNamesThemselves)
{
    struct Case
    {
        std::string stored;
        std::string shown;
    };
    const std::string anonymous = StringResource::Misc::AnonymousPlayer;
    // DefaultUserName and UNINITIALIZED are stored values that mean the player has no name yet.
    // "Default" is shown as it stands, so the comparison has to be with the whole name and not
    // with its beginning.
    const Case cases[] = {
        {"DefaultUserName", anonymous}, {"", anonymous},
        {"UNINITIALIZED", anonymous},   {"Mira", "Mira"},
        {"Default", "Default"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        Storage::Instance().ActiveSave->PlayerName = c.stored;
        SettingsDialog& dialog = Opened();
        const engine::TextLabel* label = FrontendLook::LabelOf(*dialog.UserNameButton());
        ASSERT_NE(label, nullptr);
        // The line may carry other text around the name, so a search is used instead of equality.
        EXPECT_NE(label->Text().find(c.shown), std::string::npos) << label->Text();
        EXPECT_EQ(label->Text().find("DefaultUserName"), std::string::npos);
        Close();
    }
}

TEST_F(SettingsDialogTest, TheLanguageListStartsOnTheLanguageInForceAndAChoiceWaitsForTheNextStart)
{
    const auto all = Languages::AllLanguages();
    // Turns a language id into its position in AllLanguages. An unknown id gives the size of the
    // list, which is no valid position, so it must not be used as an index.
    const auto indexOf = [&](const std::string& id)
    {
        for (std::size_t i = 0; i < all.size(); ++i)
        {
            if (all[i]->Id == id)
            {
                return i;
            }
        }
        return all.size();
    };
    Profile().Language = Languages::Russian().Id;
    // NextLanguage has not been set by this test yet, so the list falls back on the language in
    // force.
    EXPECT_EQ(Opened().ChosenLanguage(), indexOf(Languages::Russian().Id));
    Close();
    // A choice already made is what the next start shows.
    Profile().NextLanguage = Languages::Polish().Id;
    SettingsDialog& dialog = Opened();
    EXPECT_EQ(dialog.ChosenLanguage(), indexOf(Languages::Polish().Id));

    // The buttons are in the same order as AllLanguages, which is why a position in one works for
    // the other.
    dialog.LanguageButtons()[indexOf(Languages::Japanese().Id)].Get()->Invoke();
    dialog.ConfirmLanguageButton()->Invoke();
    // Confirming writes the next language alone. The language in force stays Russian, so texts do
    // not change language halfway through a session.
    EXPECT_EQ(Profile().NextLanguage, Languages::Japanese().Id);
    EXPECT_EQ(Profile().Language, Languages::Russian().Id);
}

TEST_F(SettingsDialogTest, TheDataToolsExistOnlyWhileTheDeveloperPreferenceIsOne)
{
    struct Case
    {
        const char* name;
        // Writes the preference in the form the row is about, including forms that are not
        // integers.
        std::function<void(engine::Preferences&)> set;
        bool shown;
    };
    // Just the integer 1 turns the tools on. A 2 or a text does not, so the check is for equality
    // with 1 and not for a key that is present or non-zero.
    const Case cases[] = {
        {"absent",
         [](engine::Preferences& p) { p.DeleteKey(FrontendScreens::PREF_DEVELOPER_TOOLS); }, false},
        {"0", [](engine::Preferences& p) { p.SetInt(FrontendScreens::PREF_DEVELOPER_TOOLS, 0); },
         false},
        {"2", [](engine::Preferences& p) { p.SetInt(FrontendScreens::PREF_DEVELOPER_TOOLS, 2); },
         false},
        {"text",
         [](engine::Preferences& p) { p.SetString(FrontendScreens::PREF_DEVELOPER_TOOLS, "yes"); },
         false},
        {"1", [](engine::Preferences& p) { p.SetInt(FrontendScreens::PREF_DEVELOPER_TOOLS, 1); },
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.set(Preferences());
        SettingsDialog& dialog = Opened();
        // The tools' object is there in all five rows; what the preference decides is whether it
        // is active.
        ASSERT_NE(dialog.DeveloperTools(), nullptr);
        EXPECT_EQ(dialog.DeveloperTools()->IsActiveSelf(), c.shown);
        Close();
    }
}

TEST_F(SettingsDialogTest, FeedbackGoesOnlyToConfiguredSecureAddresses)
{
    WebLinks links;
    links.DISCORD_URL = "https://example.org/chat";
    links.REDDIT = "http://example.org/forum";
    links.TWITTER = "javascript:alert(1)";
    links.Email = "mailto:makers@example.org";
    links.QQ_URL = "";
    WebLinks::Install(links);
    // The https address and the mailto address count, which gives 2. The http address and the
    // javascript one are left out.
    EXPECT_EQ(Opened().FeedbackLinkCount(), 2u);
    Close();
    // The links are installed for the whole process and read when the dialog opens, so they are
    // replaced before the next opening. A default set of links offers none.
    WebLinks::Install(WebLinks{});
    EXPECT_EQ(Opened().FeedbackLinkCount(), 0u);
}

TEST_F(SettingsDialogTest, TheCornerButtonWaitsWhileADungeonsEndIsQueuedAndOpensOnceASecond)
{
    SettingsBar::Show();
    ASSERT_NE(SettingsBar::Instance(), nullptr);
    engine::Button* button = SettingsBar::Instance()->SettingsButton();
    ASSERT_NE(button, nullptr);
    // A task ahead keeps the dungeon's end waiting in the queue.
    auto ahead = std::make_shared<Task>();
    // The action does nothing with its task, so the task does not finish and the one queued behind
    // it cannot run.
    ahead->SetAction([](Task&) {});
    Timeline::Instance().QueueAction(ahead);
    Timeline::Instance().QueueAction(std::make_shared<ShowDungeonCompleteTask>());
    button->Invoke();
    Step();
    // The press was made while the end of the dungeon was still waiting, so no dialog may have
    // opened.
    EXPECT_EQ(SettingsDialog::Open(), nullptr);

    Timeline::Instance().ClearQueue();
    // Presses close together are dropped, so time has to pass here before a press that is meant to
    // count.
    Pause();
    button->Invoke();
    // A second press within the second, by the button or by Escape, opens no second dialog.
    button->Invoke();
    Step();
    ASSERT_NE(SettingsDialog::Open(), nullptr);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 1);
}

// A profile with progress, a run in progress and a history, each with its backup copy, and the
// device's preferences: everything deleting all data must take away.
class DeleteAllDataTest : public SettingsDialogTest
{
protected:
    // The base set-up comes first because it provides the profile, the preferences and the data
    // folder written to below. The developer preference has to be 1 or the delete button does
    // nothing.
    void SetUp() override
    {
        SettingsDialogTest::SetUp();
        Preferences().SetInt(FrontendScreens::PREF_DEVELOPER_TOOLS, 1);
        Preferences().SetFloat(FrontendScreens::PREF_TOP_MARGIN, -60.0f);
        Profile().AddXpForHero(HeroClass::warrior, 7);
        Profile().HasCompletedMainTutorial = true;
        Profile().SaveImmediately();
        CurrentPlatform::WriteFile(CurrentRun::SAVE_FILE_NAME, "{}");
        RunManager::RecordRun(RunDetail{});
        // Finishes pending writes so that the files are on disk before a test lists them.
        CurrentPlatform::Flush();
    }
    // Gives the paths relative to the data folder, with forward slashes on any platform, so they
    // can be compared with "folder/name" strings. A set makes the order of the directory walk
    // irrelevant.
    std::set<std::string> Files() const
    {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
        {
            if (entry.is_regular_file())
            {
                files.insert(entry.path().lexically_relative(data.Path()).generic_string());
            }
        }
        return files;
    }
    // Presses the button and answers the question.
    void Delete(bool confirm)
    {
        SettingsDialog& dialog = Opened();
        ASSERT_NE(dialog.DeleteDataButton(), nullptr);
        Pause();
        dialog.DeleteDataButton()->Invoke();
        // The cast gives null when something else is on top, for instance when the press was
        // ignored. The ASSERT then leaves this helper, not the test that called it.
        auto* question = dynamic_cast<AreYouSureDialog*>(UiStackManager::Peek(MAIN));
        ASSERT_NE(question, nullptr);
        if (confirm)
        {
            question->OnOk();
        }
        else
        {
            // Takes away the question alone. The settings dialog stays open beneath it, so the
            // caller has to close it before opening it again.
            UiStackManager::Pop(MAIN);
        }
        // Runs after both answers, so a deletion that wrongly started after declining would have
        // time to show up.
        Run(3.0);
    }
};

TEST_F(DeleteAllDataTest, AsksFirstThenLeavesOnlyAFreshProfileAndCloses)
{
    const std::string profileFile = SaveData::GetFileName(0);
    const std::set<std::string> before = Files();
    // Checks the starting point: the profile, the run and the history are there, together with
    // their copies in the backup folder. Without this, finding them gone later would prove
    // nothing.
    for (const std::string& file :
         {profileFile, std::string(CurrentRun::SAVE_FILE_NAME), std::string(RunManager::FILE_NAME)})
    {
        EXPECT_TRUE(before.contains(file)) << file;
        EXPECT_TRUE(before.contains(std::string(CurrentPlatform::BACKUP_FOLDER) + "/" + file))
            << file;
    }

    // Declining deletes nothing.
    Delete(false);
    EXPECT_EQ(Files(), before);
    EXPECT_TRUE(Profile().HasCompletedMainTutorial);
    EXPECT_FALSE(GetEngine().IsQuitRequested());
    Close();

    Delete(true);
    // Writes still pending have to land before the folder is listed, or the fresh profile could be
    // missed and a late write of old data overlooked.
    CurrentPlatform::Flush();
    EXPECT_TRUE(GetEngine().IsQuitRequested());
    EXPECT_TRUE(Toasts().empty());
    // The fresh profile is the only file left (the preferences' own file holds no key).
    std::set<std::string> left = Files();
    // Erasing a name that is not in the set does nothing, so this works whether or not the
    // preferences file exists.
    left.erase(engine::Preferences::FILE_NAME);
    EXPECT_EQ(left,
              (std::set<std::string>{profileFile, std::string(CurrentPlatform::BACKUP_FOLDER) +
                                                      "/" + profileFile}));
    EXPECT_FALSE(Preferences().HasKey(FrontendScreens::PREF_DEVELOPER_TOOLS));
    EXPECT_FALSE(Preferences().HasKey(FrontendScreens::PREF_TOP_MARGIN));
    EXPECT_TRUE(RunManager::AllRuns().empty());

    // The next start finds a fresh profile, no run and no history.
    Storage::Instance().Saves.clear();
    // The saves in memory were cleared just before, so what is checked next comes from the disk.
    Storage::Instance().Load();
    ASSERT_FALSE(Storage::Instance().Saves.empty());
    const SaveData& next = *Storage::Instance().Saves.front();
    EXPECT_FALSE(next.HasCompletedMainTutorial);
    EXPECT_EQ(next.GetTotalXpForHeroClass(HeroClass::warrior), 0);
    EXPECT_FALSE(RunSave::Exists());
    // Reloads the history too, since the empty list checked earlier was the one in memory.
    RunManager::Load();
    EXPECT_TRUE(RunManager::AllRuns().empty());
}

// The same player with cloud sync on: the store holds copies of the profile, the run and the
// history the game mirrored there.
class DeleteAllDataWithCloudTest : public DeleteAllDataTest
{
protected:
    // The base set-up has already written the player's files, but before mirroring was on. The
    // same saves are therefore made once more at the end, after the provider and mirroring are in
    // place, so that the store receives its copies.
    void SetUp() override
    {
        DeleteAllDataTest::SetUp();
        PlatformSettings settings;
        settings.dataPath = data.Path().string();
        // Makes the platform use the mirroring client on the same data folder, so that writes go
        // to both disk and cloud store.
        settings.preferredClient = [](const std::string& dataPath)
        { return std::make_unique<CloudMirroringClient>(dataPath); };
        CurrentPlatform::Install(std::move(settings));
        CloudManager::InstallProvider(std::make_unique<FileCloudProvider>(cloudFolder.string()));
        // The handler captures this fixture, so it has to be removed in TearDown before the
        // fixture is destroyed.
        CloudManager::SetDecisionHandler([this](const CloudDecision& decision)
                                         { decisions.push_back(decision.kind); });
        CloudManager::Init("box", "PC");
        CloudManager::SetMirroring(true);
        Profile().SaveImmediately();
        CurrentPlatform::WriteFile(CurrentRun::SAVE_FILE_NAME, "{}");
        RunManager::RecordRun(RunDetail{});
        CurrentPlatform::Flush();
    }
    // Stops mirroring first, then drops the handler and the provider, and deletes the provider's
    // folder once nothing uses it. The error_code overload keeps a failed removal from throwing.
    // The base goes last because it was set up first.
    void TearDown() override
    {
        CloudManager::SetMirroring(false);
        CloudManager::SetDecisionHandler(nullptr);
        CloudManager::InstallProvider(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(cloudFolder, ignored);
        DeleteAllDataTest::TearDown();
    }

    // Lies beside the data folder, not in it: for a data folder "abc" it is "abc-cloud". Inside,
    // its files would appear in Files() as if they were the player's own.
    std::filesystem::path cloudFolder =
        data.Path().parent_path() / (data.Path().filename().string() + "-cloud");
    std::vector<CloudDecision::Kind> decisions;
};

TEST_F(DeleteAllDataWithCloudTest, TheCloudCopiesGoTooSoTheNextStartOffersNothingBack)
{
    const char* keys[] = {CloudManager::KEY_SAVE, CloudManager::KEY_CURRENT_RUN,
                          CloudManager::KEY_RUN_HISTORY, CloudManager::KEY_DEVICE_ID};
    for (const char* key : keys)
    {
        // Confirms that the four copies are in the store before deleting, so that their absence
        // afterwards means they were removed.
        ASSERT_TRUE(CloudManager::Provider().GetString(key)) << key;
    }

    Delete(true);
    CurrentPlatform::Flush();
    ASSERT_TRUE(GetEngine().IsQuitRequested());
    for (const char* key : keys)
    {
        EXPECT_FALSE(CloudManager::Provider().GetString(key)) << key;
    }
    // The fresh profile keeps cloud sync on, and its own saves are mirrored from now on.
    EXPECT_TRUE(CloudManager::IsMirroring());

    // The next start: the store is ready and finds nothing to offer the fresh profile.
    decisions.clear();
    // Raises the event that announces the store as ready, as a start would. The list of decisions
    // was emptied first, so anything in it now would be an old save being offered back.
    CloudManager::CloudServicesOnKeyValueStoreDidInitialiseEvent(true);
    EXPECT_TRUE(decisions.empty());
}

TEST_F(DeleteAllDataTest, APartThatCannotBeDeletedIsReportedAndTheGameStaysOpen)
{
    // A history that is a folder with a file in it cannot be deleted as a file.
    std::filesystem::remove(data.Path() / RunManager::FILE_NAME);
    // The folder takes the name of the history file, and the file placed inside keeps it from
    // being removed as an empty folder.
    std::filesystem::create_directory(data.Path() / RunManager::FILE_NAME);
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before the deletion starts.
        std::ofstream(data.Path() / RunManager::FILE_NAME / "inside") << "x";
    }
    Delete(true);
    EXPECT_FALSE(GetEngine().IsQuitRequested());
    // Exactly one message is expected, even though the other parts were deleted successfully.
    EXPECT_EQ(Toasts(), std::vector<std::string>{StringResource::Misc::DeleteDataFailed});
    // What could be deleted is gone all the same, and a fresh profile is in use.
    EXPECT_FALSE(Storage::Instance().ActiveSave->HasCompletedMainTutorial);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / CurrentRun::SAVE_FILE_NAME));
}

TEST_F(DeleteAllDataTest, WithoutTheDeveloperPreferenceTheButtonDoesNothing)
{
    // Takes back what the set-up stored, before the dialog opens.
    Preferences().DeleteKey(FrontendScreens::PREF_DEVELOPER_TOOLS);
    SettingsDialog& dialog = Opened();
    dialog.DeleteDataButton()->Invoke();
    // The press is made directly, although the tools are hidden without the preference. The
    // settings dialog still being on top shows that the question was not even asked.
    EXPECT_EQ(UiStackManager::Peek(MAIN), &dialog);
}

} // namespace
} // namespace game::testing
