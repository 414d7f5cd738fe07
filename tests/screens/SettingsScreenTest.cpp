#include "audio/Sounds.h"
#include "core/Timeline.h"
#include "core/ViewLocator.h"
#include "core/WaitTask.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/support/SoundProbe.h"
#include "tests/support/WindowFixture.h"
#include "text/Languages.h"
#include "ui/frontend/FrontendScreens.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/SettingsDialog.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// The display rows of the settings in the real window: the window's size and the game going on
// behind other windows, each chosen by the pointer and kept over a restart.
class SettingsScreenTest : public WindowFixture
{
protected:
    SettingsScreenTest() { KeepDevicePreferences(); }

    SettingsDialog* OpenSettings()
    {
        const auto settled = []
        {
            const MainMenuButtons* menu = MainMenuButtons::Instance();
            return menu != nullptr && menu->IsSettled();
        };
        EXPECT_TRUE(PumpUntil(settled));
        Key("Escape");
        PumpUntil([] { return SettingsDialog::Open() != nullptr; });
        return SettingsDialog::Open();
    }
    WindowPoint Centre(const engine::SceneObject& object) const
    {
        const WindowBox box = BoxOf(object);
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
    void ShowSection(SettingsDialog& dialog, SettingsDialog::Section section)
    {
        Click(Centre(dialog.TabButton(section)->Object()));
        ASSERT_TRUE(PumpUntil([&] { return dialog.VisibleSection() == section; }));
        Frames(5);
    }
    // Whether a short pause queued on the timeline, and the action behind it, run within the
    // frames (half a second of play).
    bool TimelineRunsWithin(int frames)
    {
        bool ran = false;
        Timeline::Instance().QueueAction(std::make_shared<WaitTask>(0.1f));
        Timeline::Instance().QueueAction([&ran] { ran = true; });
        PumpUntil([&] { return ran; }, frames);
        const bool result = ran;
        // What did not run must not run later into a dead flag.
        Timeline::Instance().ClearQueue();
        return result;
    }
    engine::Screen& TheScreen() { return TheEngine().GetScreen(); }
};

TEST_F(SettingsScreenTest, TheChosenWindowSizeAndBackgroundPlayStayOverARestart)
{
    SettingsDialog* dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    ShowSection(*dialog, SettingsDialog::Section::Video);
    engine::Dropdown* sizes = dialog->ResolutionDropdown();
    ASSERT_NE(sizes, nullptr);
    ASSERT_TRUE(sizes->Object().IsActiveInHierarchy()) << "the desktop offers its sizes";
    const std::vector<engine::Resolution> offered = dialog->OfferedResolutions();
    ASSERT_FALSE(offered.empty()) << "the display lists no sizes";
    // The largest size the display offers, which the window does not have at the start.
    const engine::Resolution chosen = offered.back();
    const WindowPoint before = WindowSize();
    ASSERT_NE(before.x, chosen.width) << "the window opened at the display's largest size";
    Shot("1-video-rows");

    Click(Centre(sizes->Object()));
    ASSERT_TRUE(PumpUntil([&] { return sizes->IsExpanded(); }));
    Shot("2-sizes-listed");
    // The list stands over the interface canvas, one item per size; the last one is picked.
    engine::SceneObject* canvas = ViewLocator::Instance()->UiSpaceCanvasObject();
    ASSERT_NE(canvas, nullptr);
    engine::SceneObject* list = canvas->FindChild("Dropdown List");
    ASSERT_NE(list, nullptr);
    engine::SceneObject* item = list->FindChild("Item " + std::to_string(offered.size() - 1));
    ASSERT_NE(item, nullptr);
    Click(Centre(*item));
    ASSERT_TRUE(PumpUntil([&] { return !sizes->IsExpanded(); }));
    ASSERT_EQ(sizes->Value(), offered.size() - 1);
    Click(Centre(dialog->ConfirmResolutionButton()->Object()));
    ASSERT_TRUE(PumpUntil([&] { return TheScreen().Width() == chosen.width; }));
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const WindowPoint now = WindowSize();
            return now.x == chosen.width && now.y == chosen.height;
        },
        FRAME_LIMIT))
        << "the window system never gave the window its new size";
    Frames(10);
    const auto resized = Shot("3-window-resized");
    ASSERT_NE(resized, nullptr);
    EXPECT_EQ(resized->Width(), chosen.width);

    // Run in background, by its switch on the system rows.
    ShowSection(*dialog, SettingsDialog::Section::Misc);
    engine::Toggle* background = dialog->RunInBackgroundToggle();
    ASSERT_NE(background, nullptr);
    ASSERT_TRUE(background->Object().IsActiveInHierarchy());
    EXPECT_FALSE(background->IsOn());
    Shot("4-system-rows");
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return SettingsDialog::Open() == nullptr; }));

    // Off, the game stands still behind another window, and goes on when it is in front again.
    FocusAway();
    ASSERT_TRUE(PumpUntil([this] { return !TheEngine().IsFocused(); }, FRAME_LIMIT));
    const double stoodAt = TheEngine().GetTime().RealTime();
    EXPECT_FALSE(TimelineRunsWithin(30));
    EXPECT_EQ(TheEngine().GetTime().RealTime(), stoodAt);
    FocusBack();
    ASSERT_TRUE(PumpUntil([this] { return TheEngine().IsFocused(); }, FRAME_LIMIT));
    EXPECT_TRUE(TimelineRunsWithin(30));

    dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    ShowSection(*dialog, SettingsDialog::Section::Misc);
    Click(Centre(dialog->RunInBackgroundToggle()->Object()));
    ASSERT_TRUE(PumpUntil([&] { return dialog->RunInBackgroundToggle()->IsOn(); }));
    EXPECT_TRUE(TheEngine().IsRunInBackground());
    EXPECT_TRUE(Storage::Instance().ActiveSave->RunInBackground);
    Shot("5-background-on");
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return SettingsDialog::Open() == nullptr; }));
    FocusAway();
    ASSERT_TRUE(PumpUntil([this] { return !TheEngine().IsFocused(); }, FRAME_LIMIT));
    EXPECT_TRUE(TimelineRunsWithin(30)) << "the timeline stood still behind another window";
    FocusBack();

    // The next start opens the window at the chosen size and keeps the game going behind others.
    Restart();
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const WindowPoint now = WindowSize();
            return now.x == chosen.width && now.y == chosen.height;
        },
        FRAME_LIMIT));
    EXPECT_EQ(TheScreen().Width(), chosen.width);
    EXPECT_TRUE(TheEngine().IsRunInBackground());

    // A size this display cannot show: the desktop's size, said in the log, and nothing else of
    // the device's preferences lost.
    engine::Preferences* preferences = DevicePreferences();
    ASSERT_NE(preferences, nullptr);
    preferences->SetInt(FrontendScreens::PREF_SCREEN_WIDTH, 16000);
    preferences->SetInt(FrontendScreens::PREF_SCREEN_HEIGHT, 9000);
    preferences->SetFloat(FrontendScreens::PREF_TOP_MARGIN, FrontendScreens::TOP_MARGIN_ON);
    std::vector<std::string> warnings;
    const auto heard = engine::Log::Received().Subscribe(
        [&warnings](engine::LogLevel level, const std::string& message)
        {
            if (level == engine::LogLevel::Warning)
            {
                warnings.push_back(message);
            }
        });
    Restart();
    engine::Log::Received().Unsubscribe(heard);
    const engine::Resolution desktop = TheScreen().DesktopResolution();
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const WindowPoint now = WindowSize();
            return now.x == desktop.width && now.y == desktop.height;
        },
        FRAME_LIMIT));
    bool isLogged = false;
    for (const std::string& warning : warnings)
    {
        isLogged = isLogged || warning.find("16000 x 9000") != std::string::npos;
    }
    EXPECT_TRUE(isLogged) << "the fallback was not logged";
    preferences = DevicePreferences();
    EXPECT_EQ(preferences->GetFloat(FrontendScreens::PREF_TOP_MARGIN),
              FrontendScreens::TOP_MARGIN_ON);
    EXPECT_EQ(preferences->GetInt(FrontendScreens::PREF_SCREEN_WIDTH), 16000);
    EXPECT_TRUE(TheEngine().IsRunInBackground()) << "the profile's choice is kept too";
    ASSERT_TRUE(PumpUntil([] { return MainMenuButtons::Instance()->IsSettled(); }, 60));
    Shot("6-desktop-size-after-a-bad-size");
}

