#include "audio/Sounds.h"
#include "core/UiStackManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/support/SoundProbe.h"
#include "ui/frontend/FrontendRoutes.h"
#include "ui/frontend/IntroScene.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/MainMenuScene.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// Every menu entry shown, each opening nothing of its own.
class OpenRoutes final : public FrontendRoutes
{
public:
    bool HasEncyclopedia() const override { return true; }
    void ShowEncyclopedia(std::function<void()>) override {}
    bool HasCredits() const override { return true; }
};

// The front end's sounds, each heard on the way a player takes to it (the settings' snapshots,
// which sound on no bus, are looked at by the settings' own tests).
class FrontendSoundsTest : public FrontendFixture
{
protected:
    void SetUp() override
    {
        FrontendFixture::SetUp();
        FrontendRoutes::Slot::Install(std::make_unique<OpenRoutes>());
    }
    void TearDown() override
    {
        FrontendRoutes::Slot::Install(nullptr);
        FrontendFixture::TearDown();
    }

    IntroScene& StartIntro()
    {
        IntroScene* intro = IntroScene::Create();
        EXPECT_NE(intro, nullptr);
        intro->Show();
        Step();
        return *intro;
    }
    void PressMenu(MainMenuButtons::Entry entry)
    {
        MainMenuScene::Show();
        Run(1.0);
        Pause();
        MainMenuButtons* menu = MainMenuButtons::Instance();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->ButtonOf(entry), nullptr);
        menu->ButtonOf(entry)->Invoke();
        Step();
    }

    // The whole sound table of the front end: every path the probe listens to.
    static std::vector<std::string> Paths()
    {
        return {Sounds::DRAMATIC_INTRO_SOUND,
                Sounds::INTRO_WIND_RATTLE,
                Sounds::INTRO_DOOR_KNOCK,
                Sounds::INTRO_EYE_APPEARS,
                Sounds::INTRO_DOOR_OPENS,
                Sounds::INTRO_ZOOM_INTO_HOUSE,
                Sounds::AMB_CABIN,
                Sounds::AMB_MAINMENU_CANDLE,
                Sounds::Velkin::VO_CREDITS,
                Sounds::Velkin::VO_ENCYCLOPEDIA_OPEN};
    }
};

TEST_F(FrontendSoundsTest, EachSoundIsHeardOnItsWay)
{
    // Intro times: the name shows 1.7 s and shrinks 0.6 s, then the pan's events follow.
    constexpr double PAN_START = IntroScene::LOGO_SECONDS + IntroScene::LOGO_VANISH_SECONDS;
    struct Case
    {
        const std::string* sound;
        const char* way;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {&Sounds::DRAMATIC_INTRO_SOUND, "the intro starts", [this] { StartIntro(); }},
        {&Sounds::INTRO_WIND_RATTLE, "the intro's view begins to sink",
         [this]
         {
             StartIntro();
             Run(PAN_START + 0.2);
         }},
        {&Sounds::INTRO_DOOR_KNOCK, "the knock",
         [this] { StartIntro().AnimationState_Event("knock"); }},
        {&Sounds::INTRO_EYE_APPEARS, "the eye at the peephole, in its time",
         [this]
         {
             StartIntro();
             Run(PAN_START + IntroScene::ANIMATION_EVENTS[1].seconds + 0.2, 0.05);
         }},
        {&Sounds::INTRO_DOOR_OPENS, "the unlocking",
         [this] { StartIntro().AnimationState_Event("unlocking"); }},
        {&Sounds::INTRO_ZOOM_INTO_HOUSE, "the zoom into the house",
         [this] { StartIntro().AnimationState_Event("zoomin"); }},
        {&Sounds::AMB_CABIN, "the intro skipped, into the menu",
         [this]
         {
             StartIntro().SkipIntro();
             Run(IntroScene::FADE_TO_MENU_SECONDS + 0.2, 0.05);
         }},
        {&Sounds::AMB_MAINMENU_CANDLE, "the menu with its name",
         [this]
         {
             MainMenuScene::Show();
             Step();
         }},
        {&Sounds::Velkin::VO_CREDITS, "the credits button",
         [this] { PressMenu(MainMenuButtons::Entry::Credits); }},
        {&Sounds::Velkin::VO_ENCYCLOPEDIA_OPEN, "the encyclopedia button",
         [this] { PressMenu(MainMenuButtons::Entry::Encyclopedia); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(*c.sound + " on " + c.way);
        SoundProbe probe(Paths());
        ASSERT_FALSE(probe.Sounded(*c.sound));
        c.act();
        EXPECT_TRUE(probe.Sounded(*c.sound));
        // Each case starts from nothing open.
        if (IntroScene* intro = IntroScene::Current())
        {
            intro->SkipIntro();
            Run(1.0);
        }
        UiStackManager::Initialize();
        Pause();
    }
}

TEST_F(FrontendSoundsTest, TheIntroRaisesTheWindOnceAndLetsItsLoopsGoAtTheMenu)
{
    SoundProbe probe(Paths());
    IntroScene& intro = StartIntro();
    const engine::EventInstance wind = intro.WindRattle();
    const engine::EventInstance drama = intro.IntroSound();
    engine::AudioSystem& audio = probe.Audio();
    intro.AnimationState_Event("zoomin");
    EXPECT_EQ(audio.GetParameter(wind, IntroScene::SOUND_PARAM_ZOOM_INTRO), 1.0f);
    // A second zoom, once the first has sounded out, plays nothing more.
    audio.Update(5.0);
    ASSERT_FALSE(probe.Sounded(Sounds::INTRO_ZOOM_INTO_HOUSE));
    intro.AnimationState_Event("zoomin");
    EXPECT_FALSE(probe.Sounded(Sounds::INTRO_ZOOM_INTO_HOUSE));
    EXPECT_EQ(audio.GetParameter(wind, IntroScene::SOUND_PARAM_ZOOM_INTRO), 1.0f);

    // Two taps within a second skip once; the menu shows half a second later and the intro's
    // two loops end, the cabin's room sound going on.
    intro.SkipIntro();
    intro.SkipIntro();
    Run(IntroScene::FADE_TO_MENU_SECONDS + 0.2, 0.05);
    audio.Update(5.0);
    EXPECT_NE(MainMenuButtons::Instance(), nullptr);
    EXPECT_FALSE(audio.IsValid(drama));
    EXPECT_FALSE(audio.IsValid(wind));
    EXPECT_TRUE(probe.Sounded(Sounds::AMB_CABIN));
}

} // namespace
} // namespace game::testing
