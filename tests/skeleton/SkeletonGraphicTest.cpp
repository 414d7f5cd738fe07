/*
 * Runs a SkeletonGraphic inside a real engine and checks what ends up in the draw list, as well as
 * routines that wait for an animation. SetUp puts one figure under a canvas, Step advances the
 * engine by one frame, and Quads turns that frame's vertices back into textures, positions and
 * colours. Changes to the skin, colour or animation are therefore looked at after a Step, since
 * the draw list still holds the previous frame until then. The last tests replace or remove what
 * is playing while something still listens to it.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/skeleton/TestSkeletons.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine
{
namespace
{

struct Quad
{
    std::string texture;
    Vec2 center;
    float width;
    Color color;
};

// A figure on a screen-space canvas of a headless engine, stepped by the test.
class SkeletonGraphicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _engine.GetScreen().SetSize(1920, 1080);
        SceneObject& canvasObject = _engine.Scenes().CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        SceneObject& figure = _engine.Scenes().CreateObject("figure", canvasObject);
        _graphic = &figure.AddComponent<SkeletonGraphic>();
        _graphic->SetSkeleton(testing::FigureAsset());
        // The library is used by the tests that set a skeleton by name; the figure itself already
        // has its asset from the line above.
        _library.Add("figure", testing::FigureAsset());
    }

    // The objects go while the engine is still whole. The figure's component goes with them, so
    // _graphic must not be used after this.
    void TearDown() override
    {
        SceneManager& scenes = _engine.Scenes();
        for (std::size_t i = 0; i < scenes.SceneCount(); ++i)
        {
            Scene& scene = scenes.GetSceneAt(i);
            while (scene.RootCount() > 0)
            {
                scenes.DestroyImmediate(scene.Root(0));
            }
        }
    }

    void Step(double seconds = 0.1) { _engine.Step(seconds); }

    // The quads of the frame, in drawing order.
    std::vector<Quad> Quads()
    {
        const DrawList& frame = _engine.GetRenderSystem().Frame();
        std::vector<Quad> quads;
        const auto vertices = frame.Vertices();
        for (const DrawBatch& batch : frame.Batches())
        {
            const Texture* texture = batch.texture.Get();
            // The draw list has four vertices for each quad, so the loop moves on by four. A batch
            // may hold several quads if they share a texture.
            for (std::uint32_t v = batch.firstVertex; v < batch.firstVertex + batch.vertexCount;
                 v += 4)
            {
                // Vertices 0 and 2 are opposite corners, so their middle is the centre of the quad
                // however it is turned.
                const Vec2 a = vertices[v].position;
                const Vec2 c = vertices[v + 2].position;
                quads.push_back({texture != nullptr ? texture->Name() : std::string(),
                                 {(a.x + c.x) * 0.5f, (a.y + c.y) * 0.5f},
                                 std::abs(vertices[v + 1].position.x - a.x) +
                                     std::abs(vertices[v + 1].position.y - a.y),
                                 vertices[v].color});
            }
        }
        return quads;
    }

    Engine _engine;
    SkeletonLibrary _library;
    SkeletonGraphic* _graphic = nullptr;
};

TEST_F(SkeletonGraphicTest, DrawsOneQuadPerShownSlotInSlotOrder)
{
    Step();
    const std::vector<Quad> quads = Quads();
    // Asserted before indexing, as a shorter list would be read past its end.
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].texture, "torso");
    EXPECT_EQ(quads[1].texture, "hand");
    EXPECT_EQ(quads[2].texture, "eye-open");
}

TEST_F(SkeletonGraphicTest, BonesCarryTheirAttachmentsAsTheyTurn)
{
    Step();
    std::vector<Quad> quads = Quads();
    ASSERT_EQ(quads.size(), 3u);
    // Canvas units per skeleton unit, from the 10-unit torso.
    const float unit = quads[0].width / 10.0f;
    // The hand hangs 20 along the arm plus 10 of its own, level with the body's bone.
    EXPECT_NEAR((quads[1].center.x - quads[0].center.x) / unit, 30.0f, 0.01f);
    EXPECT_NEAR((quads[1].center.y - quads[0].center.y) / unit, 0.0f, 0.01f);

    const Handle<TrackEntry> wave = _graphic->SetAnimation(0, "wave", false);
    ASSERT_TRUE(wave);
    // Goes straight to the clip's last pose, so the test need not step through the whole second.
    wave->JumpToEnd();
    Step();
    quads = Quads();
    // A quarter turn of the arm lifts the hand over the arm's root.
    EXPECT_NEAR((quads[1].center.x - quads[0].center.x) / unit, 20.0f, 0.01f);
    EXPECT_NEAR((quads[1].center.y - quads[0].center.y) / unit, 10.0f, 0.01f);
}

struct TintCase
{
    const char* name;
    Color graphic;
    Color skeleton;
    Color expectedHand;
    bool isDrawn;
};

class SkeletonGraphicTintTest : public SkeletonGraphicTest,
                                public ::testing::WithParamInterface<TintCase>
{
};

TEST_P(SkeletonGraphicTintTest, GraphicSkeletonAndSlotColoursMultiply)
{
    const TintCase& c = GetParam();
    _graphic->SetColor(c.graphic);
    _graphic->GetSkeleton()->SetColor(c.skeleton);
    Step();
    const std::vector<Quad> quads = Quads();
    if (!c.isDrawn)
    {
        // A figure with no alpha must leave out its quads entirely, not send clear ones, so
        // expectedHand has no meaning in that case.
        EXPECT_TRUE(quads.empty());
        return;
    }
    ASSERT_EQ(quads.size(), 3u);
    const Color hand = quads[1].color;
    EXPECT_NEAR(hand.r, c.expectedHand.r, 0.01f);
    EXPECT_NEAR(hand.g, c.expectedHand.g, 0.01f);
    EXPECT_NEAR(hand.b, c.expectedHand.b, 0.01f);
    EXPECT_NEAR(hand.a, c.expectedHand.a, 0.01f);
}

// The hand's slot is orange (ff8000).
INSTANTIATE_TEST_SUITE_P(
    Tints, SkeletonGraphicTintTest,
    ::testing::Values(
        TintCase{"White", Color::White(), Color::White(), {1.0f, 0.502f, 0.0f, 1.0f}, true},
        TintCase{"Silhouette", Color::Black(), Color::White(), {0.0f, 0.0f, 0.0f, 1.0f}, true},
        TintCase{"GreyHalfFaded",
                 {0.5f, 0.5f, 0.5f, 1.0f},
                 {1, 1, 1, 0.5f},
                 {0.5f, 0.251f, 0.0f, 0.5f},
                 true},
        TintCase{"Invisible", Color::White().WithAlpha(0.0f), Color::White(), {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkeletonGraphicTest, SlotColourHidesOneSlot)
{
    Skeleton& skeleton = *_graphic->GetSkeleton();
    skeleton.SetSlotColor(skeleton.FindSlot("eye"), Color::Clear());
    Step();
    // A slot with a clear colour is left out, so of the three quads the torso and the hand remain.
    EXPECT_EQ(Quads().size(), 2u);
}

TEST_F(SkeletonGraphicTest, SkinSwapChangesTheArtAndAnUnknownSkinKeepsIt)
{
    ASSERT_TRUE(_graphic->SetSkin("red"));
    Step();
    EXPECT_EQ(Quads()[0].texture, "torso-red");
    // Attachments the skin lacks come from the default skin.
    EXPECT_EQ(Quads()[1].texture, "hand");

    testing::ErrorCapture capture;
    EXPECT_FALSE(_graphic->SetSkin("blue"));
    EXPECT_TRUE(capture.Mentions("'blue'"));
    // Steps again so that the check reads a new frame; the old one would show the red torso
    // whatever the failed call had done.
    Step();
    EXPECT_EQ(Quads()[0].texture, "torso-red");
}

TEST_F(SkeletonGraphicTest, InitialSkinHoldsForEverySkeletonSet)
{
    // SetUp has already given the figure a skeleton, so the skin shows on the one that is set
    // next.
    _graphic->SetInitialSkin("red");
    _graphic->SetSkeleton(_library, "figure");
    Step();
    EXPECT_EQ(Quads()[0].texture, "torso-red");
}

TEST_F(SkeletonGraphicTest, UnknownSkeletonIsReportedAndTheFigureKeepsItsPose)
{
    _graphic->SetAnimation(0, "wave", false);
    // Moves the arm off its setup pose first; otherwise a skeleton that had been reset would have
    // the same bounds.
    Step(0.5);
    const Rect before = _graphic->PosedBounds();
    testing::ErrorCapture capture;
    EXPECT_FALSE(_graphic->SetSkeleton(_library, "ghost"));
    EXPECT_TRUE(capture.Mentions("'ghost'"));
    EXPECT_EQ(_graphic->SkeletonName(), "figure");
    EXPECT_EQ(_graphic->PosedBounds(), before);
    EXPECT_FLOAT_EQ(_graphic->AnimationDuration("wave"), 1.0f);
    // An unknown clip has a duration of 0 and is reported, so a caller that waits for that long
    // goes on at once.
    EXPECT_FLOAT_EQ(_graphic->AnimationDuration("dance"), 0.0f);
    EXPECT_TRUE(capture.Mentions("'dance'"));
}

// Records when the awaited entry let the routine go on.
Routine AwaitEntry(Handle<TrackEntry> entry, const Time& time, double& resumedAt)
{
    co_await WaitForTrackEntry(entry);
    resumedAt = time.RealTime();
}

struct AwaitCase
{
    const char* name;
    double engineTimeScale;
    float entryTimeScale;
    double expectedRealTime;
};

class SkeletonGraphicAwaitTest : public SkeletonGraphicTest,
                                 public ::testing::WithParamInterface<AwaitCase>
{
};

// Both scales slow or speed the clip, while the result is measured in real time: the expected
// value is 1 s divided by their product. In "SlowGame" a step of 0.1 moves the clip by 0.05, so it
// takes 20 steps, or 2 s.
TEST_P(SkeletonGraphicAwaitTest, RoutineResumesInTheFrameTheEntryCompletes)
{
    const AwaitCase& c = GetParam();
    _engine.GetTime().SetTimeScale(c.engineTimeScale);
    double resumedAt = -1.0;
    const Handle<TrackEntry> wave = _graphic->SetAnimation(0, "wave", false);
    wave->SetTimeScale(c.entryTimeScale);
    _graphic->StartRoutine(AwaitEntry(wave, _engine.GetTime(), resumedAt));
    // The negative start value marks a routine that has not resumed. The limit of 60 steps, or 6
    // s, ends the loop if it never does.
    for (int i = 0; i < 60 && resumedAt < 0.0; ++i)
    {
        Step(0.1);
        if (resumedAt < 0.0)
        {
            // If the entry is complete after a step while the routine still waits, the routine has
            // come a frame too late.
            EXPECT_FALSE(wave->IsComplete()) << "completed without resuming the routine";
        }
    }
    // Half a step of tolerance, so resuming one frame early or late fails.
    EXPECT_NEAR(resumedAt, c.expectedRealTime, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Scales, SkeletonGraphicAwaitTest,
                         ::testing::Values(AwaitCase{"Normal", 1.0, 1.0f, 1.0},
                                           AwaitCase{"FastEntry", 1.0, 2.0f, 0.5},
                                           AwaitCase{"SlowGame", 0.5, 1.0f, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkeletonGraphicTest, RoutineAwaitingAReplacedEntryGoesOn)
{
    double resumedAt = -1.0;
    const Handle<TrackEntry> wave = _graphic->SetAnimation(0, "wave", false);
    _graphic->StartRoutine(AwaitEntry(wave, _engine.GetTime(), resumedAt));
    Step(0.1);
    _graphic->SetAnimation(0, "rest", true);
    Step(0.1);
    // The second step ends at 0.2, long before "wave" would have completed at 1.0. A wait that
    // listened for completion alone would hang here, as a replaced entry does not complete.
    EXPECT_NEAR(resumedAt, 0.2, 0.01);
}

TEST_F(SkeletonGraphicTest, ListenerMayTearTheFigureDownFromACallback)
{
    // The listener removes the skeleton while the animation state is still raising the event, so
    // the graphic has to cope with losing both in the middle of its own update.
    _graphic->GetAnimationState()->Completed().Subscribe([this](TrackEntry&)
                                                         { _graphic->ClearSkeleton(); });
    _graphic->SetAnimation(0, "rest", false);
    // "rest" completes after about five steps; the remaining ones show that a figure without a
    // skeleton can still be updated and drawn.
    for (int i = 0; i < 10; ++i)
    {
        Step(0.1);
    }
    EXPECT_FALSE(_graphic->HasSkeleton());
    EXPECT_TRUE(Quads().empty());
}

} // namespace
} // namespace engine
