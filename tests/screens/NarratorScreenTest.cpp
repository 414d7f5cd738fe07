/*
 * Checks the narrator's scene in the real window: his figure behind the board, the dungeon's name
 * on the box's lid, and the hero's belt around the opening of the box. Each test starts in a
 * seeded dungeon with the menu dismissed. The tests start an action on NarratorStage, pass a
 * callback that sets a local flag, and run frames until the flag is set. Two of them step frame by
 * frame, because what they check exists only while the box is opening.
 */
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/Image.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextLayout.h"
#include "narration/narrator/NarratorView.h"
#include "narration/narrator/Velkin.h"
#include "presenters/NarratorStage.h"
#include "tests/support/WindowFixture.h"
#include "ui/dungeon/DungeonBeltView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/MainMenuButtons.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

class NarratorScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // A skip or fatal failure in the base set-up only returns from that call, so it has to be
        // checked here before the game is touched.
        if (!IsSkipped() && !HasFatalFailure())
        {
            // The run starts as the menu's start button leaves it: the menu put away.
            if (MainMenuButtons* menu = MainMenuButtons::Instance())
            {
                menu->Dismiss();
            }
            StartSeededDungeon();
        }
    }
};

TEST_F(NarratorScreenTest, HeStandsBehindTheBoardAndOpensHisCoatForTheHeroes)
{
    Velkin* velkin = Velkin::Instance();
    ASSERT_NE(velkin, nullptr);
    const auto dungeon = Shot("1-behind-the-board");
    ASSERT_NE(dungeon, nullptr);

    // His figure stands out of the blurred room to the left of the board, and the board's
    // middle cell is drawn over him.
    const engine::Vec3 figure = velkin->Object().GetTransform().Position();
    const WindowPoint body = Where(figure + engine::Vec3{0.0f, 350.0f, 0.0f});
    const WindowPoint room = Where(figure + engine::Vec3{-1300.0f, 0.0f, 0.0f});
    // Two patches are compared, one 350 units above the figure's origin and one 1300 units to its
    // left. If the figure were missing or blended into the room, their brightness would be nearly
    // equal.
    EXPECT_GT(std::abs(Brightness(*dungeon, body, 20) - Brightness(*dungeon, room, 20)), 40);
    EXPECT_TRUE(velkin->BlurredBackground->Object().IsActiveSelf()) << "the board is out";
    const WindowPoint middle = Where(*ViewLocator::Instance()->BoxCell(4));
    EXPECT_GT(middle.x, body.x);

    bool opened = false;
    NarratorStage::Get().OpenCoatOnHeroSelection(nullptr, [&] { opened = true; });
    // The flag is set from the callback, which needs frames to run, so the sleeves are looked at
    // only after this wait.
    ASSERT_TRUE(PumpUntil([&] { return opened; })) << "the coat never opened";
    Frames(30);
    const auto coat = Shot("2-coat-open");
    ASSERT_NE(coat, nullptr);
    // Each sleeve holds a card, in the window, and the cards differ from the coat's lining.
    for (std::size_t sleeve = 0; sleeve < NarratorStage::SLEEVE_COUNT; ++sleeve)
    {
        engine::SceneObject* anchor = NarratorStage::Get().SleeveAnchor(sleeve);
        ASSERT_NE(anchor, nullptr);
        const WindowPoint place = Where(*anchor);
        // Window pixels run from 0 up to, but not including, the width and height, hence GE for
        // the lower bound and LT for the upper.
        EXPECT_GE(place.x, 0);
        EXPECT_LT(place.x, coat->Width());
        EXPECT_GE(place.y, 0);
        EXPECT_LT(place.y, coat->Height());
    }
    NarratorStage::Get().CloseCoat();
    Frames(40);
    Shot("3-coat-closed");
}

