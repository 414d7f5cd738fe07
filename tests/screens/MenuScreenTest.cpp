#include "audio/AudioHost.h"
#include "core/UiStackManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/support/WindowFixture.h"
#include "text/Languages.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/frontend/IntroScene.h"
#include "ui/frontend/LoadingScreen.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/frontend/SettingsDialog.h"
#include "ui/runend/RunSummaryScreens.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace game::testing
{
namespace
{

// The game from its first frames: the intro, the menu, the settings and a second start.
class MenuScreenTest : public WindowFixture
{
protected:
    MenuScreenTest() : WindowFixture(BootTo::Intro) {}

    bool MenuShown()
    {
        const MainMenuButtons* menu = MainMenuButtons::Instance();
        return menu != nullptr && menu->Object().IsActiveInHierarchy();
    }
    // Escape with nothing open: the settings.
    SettingsDialog* OpenSettingsByEscape()
    {
        Key("Escape");
        PumpUntil([] { return SettingsDialog::Open() != nullptr; });
        return SettingsDialog::Open();
    }
    // Where the painted moon of the cabin's window is, in the window's pixels.
    WindowPoint Moon() const
    {
        const engine::SceneObject* window =
            MainMenuButtons::Instance()->Backdrop()->Object().FindChild("Window");
        const WindowBox box = BoxOf(*window);
        return {box.left + (box.right - box.left) * 13 / 20, box.top + (box.bottom - box.top) / 4};
    }
    // The middle of a shown object, in the window's pixels.
    WindowPoint Centre(const engine::SceneObject& object) const
    {
        const WindowBox box = BoxOf(object);
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
};

TEST_F(MenuScreenTest, AClickSkipsTheIntroAndTheSettingsOpenByClickAndByEscape)
{
    ASSERT_NE(IntroScene::Current(), nullptr) << "the boot went past the intro";
    const auto intro = Shot("1-intro");
    ASSERT_NE(intro, nullptr);
    // The night sky over the cabin, not a blank window.
    EXPECT_GT(Brightness(*intro, {intro->Width() / 2, intro->Height() * 3 / 10}), 60)
        << "the game's name is drawn";
    Click(WindowPoint{intro->Width() / 2, intro->Height() / 2});
    int frames = 0;
    // The menu follows a skip within half a second and a little; the whole intro lasts over
    // five.
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            ++frames;
            return MenuShown();
        },
        90));
    EXPECT_LT(frames, 90);
    EXPECT_EQ(LoadingScreen::Opacity(), 0.0f) << "no loading screen left over the menu";

    const auto menu = Shot("2-menu");
    ASSERT_NE(menu, nullptr);
    engine::Button* start = MainMenuButtons::Instance()->ButtonOf(MainMenuButtons::Entry::Start);
    ASSERT_NE(start, nullptr);
    // The selected start button in brass, its label in bone.
    const WindowPoint startAt = Centre(start->Object());
    const Rgb face = menu->At(startAt.x - 100, menu->Height() - 1 - startAt.y);
    EXPECT_GT(face.r, face.b + 40) << face.r << "," << face.g << "," << face.b;
    // The column is still sliding in: the start button comes from the right and settles in
    // the middle, where a click finds it.
    ASSERT_TRUE(PumpUntil([] { return MainMenuButtons::Instance()->IsSettled(); }, 60));
    const auto settled = Shot("3-menu-at-rest");
    ASSERT_NE(settled, nullptr);
    const WindowPoint restAt = Centre(start->Object());
    EXPECT_GT(startAt.x, restAt.x + settled->Width() / 10);
    EXPECT_NEAR(restAt.x, settled->Width() / 2, settled->Width() / 20);
    // The cabin's window comes in with the shade that covers the scene behind the menu: on the
    // menu's first frame it is barely there, at rest its moon shines.
    ASSERT_NE(MainMenuButtons::Instance()->Backdrop(), nullptr);
    const WindowPoint moon = Moon();
    const int restingMoon = Brightness(*settled, moon, 12);
    EXPECT_GT(restingMoon, 450);
    EXPECT_LT(Brightness(*menu, moon, 12), restingMoon - 200);

    // By the settings button.
    ASSERT_NE(SettingsBar::Instance(), nullptr);
    ASSERT_NE(SettingsBar::Instance()->SettingsButton(), nullptr);
    Click(SettingsBar::Instance()->SettingsButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return SettingsDialog::Open() != nullptr; }));
    Frames(10);
    const auto settings = Shot("3-settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_GT(Difference(*menu, *settings,
                         {startAt.x - 300, startAt.y - 200, startAt.x + 300, startAt.y + 200}),
              40);
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return SettingsDialog::Open() == nullptr; }));
    EXPECT_TRUE(MenuShown());
    // A second opening within a second of the first is dropped, as a double press is.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));

    // By Escape, then the music slider dragged from its start to its end.
    SettingsDialog* dialog = OpenSettingsByEscape();
    ASSERT_NE(dialog, nullptr);
    engine::Slider* music = dialog->MusicSlider();
    ASSERT_NE(music, nullptr);
    Frames(10);
    const WindowBox track = BoxOf(music->Object());
    const int y = (track.top + track.bottom) / 2;
    Drag({track.left + 4, y}, {track.right + 40, y});
    SaveData* profile = Storage::Instance().ActiveSave.get();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return profile->MusicVolume > 0.95f; }, 30))
        << profile->MusicVolume;
    Drag({track.right - 4, y}, {(track.left + track.right) / 2, y});
    EXPECT_TRUE(
        PumpUntil([&] { return profile->MusicVolume < 0.6f && profile->MusicVolume > 0.4f; }, 30))
        << profile->MusicVolume;
    const auto dragged = Shot("4-music-slider");
    ASSERT_NE(dragged, nullptr);
    Key("Escape");
    EXPECT_TRUE(PumpUntil([] { return SettingsDialog::Open() == nullptr; }));

    // A run begins: the buttons fall away over the new scene, but the cabin's window leaves
    // with the shade and is not left standing over the scene it no longer covers.
    ASSERT_TRUE(PumpUntil([] { return MainMenuButtons::Instance()->IsSettled(); }, 60));
    ASSERT_EQ(MainMenuButtons::Instance()->Selected(), MainMenuButtons::Entry::Start);
    Key("Return");
    ASSERT_TRUE(PumpUntil([] { return MainMenuButtons::Instance()->IsLeaving(); }, 30));
    const auto leftAt = std::chrono::steady_clock::now();
    const auto shadeGone =
        std::chrono::milliseconds(static_cast<int>(MainMenuButtons::SHADE_SECONDS * 1000.0) + 150);
    ASSERT_TRUE(PumpUntil([&] { return std::chrono::steady_clock::now() - leftAt > shadeGone; }));
    ASSERT_TRUE(MainMenuButtons::Instance()->IsLeaving()) << "the buttons fell too soon";
    const auto starting = Shot("5-run-starting");
    ASSERT_NE(starting, nullptr);
    EXPECT_LT(Brightness(*starting, moon, 12), restingMoon - 200);
    ASSERT_TRUE(PumpUntil([this] { return !MenuShown(); }, 120));
}

