/*
 * Drives the dungeon's tooltip through its three ways in: direct calls, the HUD and the keyword
 * tip display. The fixture starts a dungeon, takes the tooltip from its locator, and each test
 * then shows something and moves the clock with Run. Many checks therefore rest on sums of
 * seconds: the time run so far against the duration given to Show, plus a short fade. A second
 * group of checks covers ownership, that is, who may hide a tip and whose keyword panel is open.
 */
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextGraphic.h"
#include "model/BattleState.h"
#include "presenters/DungeonHud.h"
#include "tests/hud/HudFixture.h"
#include "text/Colorizer.h"
#include "text/KeywordUtil.h"
#include "ui/common/KeywordHelper.h"
#include "ui/common/KeywordTipDisplay.h"
#include "ui/hud/TileToolTipView.h"

#include <gtest/gtest.h>
#include <string>

namespace game::testing
{
namespace
{

class TileToolTipTest : public HudFixture
{
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        StartDungeon();
        tooltip = TileToolTipView::Instance();
        ASSERT_NE(tooltip, nullptr);
    }

    // Being active is not enough, since a tooltip that is fading out can still be active; full
    // opacity and no running fade are needed too.
    bool IsUp() const
    {
        return tooltip->Object().IsActiveSelf() && !tooltip->IsFading() &&
               tooltip->Group->Alpha() == 1.0f;
    }
    std::string Body() const { return tooltip->Description->Text(); }
    // Compares the creator by address, so a panel that is open for another object counts as not
    // opened. The panel may not exist yet, hence the null check.
    static bool PanelOpenedBy(const engine::SceneObject& creator)
    {
        const KeywordHelper* panel = KeywordHelper::Existing();
        return panel != nullptr && panel->IsShown() && panel->Creator() == &creator;
    }