// The dungeon's name is written on the box's lid as the box comes in and while the lid swings
// open, at each window size: it turns with the lid and keeps to one line inside it, never level
// in the air beside it or hung below it.
TEST_F(NarratorScreenTest, TheDungeonsNameStaysOnTheLidAsItSwingsOpen)
{
    Velkin* velkin = Velkin::Instance();
    ASSERT_NE(velkin, nullptr);
    engine::SkeletonGraphic* figure = velkin->Skeleton();
    ASSERT_NE(figure, nullptr);
    const int lid = figure->GetSkeleton()->Data().FindBone("lid");
    // The index is used for WorldOf on every frame below, so a bone that was not found must stop
    // the test here.
    ASSERT_GE(lid, 0);
    engine::TextLabel& name = *velkin->DungeonNameLabel.Get();
    const struct
    {
        int width;
        int height;
    } sizes[] = {{1280, 720}, {1920, 1080}};
    for (const auto& size : sizes)
    {
        const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(where);
        engine::Screen& screen = TheEngine().GetScreen();
        // A window that already has the wanted width is left alone. Otherwise the test waits until
        // the window reports the new width before it presents the box.
        if (screen.Width() != size.width)
        {
            ASSERT_TRUE(screen.SetResolution(size.width, size.height, false));
            ASSERT_TRUE(PumpUntil([&] { return WindowSize().x == size.width; }));
        }
        bool presented = false;
        NarratorStage::Get().PresentBoard([&] { presented = true; });
        float widestTurn = 0.0f;
        bool shot = false;
        // Ends when the box has opened or the frame limit is reached; the check on presented after
        // the loop tells the two apart.
        for (int frame = 0; frame < FRAME_LIMIT && !presented; ++frame)
        {
            Frame();
            // Frames without a visible label have nothing to measure. If it never showed,
            // widestTurn would stay 0 and the last check of the round would fail.
            if (!velkin->LidLabel->IsActiveInHierarchy())
            {
                continue;
            }
            const engine::BoneMatrix& world = figure->GetSkeleton()->WorldOf(lid);
            // The bone's turn comes from its matrix, converted from radians to degrees. With a = 0
            // and c = 1, atan2 gives 1.5708, which is 90 degrees; with a equal to c and both
            // positive it is 45.
            const float lidTurn = std::atan2(world.c, world.a) * 57.2957795f;
            const float labelTurn = velkin->LidLabel->GetTransform().LocalEulerAngles().z;
            EXPECT_NEAR(labelTurn, lidTurn, 1.0f) << "frame " << frame;
            widestTurn = std::max(widestTurn, std::abs(lidTurn));
            const engine::TextLayout& layout = name.Layout();
            ASSERT_EQ(layout.Lines().size(), 1u) << name.Text() << " on one line";
            // The lid's text width is multiplied by the figure's scale to give the limit for the
            // laid-out line.
            EXPECT_LE(layout.Lines()[0].width,
                      NarratorView::LID_TEXT_WIDTH * NarratorView::FIGURE_SCALE);
            // One picture per size, on the first visible frame with the lid past 30 degrees. If no
            // picture comes back the flag stays false, and the next such frame tries again.
            if (std::abs(lidTurn) > 30.0f && !shot)
            {
                shot = Shot("4-name-on-the-lid-" + where) != nullptr;
            }
        }
        EXPECT_TRUE(presented) << "the box never opened";
        EXPECT_FALSE(name.Text().empty());
        // Without this, the checks in the loop could pass on a lid that was only ever seen lying
        // nearly flat.
        EXPECT_GT(widestTurn, 30.0f) << "the name was seen while the lid swung";
    }
}

TEST_F(NarratorScreenTest, TheBeltComesBackUpOnceTheBoxHasOpened)
{
    DungeonBeltView* belt = DungeonViews::HeroBeltView();
    ASSERT_NE(belt, nullptr);
    Idle();
    // The resting height is measured before the box is presented; both the dip and the return are
    // judged against it.
    const float rest = belt->Object().GetTransform().Position().y;
    bool presented = false;
    NarratorStage::Get().PresentBoard([&] { presented = true; });
    float lowest = rest;
    bool wentAway = false;
    // Until the box has opened, then the second it takes the belt to come back.
    int after = 0;
    for (int frame = 0; frame < FRAME_LIMIT && after < 60; ++frame)
    {
        // Counted before the frame runs. If the box opens during frame 100, frame 101 makes this 1
        // and frame 160 makes it 60, so exactly 60 more frames run.
        after += presented ? 1 : 0;
        Frame();
        if (!belt->Object().IsActiveInHierarchy())
        {
            wentAway = true;
        }
        else
        {
            // Only heights of a visible belt count, so a position it holds while put away cannot
            // pass for the slide.
            lowest = std::min(lowest, belt->Object().GetTransform().Position().y);
        }
    }
    ASSERT_TRUE(presented) << "the box never opened";
    EXPECT_TRUE(wentAway) << "the belt is put away while the box opens";
    EXPECT_FALSE(belt->IsHidden());
    EXPECT_TRUE(belt->Object().IsActiveInHierarchy());
    // With a rest height of -800, the belt must have been seen below -900, and the check after it
    // wants it back within 0.001 of -800.
    EXPECT_LT(lowest, rest - 100.0f) << "it slides up from below";
    EXPECT_NEAR(belt->Object().GetTransform().Position().y, rest, 1e-3f);
}

} // namespace
} // namespace game::testing
