#include "ui/hud/InfoBehaviours.h"

#include "core/Stat.h"
#include "core/UiStackManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "model/Tile.h"
#include "presenters/TileToolTip.h"
#include "tests/hud/HudFixture.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/hud/TileToolTipView.h"
#include "ui/hud/VelkinsNotes.h"
#include "ui/views/TileView.h"

#include <gtest/gtest.h>
#include <memory>

namespace game::testing
{
namespace
{

class InfoBehavioursTest : public HudFixture
{
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        StartDungeon();
        sword = flow::BuildItem("Sword", ItemType::Attack, 1);
        DungeonViews::CreateTileView(*sword);
        ASSERT_NE(sword->GetView(), nullptr);
        behavior = &sword->GetView()->Object().AddComponent<ShowInfoInBeltBehavior>();
        Step();
        tooltip = TileToolTipView::Instance();
    }

    bool IsUp() const { return tooltip->Object().IsActiveSelf() && !tooltip->IsFading(); }

    std::shared_ptr<Tile> sword;
    ShowInfoInBeltBehavior* behavior = nullptr;
    TileToolTipView* tooltip = nullptr;
    engine::PointerEventData pointer{};
};

TEST_F(InfoBehavioursTest, HoldingABeltTileKeepsItsTooltipUpUntilSomethingClosesIt)
{
    behavior->OnPointerDown(pointer);
    EXPECT_EQ(tooltip->CurrentTile(), sword.get());
    EXPECT_EQ(tooltip->ShowDuration(), ShowInfoInBeltBehavior::PRESS_SECONDS);
    Run(0.3, 1.0 / 60.0);
    EXPECT_EQ(tooltip->ShowDuration(), ShowInfoInBeltBehavior::PRESS_SECONDS)
        << "not held long enough";
    Run(0.3, 1.0 / 60.0);
    EXPECT_EQ(tooltip->ShowDuration(), TileToolTip::UNTIL_DISMISSED);
    behavior->OnPointerUp(pointer);
    Run(3.0);
    EXPECT_TRUE(IsUp()) << "letting go does not close it";
}

TEST_F(InfoBehavioursTest, APressShowsTheTooltipBrieflyAndLeavingWithoutAClickClosesIt)
{
    behavior->OnPointerDown(pointer);
    behavior->OnPointerUp(pointer);
    Run(2.5);
    EXPECT_FALSE(tooltip->Object().IsActiveSelf()) << "a short press shows it for two seconds";

    struct Case
    {
        bool clicked;
        bool staysUp;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}})
    {
        behavior->OnPointerEnter(pointer);
        if (c.clicked)
        {
            behavior->OnPointerClick(pointer);
        }
        SetTimeScale(0.0);
        behavior->OnPointerExit(pointer);
        Run(0.5);
        SetTimeScale(1.0);
        EXPECT_EQ(tooltip->Object().IsActiveSelf(), c.staysUp)
            << (c.clicked ? "clicked" : "left") << ", closed in real time";
    }
}

TEST_F(InfoBehavioursTest, ADeadMonsterOpensNoNotesAndHammeredTapsOpenOne)
{
    auto rat = flow::BuildRat();
    DungeonViews::CreateTileView(*rat);
    ASSERT_NE(rat->GetView(), nullptr);
    auto& tap = rat->GetView()->Object().AddComponent<ShowMonsterInfoOnTap>();
    rat->AsMonster()->Hp->Set(0);
    tap.OnPointerClick(pointer);
    EXPECT_EQ(UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL), 0);
    rat->AsMonster()->Hp->Set(2);
    world.Pause();
    tap.OnPointerClick(pointer);
    tap.OnPointerClick(pointer);
    EXPECT_EQ(UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL), 1);
}

// On a tall screen the monster's notes take the settings bar's corner: the bar goes, and it
// stays away after the notes close while the dungeon is being played.
TEST_F(InfoBehavioursTest, AMonstersNotesHideTheSettingsBarOnATallScreenOnly)
{
    const struct
    {
        const char* name;
        int width;
        int height;
        bool barStaysUp;
    } cases[] = {
        {"wide", 1920, 1080, true},
        {"tall", 1080, 1920, false},
    };
    auto rat = flow::BuildRat();
    DungeonViews::CreateTileView(*rat);
    ASSERT_NE(rat->GetView(), nullptr);
    auto& tap = rat->GetView()->Object().AddComponent<ShowMonsterInfoOnTap>();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        GetEngine().GetScreen().SetSize(c.width, c.height);
        SettingsBar::Show();
        ASSERT_NE(SettingsBar::Instance(), nullptr);
        world.Pause();
        tap.OnPointerClick(pointer);
        ASSERT_EQ(UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL), 1);
        EXPECT_EQ(SettingsBar::Instance()->Object().IsActiveSelf(), c.barStaysUp);
        UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
        Step();
        EXPECT_EQ(SettingsBar::Instance()->Object().IsActiveSelf(), c.barStaysUp)
            << "after the notes close";
    }
}

} // namespace
} // namespace game::testing