TEST_F(SettingsScreenTest, AVolumeSliderSoundsAsItIsGrabbedAndLetGo)
{
    SettingsDialog* dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    ShowSection(*dialog, SettingsDialog::Section::Audio);
    engine::Slider* music = dialog->MusicSlider();
    ASSERT_NE(music, nullptr);
    SoundProbe probe({Sounds::SETTINGS_GRAB_SLIDER, Sounds::SETTINGS_RELEASE_SLIDER});

    // A click beside the slider sounds neither.
    Click(Centre(dialog->TabButton(SettingsDialog::Section::Audio)->Object()));
    Frames(5);
    EXPECT_FALSE(probe.Sounded(Sounds::SETTINGS_GRAB_SLIDER));
    EXPECT_FALSE(probe.Sounded(Sounds::SETTINGS_RELEASE_SLIDER));

    Hold(music->Object(), 10);
    EXPECT_TRUE(PumpUntil([&] { return probe.Sounded(Sounds::SETTINGS_GRAB_SLIDER); }))
        << "the grab";
    EXPECT_TRUE(PumpUntil([&] { return probe.Sounded(Sounds::SETTINGS_RELEASE_SLIDER); }))
        << "the release";
}

// Background play turned off by its switch stays off over a restart: the next start reads it from
// the profile before the first frame, its switch shows it off, and the game stands still behind
// another window.
TEST_F(SettingsScreenTest, BackgroundPlayTurnedOffStaysOffOverARestart)
{
    // Switched on and kept, so that the start under test has a change to undo.
    Storage::Instance().ActiveSave->RunInBackground = true;
    Storage::Instance().ActiveSave->SaveImmediately().wait();
    Restart();
    ASSERT_TRUE(TheEngine().IsRunInBackground());

    SettingsDialog* dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    ShowSection(*dialog, SettingsDialog::Section::Misc);
    engine::Toggle* background = dialog->RunInBackgroundToggle();
    ASSERT_NE(background, nullptr);
    ASSERT_TRUE(background->IsOn());
    Click(Centre(background->Object()));
    ASSERT_TRUE(PumpUntil([&] { return !background->IsOn(); }));
    EXPECT_FALSE(TheEngine().IsRunInBackground());
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return SettingsDialog::Open() == nullptr; }));

    Restart();
    EXPECT_FALSE(Storage::Instance().ActiveSave->RunInBackground) << "the profile kept it off";
    EXPECT_FALSE(TheEngine().IsRunInBackground()) << "the start left the game running behind";
    dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    ShowSection(*dialog, SettingsDialog::Section::Misc);
    ASSERT_NE(dialog->RunInBackgroundToggle(), nullptr);
    EXPECT_FALSE(dialog->RunInBackgroundToggle()->IsOn()) << "the switch shows it off";
    Shot("7-background-off-after-restart");
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return SettingsDialog::Open() == nullptr; }));
    FocusAway();
    ASSERT_TRUE(PumpUntil([this] { return !TheEngine().IsFocused(); }, FRAME_LIMIT));
    EXPECT_FALSE(TimelineRunsWithin(30)) << "the game went on behind another window";
    FocusBack();
    ASSERT_TRUE(PumpUntil([this] { return TheEngine().IsFocused(); }, FRAME_LIMIT));
    EXPECT_TRUE(TimelineRunsWithin(30));
}

} // namespace
} // namespace game::testing
