/*
 * Checks the rig files that ship with the game against what the views ask of them, and the code
 * that loads, installs and paints them. The list from FigureRigs::Uses drives the data tests, so a
 * rig added there is checked for its clips, skins, slots and events without a new test. The tests
 * that only need data call FigureRigs::Load with the skeletons folder, while the scene tests call
 * Install first and then attach figures to objects of a real engine. The painter tests feed small
 * JSON parts to RigPainter and read single pixels back from the atlas.
 */
#include "ui/rigs/FigureRigs.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "tests/skeleton/TestSkeletons.h"
#include "ui/rigs/RigPainter.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace game
{
namespace
{

// Load takes the skeletons folder itself, whereas Install, further down, is given the assets
// folder above it.
const std::string SKELETONS = std::string(NINECELL_SOURCE_ASSETS) + "/skeletons";

class FigureRigsTest : public ::testing::TestWithParam<RigUse>
{
};

TEST_P(FigureRigsTest, LoadsCleanlyWithEveryClipSkinAndSlotTheViewsAskFor)
{
    const RigUse& use = GetParam();
    engine::testing::ErrorCapture capture;
    const auto asset = FigureRigs::Load(SKELETONS, use.name);
    // Load returns an empty asset on failure, so the first captured error is shown as the reason.
    // The check for an empty list is needed because front() on an empty vector is undefined.
    ASSERT_TRUE(asset) << (capture.Errors().empty() ? "no file" : capture.Errors().front());
    // An asset may load and still report errors. The front() here is evaluated only when the
    // expectation fails, which means that the list has something in it.
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
    const engine::SkeletonData& data = *asset->data;
    EXPECT_EQ(data.Name(), use.name);
    // Missing lists the sprites that the skeleton names but the atlas lacks; one of them would
    // leave a hole in the figure.
    EXPECT_TRUE(asset->atlas->Missing(data).empty());
    for (const std::string& clip : use.animations)
    {
        const engine::AnimationData* animation = data.FindAnimation(clip);
        // ASSERT and not EXPECT, because the next line follows the pointer.
        ASSERT_NE(animation, nullptr) << clip;
        EXPECT_GT(animation->duration, 0.0f) << clip;
    }
    for (const std::string& skin : use.skins)
    {
        EXPECT_NE(data.FindSkin(skin), nullptr) << skin;
    }
    for (const std::string& slot : use.slots)
    {
        // Slots are found by index, and a negative index means that there is none of that name.
        EXPECT_GE(data.FindSlot(slot), 0) << slot;
    }
    // Each event a view listens for is fired by some clip of the rig.
    for (const std::string& event : use.events)
    {
        const int index = data.FindEvent(event);
        ASSERT_GE(index, 0) << event;
        bool isFired = false;
        for (const auto& animation : data.Animations())
        {
            for (const auto& key : animation.events)
            {
                // Keys refer to their event by its index in the skeleton, so the name is looked up
                // once and the numbers are compared.
                isFired = isFired || key.event == index;
            }
        }
        EXPECT_TRUE(isFired) << event;
    }
}

// A clip that keys nothing, or keys only what it leaves unchanged, would play as a frozen
// figure: each clip must move something within its length.
TEST_P(FigureRigsTest, EveryClipMovesTheFigure)
{
    const RigUse& use = GetParam();
    const auto asset = FigureRigs::Load(SKELETONS, use.name);
    ASSERT_TRUE(asset);
    for (const std::string& clip : use.animations)
    {
        SCOPED_TRACE(clip);
        engine::Skeleton skeleton(asset->data);
        engine::AnimationState state(asset->data);
        const float duration = asset->data->FindAnimation(clip)->duration;
        state.SetAnimation(0, clip, false);
        bool moved = false;
        std::vector<const engine::RegionAttachment*> shown;
        for (int step = 0; step <= 8 && !moved; ++step)
        {
            // The first step adds no time and shows the opening frame. The eight after it reach
            // the end, so a clip of 2 s is looked at every 0.25 s.
            state.Update(step == 0 ? 0.0f : duration / 8.0f);
            state.Apply(skeleton);
            std::vector<const engine::RegionAttachment*> now;
            for (std::size_t s = 0; s < skeleton.SlotCount(); ++s)
            {
                // Attachments are compared by address, so a slot that switches to another picture
                // counts as movement even when no bone turns.
                now.push_back(skeleton.SlotAttachment(static_cast<int>(s)));
                const engine::Color c = skeleton.SlotColor(static_cast<int>(s));
                moved = moved || c.r < 0.99f || c.g < 0.99f || c.b < 0.99f;
            }
            // At step 0 there is no earlier frame to compare with: shown is still empty and would
            // differ from any figure that has slots.
            moved = moved || (step > 0 && now != shown);
            shown = now;
            const auto bones = skeleton.Bones();
            const auto setup = asset->data->Bones();
            for (std::size_t b = 0; b < bones.size(); ++b)
            {
                // The margins keep rounding from passing as movement: half a degree or half a unit
                // for rotation and position, but 0.005 for scale, where 1 is full size.
                moved = moved || std::fabs(bones[b].rotation - setup[b].rotation) > 0.5f ||
                        std::fabs(bones[b].x - setup[b].x) > 0.5f ||
                        std::fabs(bones[b].y - setup[b].y) > 0.5f ||
                        std::fabs(bones[b].scaleX - setup[b].scaleX) > 0.005f ||
                        std::fabs(bones[b].scaleY - setup[b].scaleY) > 0.005f;
            }
        }
        EXPECT_TRUE(moved);
    }
}

INSTANTIATE_TEST_SUITE_P(Rigs, FigureRigsTest,
                         ::testing::ValuesIn(FigureRigs::Uses().begin(), FigureRigs::Uses().end()),
                         [](const auto& info)
                         {
                             std::string name;
                             for (const char c : info.param.name)
                             {
                                 // GoogleTest accepts only letters, digits and underscores in
                                 // these names, so "royalguard-prefab" becomes
                                 // "royalguard_prefab". Two rigs that differ only in such a
                                 // character would end up with the same name, which it rejects.
                                 // The cast matters because isalnum is undefined for negative char
                                 // values.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// Looks from the files to the list; the load test above looks the other way, from the list to the
// files. The stem drops folder and extension, so a rig's file name must equal its name in the
// list.
TEST(FigureRigsFilesTest, EveryRigFileIsOneTheGameShows)
{
    std::set<std::string> used;
    for (const RigUse& use : FigureRigs::Uses())
    {
        EXPECT_TRUE(used.insert(use.name).second) << use.name << " is listed twice";
    }
    for (const auto& file : std::filesystem::directory_iterator(SKELETONS))
    {
        EXPECT_TRUE(used.count(file.path().stem().string()) == 1) << file.path();
    }
}

// The narrator's face plays on its own track over every body clip; a face clip that keyed a
// body bone or slot would fight the body, and the reverse would freeze the face.
TEST(FigureRigsFilesTest, NarratorFaceAndBodyClipsKeyDisjointParts)
{
    const auto asset = FigureRigs::Load(SKELETONS, FigureRigs::NARRATOR);
    ASSERT_TRUE(asset);
    const engine::SkeletonData& data = *asset->data;
    // Collects the bones and slots for which the given clips have a timeline, whatever the keys in
    // it say.
    auto keyed = [&](const std::vector<std::string>& clips)
    {
        std::set<std::string> parts;
        for (const std::string& clip : clips)
        {
            const engine::AnimationData* animation = data.FindAnimation(clip);
            for (const auto& timeline : animation->bones)
            {
                // The prefix keeps a bone and a slot of the same name apart, as both kinds share
                // one set.
                parts.insert("bone " + data.Bones()[static_cast<std::size_t>(timeline.bone)].name);
            }
            for (const auto& timeline : animation->slots)
            {
                parts.insert("slot " + data.Slots()[static_cast<std::size_t>(timeline.slot)].name);
            }
        }
        return parts;
    };
    const std::set<std::string> body = keyed(FigureAnimations::NarratorBody());
    for (const std::string& part : keyed(FigureAnimations::NarratorFace()))
    {
        EXPECT_EQ(body.count(part), 0u) << part;
    }
    // The box sequence hides the lid label by its slot colour, which no clip may key.
    for (const auto& animation : data.Animations())
    {
        for (const auto& timeline : animation.slots)
        {
            if (data.Slots()[static_cast<std::size_t>(timeline.slot)].name ==
                FigureRigs::NARRATOR_LID_SLOT)
            {
                EXPECT_TRUE(timeline.color.empty()) << animation.name;
            }
        }
    }
}

class FigureRigsSceneTest : public ::testing::Test
{
protected:
    // Install has to come before the first AttachFigure, which is given a rig's name but no
    // folder.
    void SetUp() override { FigureRigs::Install(NINECELL_SOURCE_ASSETS); }
    // Empties the scenes while the engine still exists, as _engine is destroyed only after
    // TearDown.
    void TearDown() override
    {
        engine::SceneManager& scenes = _engine.Scenes();
        for (std::size_t i = 0; i < scenes.SceneCount(); ++i)
        {
            engine::Scene& scene = scenes.GetSceneAt(i);
            // Takes the first root again and again because each destruction shortens the list; an
            // index counting upwards would skip objects.
            while (scene.RootCount() > 0)
            {
                scenes.DestroyImmediate(scene.Root(0));
            }
        }
    }

    engine::Engine _engine;
};

TEST_F(FigureRigsSceneTest, FigureTakesItsInitialSkinAndSharesTheLoadedRig)
{
    engine::SceneObject& first = _engine.Scenes().CreateObject("first");
    engine::SceneObject& second = _engine.Scenes().CreateObject("second");
    engine::SkeletonGraphic& elite = FigureRigs::AttachFigure(first, "royalguard-prefab", "guard2");
    engine::SkeletonGraphic& plain =
        FigureRigs::AttachFigure(second, "royalguard-prefab", "guard1");
    ASSERT_TRUE(elite.HasSkeleton());
    EXPECT_EQ(elite.GetSkeleton()->GetSkin().Name(), "guard2");
    EXPECT_EQ(plain.GetSkeleton()->GetSkin().Name(), "guard1");
    // The addresses are compared, not the contents: both figures must point to one loaded rig,
    // while the skin belongs to each figure's own skeleton.
    EXPECT_EQ(&elite.GetSkeleton()->Data(), &plain.GetSkeleton()->Data());
    const int torso = elite.GetSkeleton()->FindSlot("torso");
    // The skins must differ in art and not just in name, so the same slot has to show another
    // sprite.
    EXPECT_NE(elite.GetSkeleton()->SlotAttachment(torso)->sprite,
              plain.GetSkeleton()->SlotAttachment(torso)->sprite);
}

TEST_F(FigureRigsSceneTest, UnknownRigIsReportedByNameAndLeavesAnEmptyFigure)
{
    engine::testing::ErrorCapture capture;
    engine::SceneObject& object = _engine.Scenes().CreateObject("figure");
    engine::SkeletonGraphic& graphic = FigureRigs::AttachFigure(object, "unicorn-prefab");
    // AttachFigure returns a reference, so even a failed call yields a component; callers tell the
    // failure from HasSkeleton.
    EXPECT_FALSE(graphic.HasSkeleton());
    EXPECT_TRUE(capture.Mentions("'unicorn-prefab'"));
}

TEST(FigureRigsLoadTest, BrokenRigFileIsReportedNotThrown)
{
    const auto folder = std::filesystem::temp_directory_path() / "ninecell-broken-rigs";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it. The JSON itself is well formed; the fault is a shape that the painter
    // does not know.
    std::ofstream(folder / "cracked.json")
        << R"({"bones": [{"name": "root"}], "parts": [{"name": "p", "shape": "star"}]})";
    engine::testing::ErrorCapture capture;
    EXPECT_FALSE(FigureRigs::Load(folder.string(), "cracked"));
    EXPECT_TRUE(capture.Mentions("'cracked'"));
    // The message has to name both the rig and the offending value, so that the file can be mended
    // without a debugger.
    EXPECT_TRUE(capture.Mentions("'star'"));
    std::filesystem::remove_all(folder);
}

struct PaintCase
{
    const char* name;
    const char* json;
    // Where to look, as fractions of the part's box from its bottom-left, and what to find.
    float u;
    float v;
    float expectedAlpha;
    engine::Color expectedColor;
};

class RigPainterTest : public ::testing::TestWithParam<PaintCase>
{
};

TEST_P(RigPainterTest, PaintsFillOutlineAndClearOutside)
{
    const PaintCase& c = GetParam();
    const auto parts = RigPainter::ReadParts(c.json, "test");
    const auto atlas = RigPainter::Paint(parts, "test");
    const engine::Sprite* sprite = atlas->Find("p");
    ASSERT_NE(sprite, nullptr);
    const engine::PixelRect region = sprite->Region();
    // Scaling by width - 1 keeps u = 1 on the last column instead of one past it. In a region 40
    // wide, u = 0.5 gives 19.5, which is cut to column 19.
    const int x = region.x + static_cast<int>(c.u * static_cast<float>(region.width - 1));
    // Texture rows count downwards while v counts upwards, hence the 1 - v. In a region 20 high, v
    // = 0.98 gives 0.38, which is row 0, the top one.
    const int y = region.y + static_cast<int>((1.0f - c.v) * static_cast<float>(region.height - 1));
    const engine::Color found = sprite->GetTexture()->PixelAt(x, y);
    EXPECT_NEAR(found.a, c.expectedAlpha, 0.02f);
    // The colour of a fully clear pixel cannot be seen, so it is not compared and those cases
    // leave it empty.
    if (c.expectedAlpha > 0.0f)
    {
        EXPECT_NEAR(found.r, c.expectedColor.r, 0.02f);
        EXPECT_NEAR(found.g, c.expectedColor.g, 0.02f);
        EXPECT_NEAR(found.b, c.expectedColor.b, 0.02f);
    }
}

constexpr const char* ELLIPSE =
    R"({"parts": [{"name": "p", "shape": "ellipse", "width": 40, "height": 20, "fill": "ff0000", "outline": "0000ff", "line": 3}]})";
// The points count upwards from the bottom-left, so the tip is at the top. The case at (0.5, 0.3)
// looks at about (20, 12), inside; the one at (0.05, 0.95) looks at about (2, 38), where the
// triangle is only two units wide around x = 20.
constexpr const char* TRIANGLE =
    R"({"parts": [{"name": "p", "shape": "polygon", "width": 40, "height": 40, "points": [[0, 0], [40, 0], [20, 40]], "fill": "00ff00"}]})";
constexpr const char* SHADED =
    R"({"parts": [{"name": "p", "shape": "rect", "width": 20, "height": 40, "fill": "ffffff", "shade": 1.0}]})";

INSTANTIATE_TEST_SUITE_P(
    Shapes, RigPainterTest,
    ::testing::Values(
        PaintCase{"EllipseCentreIsFill", ELLIPSE, 0.5f, 0.5f, 1.0f, {1, 0, 0, 1}},
        PaintCase{"EllipseEdgeIsOutline", ELLIPSE, 0.5f, 0.98f, 1.0f, {0, 0, 1, 1}},
        PaintCase{"EllipseCornerIsClear", ELLIPSE, 0.0f, 0.0f, 0.0f, {}},
        PaintCase{"TriangleInside", TRIANGLE, 0.5f, 0.3f, 1.0f, {0, 1, 0, 1}},
        PaintCase{"TriangleTopCornerClear", TRIANGLE, 0.05f, 0.95f, 0.0f, {}},
        PaintCase{
            "ShadeDarkensTowardsTheBottom", SHADED, 0.5f, 0.25f, 1.0f, {0.26f, 0.26f, 0.26f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Overlapping regions would make one part show pixels of another, so each pair is compared once.
TEST(RigPainterAtlasTest, PartsDoNotOverlapInTheAtlas)
{
    const auto asset = FigureRigs::Load(SKELETONS, "dragon-prefab");
    ASSERT_TRUE(asset);
    std::vector<engine::PixelRect> regions;
    for (const std::string& name : asset->data->SpriteNames())
    {
        regions.push_back(asset->atlas->Find(name)->Region());
    }
    for (std::size_t i = 0; i < regions.size(); ++i)
    {
        for (std::size_t j = i + 1; j < regions.size(); ++j)
        {
            const auto& a = regions[i];
            const auto& b = regions[j];
            // One gap on either axis is enough. Regions may touch: one at x = 0 with width 10 and
            // another at x = 10 share no pixel column, which is why the comparison allows
            // equality.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x ||
                               a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

} // namespace
} // namespace game