TEST_F(MenuScreenTest, TheLoadingScreenFadesOutOverTheIntroAndTheBootSceneGoes)
{
    ASSERT_NE(IntroScene::Current(), nullptr) << "the boot went past the intro";
    const double start = TheEngine().GetTime().RealTime();
    EXPECT_GT(LoadingScreen::Opacity(), 0.5f) << "the intro starts under the loading screen";
    EXPECT_EQ(TheEngine().Scenes().SceneCount(), 2u) << "the boot and the game scene";
    ASSERT_TRUE(PumpUntil(
        [] { return LoadingScreen::Opacity() > 0.2f && LoadingScreen::Opacity() < 0.6f; }));
    Shot("0-loading-screen-fading");
    ASSERT_TRUE(PumpUntil([this] { return TheEngine().Scenes().SceneCount() == 1u; }, 240))
        << "the boot scene is unloaded once the fade is over";
    EXPECT_GE(TheEngine().GetTime().RealTime() - start, LoadingScreen::FADE_OUT_SECONDS - 0.1);
    EXPECT_EQ(LoadingScreen::Opacity(), 0.0f);
    EXPECT_EQ(TheEngine().Scenes().ActiveScene().BuildIndex(), 1);
}

TEST_F(MenuScreenTest, UntouchedTheIntroSinksToTheCabinItsDoorOpensAndTheMenuFollows)
{
    IntroScene* intro = IntroScene::Current();
    ASSERT_NE(intro, nullptr) << "the boot went past the intro";
    engine::AudioSystem& audio = AudioHost::Get();
    const engine::EventInstance drama = intro->IntroSound();
    EXPECT_TRUE(audio.IsValid(drama));
    const double start = TheEngine().GetTime().GameTime();
    const auto at = [&](double seconds)
    {
        return PumpUntil([&] { return TheEngine().GetTime().GameTime() - start >= seconds; },
                         static_cast<int>(seconds * 60.0) + 60);
    };
    constexpr double PAN = IntroScene::LOGO_SECONDS + IntroScene::LOGO_VANISH_SECONDS;
    // The logo's plate has swung in and breathes, the name on its face.
    engine::SceneObject* plate = intro->Object().FindChild("Logo");
    ASSERT_NE(plate, nullptr);
    engine::SceneObject* figureObject = plate->FindChild("LogoAnimation");
    ASSERT_NE(figureObject, nullptr);
    auto* logo = figureObject->GetComponent<engine::SkeletonGraphic>();
    ASSERT_NE(logo, nullptr);
    ASSERT_TRUE(at(IntroScene::LOGO_SECONDS - 0.05));
    ASSERT_NE(logo->GetAnimationState(), nullptr);
    const engine::TrackEntry* playing = logo->GetAnimationState()->GetCurrent(0).Get();
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->Name(), IntroScene::LOGO_STATE_IDLE) << "the swing-in is over by now";
    const auto logoShot = Shot("6-intro-logo");
    ASSERT_NE(logoShot, nullptr);
    const WindowBox plateBox = BoxOf(*figureObject);
    const int brass = Count(*logoShot, plateBox,
                            [](Rgb p) { return p.r > 150 && p.g > 100 && p.b < 110 && p.r > p.b; });
    EXPECT_GT(brass, (plateBox.right - plateBox.left) * (plateBox.bottom - plateBox.top) / 3)
        << "the plate is not drawn";
    // The intro's figure, out of its own pack, plays over the landscape and calls the knock,
    // the eye, the unlocking and the zoom.
    ASSERT_TRUE(at(PAN + 0.2));
    engine::SceneObject* landscape = intro->Object().FindChild("Landscape");
    ASSERT_NE(landscape, nullptr);
    auto* figure = landscape->GetComponentInChildren<engine::SkeletonGraphic>();
    ASSERT_NE(figure, nullptr) << "no figure of the intro's pack";
    ASSERT_NE(figure->GetAnimationState(), nullptr);
    ASSERT_NE(figure->GetAnimationState()->GetCurrent(0).Get(), nullptr);
    EXPECT_EQ(figure->GetAnimationState()->GetCurrent(0).Get()->Name(), "animation");
    // Between the eye and the unlocking the peephole shows the eye; then the door stands open.
    ASSERT_TRUE(at(
        PAN +
        (IntroScene::ANIMATION_EVENTS[1].seconds + IntroScene::ANIMATION_EVENTS[2].seconds) / 2.0));
    const auto eye = Shot("7-intro-eye-at-the-peephole");
    ASSERT_NE(eye, nullptr);
    ASSERT_TRUE(at(PAN + IntroScene::ANIMATION_EVENTS[3].seconds + 0.3));
    const auto open = Shot("8-intro-door-open");
    ASSERT_NE(open, nullptr);
    // The door's light: the middle of the screen is warmer once it opened than with the eye.
    const WindowPoint middle{open->Width() / 2, open->Height() / 2};
    EXPECT_GT(Brightness(*open, middle, 60), Brightness(*eye, middle, 60));
    ASSERT_TRUE(PumpUntil([this] { return MenuShown(); }, 240));
    EXPECT_GE(TheEngine().GetTime().GameTime() - start,
              PAN + IntroScene::PAN_SECONDS + IntroScene::FADE_TO_MENU_SECONDS - 0.05);
    // The intro's loops end with it.
    Frames(30);
    EXPECT_FALSE(audio.IsValid(drama) &&
                 audio.GetPlaybackState(drama) == engine::PlaybackState::Playing);
    Frames(30);
    Shot("9-menu-after-the-intro");
    EXPECT_THROW(AssetManager::Instance().Asset(Assets::IntroAssetsLoader.BUNDLE_KEY()),
                 AssetKeyNotFoundError)
        << "the intro's pack stays loaded after the intro";
}

