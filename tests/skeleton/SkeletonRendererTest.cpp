/*
 * Checks a skeleton renderer through the scene objects it makes: the fixture puts one figure in a
 * fresh engine, and each test changes the renderer or its skeleton, steps a frame and then looks
 * at the figure's children. Children are found by slot name, and their sprite, colour and
 * transform stand for what would be drawn. The step matters, as the expectations describe the
 * state after a frame.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/skeleton/TestSkeletons.h"

#include <gtest/gtest.h>
#include <string>

namespace engine
{
namespace
{

class SkeletonRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _object = &_engine.Scenes().CreateObject("figure");
        _object->GetTransform().SetPosition({100.0f, 50.0f, 0.0f});
        _renderer = &_object->AddComponent<SkeletonRenderer>();
        _renderer->SetSkeleton(testing::FigureAsset());
    }

    void TearDown() override
    {
        // The raw pointers taken in SetUp dangle once this loop has run. Destroying a root shrinks
        // the list, so index 0 is read again until the scene is empty.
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

    // The part drawing the slot's attachment; none when the slot shows nothing.
    const SpriteRenderer* Part(const std::string& slot) const
    {
        SceneObject* part = _object->FindChild(slot);
        if (part == nullptr)
        {
            return nullptr;
        }
        const SpriteRenderer* renderer = part->GetComponent<SpriteRenderer>();
        // A child without a sprite counts as nothing shown, just like a missing child.
        return renderer != nullptr && renderer->GetSprite() != nullptr ? renderer : nullptr;
    }

    Engine _engine;
    SceneObject* _object = nullptr;
    SkeletonRenderer* _renderer = nullptr;
};

TEST_F(SkeletonRendererTest, EachShownSlotIsASpriteThatFollowsItsBone)
{
    _engine.Step(0.1);
    ASSERT_NE(Part("torso"), nullptr);
    ASSERT_NE(Part("hand"), nullptr);
    EXPECT_EQ(Part("eye")->GetSprite()->Name(), "eye-open");
    // The hand: 20 along the arm and 10 of its own, at the body bone's height of 10.
    Vec3 hand = Part("hand")->GetTransform().Position();
    EXPECT_NEAR(hand.x, 130.0f, 0.01f);
    EXPECT_NEAR(hand.y, 60.0f, 0.01f);

    _renderer->SetAnimation(0, "wave", false)->JumpToEnd();
    _engine.Step(0.1);
    hand = Part("hand")->GetTransform().Position();
    // With the arm turned 90 degrees, the hand's own 10 points up instead of right: x = 100 + 20,
    // y = 50 + 10 + 10.
    EXPECT_NEAR(hand.x, 120.0f, 0.01f);
    EXPECT_NEAR(hand.y, 70.0f, 0.01f);
    EXPECT_NEAR(Part("hand")->GetTransform().LocalEulerAngles().z, 90.0f, 0.01f);
}

TEST_F(SkeletonRendererTest, TintAndSlotColourReachThePartsAndClearSlotsDrawNothing)
{
    _renderer->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    Skeleton& skeleton = *_renderer->Figure().GetSkeleton();
    skeleton.SetSlotColor(skeleton.FindSlot("eye"), Color::Clear());
    _engine.Step(0.1);
    EXPECT_EQ(Part("eye"), nullptr);
    const Color hand = Part("hand")->GetColor();
    EXPECT_NEAR(hand.r, 0.5f, 0.01f);
    // The slot's ff8000 has green 128 of 255, and the tint halves it to about 0.25; red is full,
    // so it ends at 0.5.
    EXPECT_NEAR(hand.g, 0.5f * 128.0f / 255.0f, 0.01f);
}

TEST_F(SkeletonRendererTest, ClearingTheSkeletonTakesItsPartsAway)
{
    SceneObject& other = _engine.Scenes().CreateObject("other", *_object);
    _engine.Step(0.1);
    const std::size_t withParts = _object->ChildCount();
    // Three slot parts and the unrelated child, which must survive the clearing below.
    EXPECT_EQ(withParts, 4u);
    _renderer->ClearSkeleton();
    _engine.Step(0.1);
    EXPECT_EQ(_object->ChildCount(), 1u);
    EXPECT_EQ(&_object->Child(0), &other);
}

TEST_F(SkeletonRendererTest, UnknownSkeletonKeepsTheFigure)
{
    SkeletonLibrary library;
    // Must exist before the call, since it only collects errors logged during its lifetime.
    testing::ErrorCapture capture;
    EXPECT_FALSE(_renderer->SetSkeleton(library, "ghost"));
    EXPECT_TRUE(capture.Mentions("'ghost'"));
    _engine.Step(0.1);
    EXPECT_NE(Part("torso"), nullptr);
}

} // namespace
} // namespace engine
