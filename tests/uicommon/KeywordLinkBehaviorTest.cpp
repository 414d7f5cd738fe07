#include "ui/common/KeywordLinkBehavior.h"

#include "audio/AudioHost.h"
#include "audio/GameBanks.h"
#include "effects/sound/FastAnimationsAmbienceControl.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/ui/PointerEvents.h"
#include "tests/uicommon/KeywordTestScene.h"
#include "text/Colorizer.h"
#include "text/strings/Keywords.h"
#include "ui/common/KeywordTipDisplay.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using Keywords = StringResource::Keywords;
using uicommontest::ShownRows;

// Writes down every tip asked of it.
class TipRecorder final : public KeywordTipDisplay
{
public:
    struct Shown
    {
        KeywordInfo tip;
        double seconds;
        std::string owner;
    };

    void Show(const KeywordInfo& tip, double seconds, engine::SceneObject& owner) override
    {
        shown.push_back({tip, seconds, owner.Name()});
    }
    void Dismiss(engine::SceneObject& owner) override { dismissed.push_back(owner.Name()); }

    std::vector<Shown> shown;
    std::vector<std::string> dismissed;
};

class ClickCounter final : public engine::Component, public engine::IPointerClickHandler
{
public:
    void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// A linked text on the interface canvas inside a card that counts its clicks: "Take a
// <poison> and a <Tombstone>." with the poison link first and the card link second.
class KeywordLinkBehaviorTest : public uicommontest::KeywordScene
{
protected:
    void SetUp() override
    {
        KeywordScene::SetUp();
        audio = std::make_unique<engine::AudioSystem>(engine::AudioSystem::Options{48000, 17});
        // Installing is what makes the game's banks loadable.
        AudioHost::Install(audio.get());
        InstallFastAnimationsAmbience();
        ASSERT_TRUE(audio->LoadBank(GameBanks::MASTER_BANK, false));

        card = &GetEngine().Scenes().CreateObject("Card", *canvasObject);
        card->AddComponent<engine::RectTransform>().SetSize({1920, 1080});
        cardClicks = &card->AddComponent<ClickCounter>();
        text = &Label(StringResource::Colorizer::Colorize(
                          "Take #poison and #card(Tombstone), then rest", true),
                      {100, 400, 1700, 200}, card);
        text->Object().SetName("Linked text");
        behavior = &text->Object().AddComponent<KeywordLinkBehavior>();
        behavior->SetWorldSpace(false);
        Frame();
        poison = ScreenPointOfLink(*text, 0);
        tombstone = ScreenPointOfLink(*text, 1);
        // On the line of the links, inside the text's rectangle but right of every word.
        const engine::Rect rect = text->GetRectTransform().GetRect();
        const engine::Vec3 end =
            text->GetTransform().TransformPoint({rect.x + rect.width - 50.0f, 0.0f, 0.0f});
        plainWords = {end.x, poison.y};
        outside = {960.0f, 1000.0f};
    }

    void TearDown() override
    {
        KeywordTipDisplay::Install(nullptr);
        AudioHost::Install(nullptr);
        KeywordScene::TearDown();
        audio.reset();
    }

    void Record() { KeywordTipDisplay::Install(&recorder); }