TEST_F(MenuScreenTest, RussianPickedInTheSettingsIsTheMenusLanguageAtTheNextStart)
{
    ASSERT_TRUE(PumpUntil([this] { return MenuShown(); }));
    SettingsDialog* dialog = OpenSettingsByEscape();
    ASSERT_NE(dialog, nullptr);
    Click(Centre(dialog->TabButton(SettingsDialog::Section::Video)->Object()));
    ASSERT_TRUE(
        PumpUntil([&] { return dialog->VisibleSection() == SettingsDialog::Section::Video; }));
    std::size_t russian = 0;
    const auto languages = Languages::AllLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i)
    {
        russian = languages[i]->Id == Languages::Russian().Id ? i : russian;
    }
    Click(Centre(dialog->LanguageButtons()[russian].Get()->Object()));
    ASSERT_TRUE(PumpUntil([&] { return dialog->ChosenLanguage() == russian; }));
    Click(Centre(dialog->ConfirmLanguageButton()->Object()));
    SaveData* profile = Storage::Instance().ActiveSave.get();
    ASSERT_TRUE(PumpUntil([&] { return profile->NextLanguage == Languages::Russian().Id; }));
    Frames(10);
    Shot("5-language-chosen");
    // Nothing changes until the next start.
    engine::TextLabel* start = FrontendLook::LabelOf(
        *MainMenuButtons::Instance()->ButtonOf(MainMenuButtons::Entry::Start));
    EXPECT_EQ(start->Text(), "begin quest");

    Restart();
    ASSERT_TRUE(PumpUntil([this] { return MenuShown(); }));
    start = FrontendLook::LabelOf(
        *MainMenuButtons::Instance()->ButtonOf(MainMenuButtons::Entry::Start));
    // Upper case in Cyrillic.
    EXPECT_NE(start->Text(), "begin quest");
    EXPECT_NE(start->Text().find("\xD0"), std::string::npos) << start->Text();
    EXPECT_EQ(Storage::Instance().ActiveSave->Language, Languages::Russian().Id);
    // The picture of the menu at rest, where every label can be read.
    ASSERT_TRUE(PumpUntil([] { return MainMenuButtons::Instance()->IsSettled(); }, 60));
    const auto russianMenu = Shot("6-menu-in-russian");
    ASSERT_NE(russianMenu, nullptr);
}

