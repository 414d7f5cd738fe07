#include "ui/hud/InfoBehaviours.h"

#include "core/Stat.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextGraphic.h"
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

TEST_F(InfoBehavioursTest, AnElementsMessageShowsAboveItWhilePressedOrPointedAtAndGoesWithIt)
{
    const ViewLocator* directory = ViewLocator::Instance();
    ASSERT_NE(directory, nullptr);
    ASSERT_NE(directory->AboveDungeon.Get(), nullptr);
    engine::SceneObject& element = GetEngine().Scenes().CreateObject("GoldCounter");
    element.GetTransform().SetPosition({30.0f, -400.0f, 0.0f});
    auto& info = element.AddComponent<ShowInfoBehavior>();
    info.Message = "Gold buys tiles on the board";

    using Hook = void (ShowInfoBehavior::*)(const engine::PointerEventData&);
    struct Case
    {
        const char* name;
        Hook show;
        Hook hide;
    };
    const Case cases[] = {
        {"press", &ShowInfoBehavior::OnPointerDown, &ShowInfoBehavior::OnPointerUp},
        {"point", &ShowInfoBehavior::OnPointerEnter, &ShowInfoBehavior::OnPointerExit},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        (info.*c.show)(pointer);
        engine::SceneObject* bubble = info.Tooltip();
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->IsActiveInHierarchy());
        EXPECT_EQ(bubble->Parent(), directory->AboveDungeon.Get());
        EXPECT_FLOAT_EQ(bubble->GetTransform().Position().x, 30.0f);
        EXPECT_FLOAT_EQ(bubble->GetTransform().Position().y,
                        -400.0f + ShowInfoBehavior::TOOLTIP_RISE);
        auto* view = bubble->GetComponent<SmallSimpleTooltipView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->Text.Get(), nullptr);
        EXPECT_EQ(view->Text->Text(), info.Message);
        // Pressing while pointing at it keeps the one bubble.
        info.OnPointerDown(pointer);
        info.OnPointerEnter(pointer);
        EXPECT_EQ(info.Tooltip(), bubble);
        const engine::Handle<engine::SceneObject> shown(*bubble);
        (info.*c.hide)(pointer);
        Step();
        EXPECT_EQ(info.Tooltip(), nullptr);
        EXPECT_FALSE(shown.Get() != nullptr && shown->IsActiveInHierarchy());
    }

    // Put away under the pointer, the element takes its bubble with it; back, it shows again.
    info.ShowInfo();
    const engine::Handle<engine::SceneObject> hidden(*info.Tooltip());
    element.SetActive(false);
    Step();
    EXPECT_FALSE(hidden.Get() != nullptr && hidden->IsActiveInHierarchy());
    element.SetActive(true);
    info.OnPointerEnter(pointer);
    ASSERT_NE(info.Tooltip(), nullptr);

    const engine::Handle<engine::SceneObject> left(*info.Tooltip());
    GetEngine().Scenes().Destroy(element);
    Step();
    EXPECT_FALSE(left.Get() != nullptr && left->IsActiveInHierarchy())
        << "the bubble does not outlive its element";
}

TEST_F(InfoBehavioursTest, ATitledTipHangsAboveItsParentAndTheInfoBoxComesAndGoes)
{
    engine::SceneObject& parent = GetEngine().Scenes().CreateObject("Sticker");
    TooltipWithTitleView* tip =
        TooltipWithTitleView::Create("Thorns", "Hurts whoever hits <b>you</b>", parent);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Object().Parent(), &parent);
    EXPECT_FLOAT_EQ(tip->Object().GetTransform().LocalPosition().y, TooltipWithTitleView::RISE);
    ASSERT_NE(tip->Title.Get(), nullptr);
    ASSERT_NE(tip->Description.Get(), nullptr);
    EXPECT_EQ(tip->Title->Text(), "Thorns");
    EXPECT_EQ(tip->Description->Text(), "Hurts whoever hits <b>you</b>");

    InfoBoxView& box = InfoBoxView::Build(GetEngine().Scenes(), parent);
    EXPECT_EQ(InfoBoxView::Instance(), &box);
    EXPECT_FALSE(box.Object().IsActiveSelf()) << "the box waits until something shows it";
    box.Show("Pick a tile to swap");
    EXPECT_TRUE(box.Object().IsActiveSelf());
    EXPECT_EQ(box.InfoText->Text(), "Pick a tile to swap");
    box.Hide();
    EXPECT_FALSE(box.Object().IsActiveSelf());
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