    TileToolTipView* tooltip = nullptr;
};

TEST_F(TileToolTipTest, IsTheOneTooltipTheLocatorAndTheHudReach)
{
    EXPECT_EQ(TileToolTip::Instance(), tooltip);
    EXPECT_FALSE(tooltip->Object().IsActiveSelf()) << "hidden until the first showing";
    // Ten seconds far outlast the 0.3 run below, so the hiding can come from the HUD's dismissal
    // and not from the countdown.
    tooltip->Show("a", "b", 10.0, nullptr, false);
    DungeonHud::Get().DismissTileToolTip(false);
    Run(0.3);
    EXPECT_FALSE(tooltip->Object().IsActiveSelf());
}

TEST_F(TileToolTipTest, ShowsATilesNameUpperCasedAndAMonstersSpecialDescription)
{
    auto rat = flow::BuildRat();
    rat->Description = "An ordinary rat.";
    // Both descriptions are filled in so that the body reveals which one wins for a monster.
    rat->AsMonster()->SpecialDescription = "Bites twice.";
    tooltip->Show(*rat, 2.0);
    EXPECT_EQ(tooltip->CurrentTitle(), "RAT");
    EXPECT_EQ(Body(), "Bites twice.");
    EXPECT_EQ(tooltip->CurrentTile(), rat.get());

    auto sword = flow::BuildItem("Sword", ItemType::Attack, 1);
    sword->Description = "Sharp.";
    tooltip->Show(*sword, 2.0);
    EXPECT_EQ(tooltip->CurrentTitle(), "SWORD");
    EXPECT_EQ(Body(), sword->GetDescription());

    tooltip->Show("Empty", "", 2.0, nullptr, false);
    EXPECT_EQ(Body(), "") << "a missing description shows an empty body";
}

TEST_F(TileToolTipTest, EveryShowingRestartsTheCountdownAndAShowingDuringTheFadeStays)
{
    tooltip->Show("first", "one", 2.0, nullptr, false);
    // By the first IsUp check 2.5 seconds have passed since the first showing, more than its 2.0,
    // but just 1.0 since the second. The next 1.1 brings that to 2.1, where the tooltip may be
    // fading or already gone, so either is accepted.
    Run(1.5);
    tooltip->Show("second", "two", 2.0, nullptr, false);
    EXPECT_EQ(tooltip->CurrentTitle(), "SECOND");
    EXPECT_EQ(Body(), "two");
    Run(1.0);
    EXPECT_TRUE(IsUp()) << "the countdown restarted from the new duration";
    Run(1.1);
    EXPECT_TRUE(tooltip->IsFading() || !tooltip->Object().IsActiveSelf());
    Run(0.3);
    EXPECT_FALSE(tooltip->Object().IsActiveSelf());
    EXPECT_EQ(tooltip->ShowDuration(), 0.0);

    tooltip->Show("third", "three", 5.0, nullptr, false);
    tooltip->Dismiss(false);
    // Stops partway into the fade. If the new showing left that fade running, it would hide the
    // tooltip within the half second that follows.
    Run(0.1);
    tooltip->Show("fourth", "four", 5.0, nullptr, false);
    Run(0.5);
    EXPECT_TRUE(IsUp()) << "a showing during the fade leaves the tooltip fully visible";
    EXPECT_EQ(tooltip->CurrentTitle(), "FOURTH");
}

TEST_F(TileToolTipTest, ARealTimeShowingClosesWhileTheGameIsPaused)
{
    SetTimeScale(0.0);
    // The last argument picks the clock: with true the 1.0 second runs out although the time scale
    // is zero, with false the same 1.5 seconds of frames leave the tooltip up.
    tooltip->Show("paused", "", 1.0, nullptr, true);
    Run(1.5);
    EXPECT_FALSE(tooltip->Object().IsActiveSelf());
    tooltip->Show("scaled", "", 1.0, nullptr, false);
    Run(1.5);
    EXPECT_TRUE(IsUp()) << "game time stands still";
    SetTimeScale(1.0);
}

TEST_F(TileToolTipTest, SitsLowerDuringABattle)
{
    struct Case
    {
        bool inBattle;
        float y;
    };
    // The case without a battle has to come first, because the battle made in the second pass
    // stays until the reset after the loop.
    for (const Case& c :
         {Case{false, TileToolTipView::SHOWN_Y}, Case{true, TileToolTipView::BATTLE_Y}})
    {
        if (c.inBattle)
        {
            Dungeon().Battle = std::make_unique<BattleState>();
        }
        tooltip->Show("where", "", 2.0, nullptr, false);
        EXPECT_EQ(tooltip->Object().GetComponent<engine::RectTransform>()->AnchoredPosition().y,
                  c.y)
            << (c.inBattle ? "in battle" : "out of battle");
    }
    Dungeon().Battle.reset();
}

TEST_F(TileToolTipTest, OpensTheKeywordPanelForItsLinksAfterAMoment)
{
    tooltip->Show("Poisoner", StringResource::Colorizer::Colorize("Deals #poison", true), 5.0,
                  nullptr, false);
    // The panel's delay must fall between 0.4 and 0.8 seconds after the showing.
    Run(0.4);
    EXPECT_FALSE(PanelOpenedBy(tooltip->Object())) << "not before the delay";
    Run(0.4);
    EXPECT_TRUE(PanelOpenedBy(tooltip->Object()));
    // No frame runs before the next check, so the panel has to close with the call itself and not
    // at the end of the fade.
    tooltip->Dismiss(false);
    EXPECT_FALSE(PanelOpenedBy(tooltip->Object())) << "the tooltip closes what it opened";

    tooltip->Show("Plain", "Nothing to explain", 5.0, nullptr, false);
    Run(1.0);
    EXPECT_FALSE(PanelOpenedBy(tooltip->Object()));
}

TEST_F(TileToolTipTest, ShowsKeywordTipsAndOnlyTheirOwnerHidesThem)
{
    engine::SceneObject& link = GetEngine().Scenes().CreateObject("linked text");
    engine::SceneObject& other = GetEngine().Scenes().CreateObject("other text");
    const KeywordInfo tip{"POISON", "Loses health every turn."};
    KeywordTipDisplay::Current().Show(tip, 1.0, link);
    EXPECT_EQ(tooltip->CurrentTitle(), "POISON");
    EXPECT_EQ(Body(), "Loses health every turn.");
    Run(0.8);
    // Hovered on, the link asks again each frame: its time renews.
    KeywordTipDisplay::Current().Show(tip, 1.0, link);
    // 1.6 seconds have now passed since the first request for a tip of 1.0 second; it is still up
    // because the second request renewed it.
    Run(0.8);
    EXPECT_TRUE(IsUp());
    // Dismiss names the text that is leaving, and it takes effect when that is the text that asked
    // for the tip.
    KeywordTipDisplay::Current().Dismiss(other);
    EXPECT_TRUE(IsUp()) << "another text leaving does not hide the tip";
    KeywordTipDisplay::Current().Dismiss(link);
    Run(0.3);
    EXPECT_FALSE(tooltip->Object().IsActiveSelf());
}

} // namespace
} // namespace game::testing
