/*
 * Feeds mouse and touch calls straight into a Pointer, without an engine, and checks the state it
 * keeps for each frame. BeginFrame marks the border between frames: it moves touches on to their
 * next phase, clears the movement and the list of inputs, and lets go of touches that have ended.
 * Calls made after it belong to the new frame, so each test sets its frames by where it places
 * that call.
 */
#include "engine/ui/Pointer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::Pointer;
using engine::PointerAction;
using engine::TouchPhase;

struct PhaseCase
{
    std::string name;
    // What happens to finger 1 in each frame.
    std::vector<std::vector<PointerAction>> frames;
    // Its phase at the end of each frame; Stationary stands for "gone" after the last.
    std::vector<TouchPhase> phases;
};

// Adds nothing to the gtest base; it ties the test below to the PhaseCase values.
class TouchPhaseTest : public testing::TestWithParam<PhaseCase>
{
};

TEST_P(TouchPhaseTest, TouchesGoThroughTheirPhasesFrameByFrame)
{
    const PhaseCase& c = GetParam();
    Pointer pointer;
    float x = 0;
    std::vector<TouchPhase> seen;
    for (const auto& frame : c.frames)
    {
        pointer.BeginFrame();
        for (PointerAction action : frame)
        {
            // Every action gets a new place 10 further on, so a Move really changes the position.
            x += 10;
            switch (action)
            {
            case PointerAction::Down:
                pointer.BeginTouch(1, {x, 0});
                break;
            case PointerAction::Move:
                pointer.MoveTouch(1, {x, 0});
                break;
            case PointerAction::Up:
                pointer.EndTouch(1, {x, 0});
                break;
            case PointerAction::Cancel:
                pointer.CancelTouch(1);
                break;
            }
        }
        const engine::Touch* touch = pointer.FindTouch(1);
        // A finger can still be found in the frame in which it ends or is cancelled. It is gone
        // only after the BeginFrame that follows the last frame.
        ASSERT_NE(touch, nullptr) << "frame " << seen.size();
        seen.push_back(touch->phase);
    }
    EXPECT_EQ(seen, c.phases);
    pointer.BeginFrame();
    EXPECT_EQ(pointer.FindTouch(1), nullptr);
}

// In the tap, the up arrives in the first frame, but the phase there stays Began and Ended is put
// off to the empty second frame. The lambda at the end names each test after its case, and gtest
// accepts only letters, digits and underscores there, so the names have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Phases, TouchPhaseTest,
    testing::Values(PhaseCase{"HeldStill",
                              {{PointerAction::Down}, {}, {PointerAction::Up}},
                              {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Ended}},
                    PhaseCase{"Dragged",
                              {{PointerAction::Down, PointerAction::Move},
                               {PointerAction::Move},
                               {},
                               {PointerAction::Move, PointerAction::Up}},
                              {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                               TouchPhase::Ended}},
                    // A tap inside one frame still shows as begun, then as ended.
                    PhaseCase{"TappedWithinAFrame",
                              {{PointerAction::Down, PointerAction::Up}, {}},
                              {TouchPhase::Began, TouchPhase::Ended}},
                    PhaseCase{"Cancelled",
                              {{PointerAction::Down}, {PointerAction::Move, PointerAction::Cancel}},
                              {TouchPhase::Began, TouchPhase::Canceled}}),
    [](const testing::TestParamInfo<PhaseCase>& info) { return info.param.name; });

TEST(PointerTest, ATouchMovesByTheSumOfItsMovesInAFrame)
{
    Pointer pointer;
    pointer.BeginTouch(3, {100, 100});
    // Puts the touch's beginning into an earlier frame, so that only the two moves count in this
    // one.
    pointer.BeginFrame();
    pointer.MoveTouch(3, {110, 100});
    pointer.MoveTouch(3, {130, 90});
    // In x 10 + 20 = 30 and in y 0 - 10 = -10: the change is taken over the whole frame, not from
    // the last move.
    EXPECT_EQ(pointer.FindTouch(3)->deltaPosition, (engine::Vec2{30, -10}));
    pointer.BeginFrame();
    EXPECT_EQ(pointer.FindTouch(3)->deltaPosition, (engine::Vec2{0, 0}));
    // Moves of a finger that is not down, and a second down of one that is, change nothing.
    pointer.MoveTouch(4, {0, 0});
    pointer.BeginTouch(3, {0, 0});
    EXPECT_EQ(pointer.Touches().size(), 1u);
    // The ignored calls must not leave an input behind either, or a reader of the list would see a
    // second down.
    EXPECT_TRUE(pointer.Inputs().empty());
}

TEST(PointerTest, InputsKeepTheirOrderAcrossMouseAndFingers)
{
    Pointer pointer;
    EXPECT_FALSE(pointer.HasMouse());
    pointer.MoveMouse({5, 5});
    pointer.PressMouse();
    pointer.BeginTouch(2, {50, 50});
    pointer.ReleaseMouse();
    // The button is already up, so this second release adds no input: the list below has a single
    // Up.
    pointer.ReleaseMouse();
    std::vector<std::pair<int, PointerAction>> inputs;
    for (const engine::PointerInput& input : pointer.Inputs())
    {
        inputs.emplace_back(input.pointerId, input.action);
    }
    EXPECT_EQ(inputs,
              (std::vector<std::pair<int, PointerAction>>{{Pointer::MOUSE_ID, PointerAction::Move},
                                                          {Pointer::MOUSE_ID, PointerAction::Down},
                                                          {2, PointerAction::Down},
                                                          {Pointer::MOUSE_ID, PointerAction::Up}}));
    // Pressed and released can both be true in one frame while held is false. Someone who looks
    // only at held would miss this click.
    EXPECT_TRUE(pointer.WasMousePressedThisFrame());
    EXPECT_TRUE(pointer.WasMouseReleasedThisFrame());
    EXPECT_FALSE(pointer.IsMouseHeld());
    pointer.BeginFrame();
    EXPECT_FALSE(pointer.WasMousePressedThisFrame());
    // The press lasted for its frame only, but a mouse that has once been seen stays known.
    EXPECT_TRUE(pointer.HasMouse());
}

} // namespace