// The run history from the menu's button, closed by its cancel button and by Escape: the menu
// comes back with its settings button drawn in its corner, and a click on it opens the settings.
TEST_F(MenuScreenTest, TheSettingsButtonStaysOnTheMenuAfterTheRunHistory)
{
    ASSERT_TRUE(PumpUntil([this] { return MenuShown(); }, 3 * FRAME_LIMIT));
    ASSERT_TRUE(PumpUntil([] { return MainMenuButtons::Instance()->IsSettled(); }));
    Idle();
    ASSERT_NE(SettingsBar::Instance(), nullptr);
    ASSERT_NE(SettingsBar::Instance()->SettingsButton(), nullptr);
    const engine::SceneObject& gear = SettingsBar::Instance()->SettingsButton()->Object();
    const WindowBox corner = BoxOf(gear);
    const auto before = Shot("history-0-menu");
    ASSERT_NE(before, nullptr);
    const auto history = [] {
        return dynamic_cast<RunHistoryScreen*>(
            UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL));
    };
    struct Way
    {
        std::string what;
        std::function<void()> close;
    };
    const std::vector<Way> ways = {
        {"its cancel button",
         [&]
         {
             ASSERT_NE(history()->CancelBar(), nullptr);
             ASSERT_NE(history()->CancelBar()->CancelButton(), nullptr);
             Click(history()->CancelBar()->CancelButton()->Object());
         }},
        {"Escape", [&] { Key("Escape"); }},
    };
    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.what);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        Frames(2);
        engine::Button* button =
            MainMenuButtons::Instance()->ButtonOf(MainMenuButtons::Entry::RunHistory);
        ASSERT_NE(button, nullptr);
        Click(button->Object());
        ASSERT_TRUE(PumpUntil([&] { return history() != nullptr; }));
        Idle();
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        Frames(2);
        way.close();
        ASSERT_TRUE(PumpUntil([&] { return history() == nullptr && MenuShown(); }));
        ASSERT_TRUE(PumpUntil([] { return MainMenuButtons::Instance()->IsSettled(); }));
        Idle();
        const auto after = Shot("history-1-menu-after-" + way.what);
        ASSERT_NE(after, nullptr);
        ASSERT_NE(SettingsBar::Instance(), nullptr);
        EXPECT_TRUE(SettingsBar::Instance()->Object().IsActiveInHierarchy());
        EXPECT_LT(Difference(*before, *after, corner), 12) << "the settings button is not drawn";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    Frames(2);
    Click(gear);
    ASSERT_TRUE(PumpUntil([] { return SettingsDialog::Open() != nullptr; }))
        << "the settings button does not answer";
}

} // namespace
} // namespace game::testing