    std::unique_ptr<engine::AudioSystem> audio;
    engine::SceneObject* card = nullptr;
    ClickCounter* cardClicks = nullptr;
    engine::RichTextLabel* text = nullptr;
    KeywordLinkBehavior* behavior = nullptr;
    engine::Vec2 poison;
    engine::Vec2 tombstone;
    engine::Vec2 plainWords;
    engine::Vec2 outside;
    TipRecorder recorder;
};

TEST_F(KeywordLinkBehaviorTest, HoveringALinkShowsItsKeywordAndLeavingHidesIt)
{
    MouseTo(outside);
    MouseTo(poison);
    ASSERT_TRUE(behavior->IsHovering());
    Settle();
    KeywordHelper* panel = KeywordHelper::Existing();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(ShownRows(*panel),
              (std::vector<KeywordInfo>{{"POISON", Keywords::POISON_DESCRIPTION}}));
    // Resting on the link keeps the tip where it is rather than sliding it in again.
    EXPECT_FLOAT_EQ(panel->Object().GetComponent<engine::RectTransform>()->AnchoredPosition().x,
                    KeywordHelper::SHOWN_X);

    MouseTo(tombstone);
    Frame();
    EXPECT_EQ(ShownRows(*panel),
              (std::vector<KeywordInfo>{{"Tombstone tile", "What Tombstone does"}}));

    MouseTo(outside);
    EXPECT_FALSE(behavior->IsHovering());
    Settle();
    EXPECT_FALSE(panel->Object().IsActiveSelf());
}

TEST_F(KeywordLinkBehaviorTest, TheTipIsRenewedEveryFrameOnlyWhileTheMouseRestsOnALink)
{
    Record();
    MouseTo(plainWords);
    Frames(3);
    EXPECT_TRUE(recorder.shown.empty()) << "over the text but on no link";
    MouseTo(poison);
    Frames(3);
    ASSERT_EQ(recorder.shown.size(), 4u);
    for (const TipRecorder::Shown& shown : recorder.shown)
    {
        EXPECT_EQ(shown.tip.title, "POISON");
        EXPECT_EQ(shown.seconds, KeywordLinkBehavior::HOVER_TIP_SECONDS);
        EXPECT_EQ(shown.owner, "Linked text");
    }
    // Off the link but still on the text: the tip goes at once, and only once.
    MouseTo(plainWords);
    Frames(3);
    EXPECT_EQ(recorder.dismissed, (std::vector<std::string>{"Linked text"}));
    EXPECT_EQ(recorder.shown.size(), 4u);
    MouseTo(poison);
    Frame();
    ASSERT_EQ(recorder.shown.size(), 6u);
    MouseTo(outside);
    EXPECT_EQ(recorder.dismissed, (std::vector<std::string>{"Linked text", "Linked text"}));
    Frames(3);
    EXPECT_EQ(recorder.shown.size(), 6u);
}

enum class Where
{
    PoisonLink,
    CardLink,
    PlainWords,
};

TEST_F(KeywordLinkBehaviorTest, ATipOnThePanelGoesWhenItsSecondsAreUp)
{
    MouseTo(outside);
    behavior->ShowKeywordTip(text->Links()[0], KeywordLinkBehavior::CLICK_TIP_SECONDS);
    Settle();
    KeywordHelper* panel = KeywordHelper::Existing();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(ShownRows(*panel).front().title, "POISON");
    Run(KeywordLinkBehavior::CLICK_TIP_SECONDS - 1.0, 0.1);
    EXPECT_TRUE(panel->IsShown()) << "not before its time";
    // Asking again renews the time rather than adding to it.
    behavior->ShowKeywordTip(text->Links()[0], KeywordLinkBehavior::CLICK_TIP_SECONDS);
    Run(KeywordLinkBehavior::CLICK_TIP_SECONDS - 1.0, 0.1);
    EXPECT_TRUE(panel->IsShown());
    Run(1.5, 0.1);
    EXPECT_FALSE(panel->Object().IsActiveSelf());
}

struct ClickCase
{
    const char* name;
    Where where;
    // Empty: no tip.
    const char* tipTitle;
    const char* resolvedTile;
    bool clickSounds;
};

class KeywordLinkClickTest : public KeywordLinkBehaviorTest,
                             public ::testing::WithParamInterface<ClickCase>
{
protected:
    engine::Vec2 PointOf(Where where) const
    {
        switch (where)
        {
        case Where::PoisonLink:
            return poison;
        case Where::CardLink:
            return tombstone;
        case Where::PlainWords:
            break;
        }
        return plainWords;
    }
};

TEST_P(KeywordLinkClickTest, AClickExplainsTheLinkUnderItAndReachesTheParent)
{
    const ClickCase& c = GetParam();
    MouseTo(PointOf(c.where));
    Record();
    resolvedTiles.clear();
    Click(PointOf(c.where));

    // The hover tips of the two click frames are not what this is about.
    std::vector<TipRecorder::Shown> clickTips;
    for (const TipRecorder::Shown& shown : recorder.shown)
    {
        if (shown.seconds == KeywordLinkBehavior::CLICK_TIP_SECONDS)
        {
            clickTips.push_back(shown);
        }
    }
    if (std::string(c.tipTitle).empty())
    {
        EXPECT_TRUE(clickTips.empty());
        EXPECT_TRUE(resolvedTiles.empty());
    }
    else
    {
        ASSERT_EQ(clickTips.size(), 1u);
        EXPECT_EQ(clickTips[0].tip.title, c.tipTitle);
        if (c.resolvedTile != nullptr)
        {
            ASSERT_FALSE(resolvedTiles.empty());
            EXPECT_EQ(resolvedTiles.back(), c.resolvedTile);
        }
    }
    EXPECT_EQ(audio->InstanceCount(), c.clickSounds ? 1u : 0u);
    EXPECT_EQ(cardClicks->clicks, 1) << "the card hears the click whatever it hit";
}

INSTANTIATE_TEST_SUITE_P(
    Points, KeywordLinkClickTest,
    ::testing::Values(ClickCase{"KeywordLink", Where::PoisonLink, "POISON", nullptr, true},
                      ClickCase{"CardLink", Where::CardLink, "Tombstone tile", "Tombstone", true},
                      ClickCase{"NoLinkUnderThePointer", Where::PlainWords, "", nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeywordLinkBehaviorTest, AnUnknownCardLinkShowsItsBareIdAndNoError)
{
    engine::RichTextLabel& broken =
        Label("<link=\"card:NoSuchTile\">gone</link>", {100, 100, 600, 100}, card);
    broken.Object().AddComponent<KeywordLinkBehavior>().SetWorldSpace(false);
    Frame();
    const engine::Vec2 at = ScreenPointOfLink(broken, 0);
    MouseTo(at);
    Record();
    Click(at);
    ASSERT_FALSE(recorder.shown.empty());
    EXPECT_EQ(recorder.shown.back().tip, (KeywordInfo{"NoSuchTile", ""}));
}

// The same linked text drawn in the world, seen through a camera that is not at the origin.
class WorldKeywordLinkTest : public uicommontest::KeywordScene
{
protected:
    void SetUp() override
    {
        KeywordScene::SetUp();
        auto& cameraObject = GetEngine().Scenes().CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({300, -200, -10});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(270.0f);
        auto& world = GetEngine().Scenes().CreateObject("Board canvas");
        auto& canvas = world.AddComponent<engine::Canvas>();
        canvas.SetRenderMode(engine::RenderMode::WorldSpace);
        canvas.GetRectTransform().SetSizeDelta({800, 200});
        world.GetTransform().SetPosition({300, -200, 0});
        text = &Label(StringResource::Colorizer::Colorize("A #stun for you", true),
                      {0, 0, 800, 200}, &world);
        behavior = &text->Object().AddComponent<KeywordLinkBehavior>();
        Frame();
        stun = camera.WorldToScreenPoint(LinkCentre(*text, 0));
        KeywordTipDisplay::Install(&recorder);
    }
    void TearDown() override
    {
        KeywordTipDisplay::Install(nullptr);
        KeywordScene::TearDown();
    }

    engine::RichTextLabel* text = nullptr;
    KeywordLinkBehavior* behavior = nullptr;
    engine::Vec3 stun;
    TipRecorder recorder;
};

TEST_F(WorldKeywordLinkTest, TextInTheWorldIsHitThroughTheMainCamera)
{
    MouseTo({stun.x, stun.y});
    Frame();
    ASSERT_TRUE(behavior->IsHovering());
    ASSERT_FALSE(recorder.shown.empty());
    EXPECT_EQ(recorder.shown.back().tip, (KeywordInfo{"STUN", Keywords::STUNNED_DESCRIPTION}));

    // Taken for screen-space text, the same point misses the link.
    recorder.shown.clear();
    behavior->SetWorldSpace(false);
    Frames(2);
    EXPECT_TRUE(recorder.shown.empty());
}

} // namespace
} // namespace game
