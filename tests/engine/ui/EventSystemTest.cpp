/*
 * Drives simulated mouse and touch input through the event system and checks which object is hit
 * and which events it hears, in what order. The first tests ask the raycaster directly through
 * HitAt. The later ones press, move and release pointers, and the recorders on the boxes write
 * into one shared list, so the order between objects can be compared as well. Enter and exit
 * events land in that list too, and the expected sequences contain them unless a test filters them
 * out or uses a handler that does not record them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectMask.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/PlatformTestHelpers.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using engine::Vec2;
using Heard = std::vector<std::string>;

class EventSystemTest : public uitest::UiScene
{
protected:
    // Gives the object of the front hit, or null when the raycaster finds nothing, so that misses
    // can be compared like hits.
    engine::SceneObject* HitAt(Vec2 point)
    {
        const auto hit = engine.GetEventSystem().GetRaycaster().Raycast(point);
        return hit ? hit->object : nullptr;
    }

    // A box that writes down what it hears into heard.
    engine::SceneObject& Listening(const std::string& name, engine::Rect pixels,
                                   engine::SceneObject* parent = nullptr)
    {
        auto& box = Box(name, pixels, parent);
        // Each recorder gets the same list, which puts the events of several boxes into one
        // sequence.
        box.AddComponent<uitest::EventRecorder>(heard);
        return box;
    }

    Heard heard;
};

TEST_F(EventSystemTest, TheFrontMostTargetIsHitAndNonTargetsAreSkipped)
{
    auto& back = Box("back", {0, 0, 200, 200});
    auto& front = Box("front", {50, 50, 100, 100});
    EXPECT_EQ(HitAt({100, 100}), &front);
    EXPECT_EQ(HitAt({10, 10}), &back);
    EXPECT_EQ(HitAt({500, 500}), nullptr);

    std::vector<engine::RaycastResult> all;
    engine.GetEventSystem().GetRaycaster().RaycastAll({100, 100}, all);
    ASSERT_EQ(all.size(), 2u);
    // Results come front to back, so the box behind is the second one.
    EXPECT_EQ(all[1].object, &back);

    front.GetComponent<engine::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(HitAt({100, 100}), &back);
    // Invisible but a target: a clear shade still catches the pointer.
    front.GetComponent<engine::Image>()->SetRaycastTarget(true);
    front.GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
    EXPECT_EQ(HitAt({100, 100}), &front);
}

TEST_F(EventSystemTest, ACanvasGroupThatDoesNotBlockLetsHitsThrough)
{
    auto& back = Box("back", {0, 0, 300, 300});
    auto& panel = Box("panel", {0, 0, 200, 200});
    // The card has no group of its own: whether it takes hits is decided by the group on its
    // parent.
    auto& card = Box("card", {0, 0, 50, 50}, &panel);
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    EXPECT_EQ(HitAt({25, 25}), &card);
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({25, 25}), &back);
    // A disabled group has no say, even though its flag is still set to let hits through, so the
    // card is hit again.
    group.SetEnabled(false);
    EXPECT_EQ(HitAt({25, 25}), &card);
}

TEST_F(EventSystemTest, PartsCutOffByAMaskTakeNoHits)
{
    auto& back = Box("back", {0, 0, 1000, 1000});
    auto& window = Box("window", {100, 100, 100, 100});
    window.AddComponent<engine::RectMask>();
    // The window's own image is taken out of the test, so that hits inside the mask can only come
    // from the content.
    window.GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto& content = Box("content", {0, 0, 400, 400}, &window);
    EXPECT_EQ(HitAt({150, 150}), &content);
    // The window ends at 200 both ways. The content reaches past this point, but the mask cuts it
    // off here and the hit goes to the box behind.
    EXPECT_EQ(HitAt({250, 250}), &back);
}

TEST_F(EventSystemTest, TheTopCanvasIsHitBeforeTheOneBelowAndBeforeTheWorld)
{
    auto texture = engine::Texture::Solid(100, 100, engine::Color::White());
    auto sprite = engine::Sprite::FromTexture(*texture);
    auto& cameraObject = engine.Scenes().CreateObject("camera");
    cameraObject.GetTransform().SetPosition({0, 0, -1000});
    // An orthographic size is half the visible height, so 540 shows 1080 units on 1080 pixels, one
    // pixel a unit. The 100-unit tile then covers x 910 to 1010 on screen.
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(540);
    auto& tile = engine.Scenes().CreateObject("tile");
    auto& renderer = tile.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite.get());
    renderer.SetRaycastTarget(true);
    EXPECT_EQ(HitAt({960, 540}), &tile);

    auto& lower = Box("lower", {900, 500, 100, 100});
    EXPECT_EQ(HitAt({960, 540}), &lower);
    auto& topObject = engine.Scenes().CreateObject("top canvas");
    auto& top = topObject.AddComponent<engine::Canvas>();
    Step();
    auto& upper = Box("upper", {900, 500, 100, 100}, &topObject);
    // The sorting order decides between canvases, not the order of creation: at 1 the first canvas
    // stays in front of the newer one, until that one is raised to 2.
    canvas->SetSortingOrder(1);
    EXPECT_EQ(HitAt({960, 540}), &lower);
    top.SetSortingOrder(2);
    EXPECT_EQ(HitAt({960, 540}), &upper);

    // Off the interface, the world answers through the camera; not a target, nothing does.
    EXPECT_EQ(HitAt({1000 + 5, 540}), &tile);
    renderer.SetRaycastTarget(false);
    EXPECT_EQ(HitAt({1005, 540}), nullptr);
}

TEST_F(EventSystemTest, AClickIsADownAndAnUpOnTheSameObject)
{
    struct Case
    {
        std::string name;
        Vec2 down;
        Vec2 up;
        Heard expected;
    };
    const Case cases[] = {
        {"same object", {50, 50}, {60, 60}, {"down a", "up a", "click a"}},
        {"released elsewhere", {50, 50}, {350, 50}, {"down a", "up a"}},
        {"pressed elsewhere", {350, 50}, {50, 50}, {"down b", "up b"}},
        {"a child passes it up", {15, 15}, {15, 15}, {"down a", "up a", "click a"}},
    };
    // No drags here: the pointer jumps between the boxes.
    engine.GetEventSystem().SetDragThreshold(10000);
    auto& a = Listening("a", {0, 0, 100, 100});
    // The picture takes the hit at 15, 15 but has no recorder, so down, up and click all go to its
    // parent.
    Box("picture on a", {10, 10, 20, 20}, &a);
    Listening("b", {300, 0, 100, 100});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Press(c.down);
        MouseTo(c.up);
        Release();
        // Enter and exit depend on the path between the two points and are covered by a test of
        // their own, so they are dropped here.
        std::erase_if(heard, [](const std::string& event)
                      { return event.starts_with("enter") || event.starts_with("exit"); });
        EXPECT_EQ(heard, c.expected);
        // Leaves the boxes before the list is cleared, so that the exit events of this case do not
        // show up in the next one.
        MouseTo({1500, 1000});
        heard.clear();
    }
}

TEST_F(EventSystemTest, ADownAndUpInOneFrameStillClick)
{
    Listening("a", {0, 0, 100, 100});
    // The three inputs are queued without a step between them, so the single Step below has to
    // work through them in order rather than look only at the final state, in which the button is
    // up again.
    Pointer().MoveMouse({50, 50});
    Pointer().PressMouse();
    Pointer().ReleaseMouse();
    Step();
    EXPECT_EQ(heard, (Heard{"enter a", "down a", "up a", "click a"}));
}

TEST_F(EventSystemTest, ADragBeginsPastTheThresholdAndEndsWithTheRelease)
{
    Listening("card", {0, 0, 200, 200});
    Press({100, 100});
    MouseTo({105, 100});
    // 5 pixels from the press is still within the threshold, so no drag has begun. The next move,
    // 40 pixels from the press, is past it.
    EXPECT_EQ(heard, (Heard{"enter card", "down card"}));
    MouseTo({140, 100});
    MouseTo({160, 120});
    Release();
    // The move that crosses the threshold brings both begin-drag and the first drag. The card
    // handles drags and clicks alike, so it keeps its click, which comes between the up and the
    // end of the drag.
    EXPECT_EQ(heard, (Heard{"enter card", "down card", "begin-drag card", "drag card", "drag card",
                            "up card", "click card", "end-drag card"}));
}

// Hears drags only, as a scrolling list does.
class DragRecorder final : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler
{
public:
    // Holds the list by reference, so the list must outlive any event sent to this component.
    explicit DragRecorder(Heard& heard) : _heard(heard) {}
    void OnBeginDrag(const engine::PointerEventData&) override { _heard.push_back("begin-drag"); }
    void OnDrag(const engine::PointerEventData&) override { _heard.push_back("drag"); }
    void OnEndDrag(const engine::PointerEventData&) override { _heard.push_back("end-drag"); }

private:
    Heard& _heard;
};

TEST_F(EventSystemTest, ADragTakenByAParentCancelsTheChildsClick)
{
    auto& list = Box("list", {0, 0, 400, 400});
    list.AddComponent<DragRecorder>(heard);
    auto& item = Box("item", {0, 0, 100, 100}, &list);
    // The counter handles clicks but no drags, so the drag goes up to the list. A press that has
    // turned into another object's drag is no longer a click for the item.
    auto& clicks = item.AddComponent<uitest::ClickCounter>();
    Press({50, 50});
    MouseTo({50, 120});
    // Back over the item before letting go: still no click.
    MouseTo({50, 60});
    Release();
    EXPECT_EQ(clicks.clicks, 0);
    EXPECT_EQ(heard, (Heard{"begin-drag", "drag", "drag", "end-drag"}));

    // Without moving, the item gets its click.
    Click({50, 50});
    EXPECT_EQ(clicks.clicks, 1);
}

TEST_F(EventSystemTest, EnterAndExitFollowTheMouseThroughTheTree)
{
    auto& panel = Listening("panel", {0, 0, 400, 400});
    Listening("button", {100, 100, 100, 100}, &panel);
    Listening("other", {500, 0, 100, 100});
    MouseTo({150, 150});
    // Enter runs from the innermost object outwards, and the panel counts as entered while the
    // mouse is on its child.
    EXPECT_EQ(heard, (Heard{"enter button", "enter panel"}));
    heard.clear();
    MouseTo({50, 50});
    // The mouse is still on the panel, so only the button is left and the panel is not entered a
    // second time.
    EXPECT_EQ(heard, (Heard{"exit button"}));
    heard.clear();
    MouseTo({550, 50});
    // The old object hears its exit before the new one hears its enter.
    EXPECT_EQ(heard, (Heard{"exit panel", "enter other"}));
    heard.clear();
    // Something coming under a resting mouse counts too.
    auto& cover = Listening("cover", {500, 0, 100, 100});
    Step();
    EXPECT_EQ(heard, (Heard{"exit other", "enter cover"}));
    cover.SetActive(false);
    heard.clear();
    // The list was cleared after the cover was switched off, so only this step's events count: the
    // resting mouse enters the box below, and no exit comes from the inactive cover.
    Step();
    EXPECT_EQ(heard, (Heard{"enter other"}));
}

TEST_F(EventSystemTest, EachFingerIsAPointerOfItsOwn)
{
    Listening("left", {0, 0, 100, 100});
    Listening("right", {300, 0, 100, 100});
    Pointer().BeginTouch(1, {50, 50});
    Pointer().BeginTouch(2, {350, 50});
    Step();
    // The second finger lifts first, while the first is still down, so presses have to be matched
    // by finger id and not by order. A lifted finger also leaves its object, which gives the exit
    // after each click.
    Pointer().EndTouch(2, {350, 50});
    Step();
    Pointer().EndTouch(1, {50, 50});
    Step();
    EXPECT_EQ(heard, (Heard{"enter left", "down left", "enter right", "down right", "up right",
                            "click right", "exit right", "up left", "click left", "exit left"}));
}

TEST_F(EventSystemTest, ACancelledTouchDoesNotClick)
{
    Listening("button", {0, 0, 100, 100});
    Pointer().BeginTouch(7, {50, 50});
    Step();
    // The press still gets its up, so that a handler can end its pressed state, but no click
    // follows.
    Pointer().CancelTouch(7);
    Step();
    EXPECT_EQ(heard, (Heard{"enter button", "down button", "up button", "exit button"}));
}

// Throws on a click; the other handlers on the object still run.
class Faulty final : public engine::Component, public engine::IPointerClickHandler
{
public:
    void OnPointerClick(const engine::PointerEventData&) override
    {
        // If this got past the event system it would come out of Click and end the test before the
        // counter is checked.
        throw std::runtime_error("broken handler");
    }
};

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun)
{
    enginetest::LogCapture log;
    auto& box = Box("box", {0, 0, 100, 100});
    box.AddComponent<Faulty>();
    auto& clicks = box.AddComponent<uitest::ClickCounter>();
    Click({50, 50});
    EXPECT_EQ(clicks.clicks, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken handler"));
}

TEST_F(EventSystemTest, AClickThroughTheCameraReachesAWorldObject)
{
    auto texture = engine::Texture::Solid(100, 100, engine::Color::White());
    auto sprite = engine::Sprite::FromTexture(*texture);
    auto& cameraObject = engine.Scenes().CreateObject("camera");
    cameraObject.GetTransform().SetPosition({0, 0, -1000});
    // A size of 1080 shows 2160 units on 1080 pixels, so the 100-unit tile is 50 pixels wide and
    // reaches 25 pixels to each side of its centre.
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(1080);
    auto& tile = engine.Scenes().CreateObject("tile");
    tile.GetTransform().SetPosition({400, 200, 0});
    auto& renderer = tile.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite.get());
    renderer.SetRaycastTarget(true);
    auto& clicks = tile.AddComponent<uitest::ClickCounter>();

    // Half a pixel a unit: the tile's centre is 200, 100 pixels off the screen's centre.
    Click({960 + 200 + 20, 540 + 100 - 20});
    EXPECT_EQ(clicks.clicks, 1);
    // 30 pixels right of the tile's centre and 100 below it, so outside the 25 pixels on both
    // axes.
    Click({960 + 200 + 30, 540});
    EXPECT_EQ(clicks.clicks, 1);
}

TEST_F(EventSystemTest, AWorldSpaceCanvasIsHitThroughTheCamera)
{
    auto& cameraObject = engine.Scenes().CreateObject("camera");
    cameraObject.GetTransform().SetPosition({0, 0, -1000});
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(1080);
    // A label over a tile: a world-space canvas 200 x 100 units, turned a quarter.
    auto& label = engine.Scenes().CreateObject("label");
    label.GetTransform().SetPosition({-400, 0, -10});
    label.GetTransform().SetEulerAngles({0, 0, 90});
    auto& worldCanvas = label.AddComponent<engine::Canvas>();
    worldCanvas.SetRenderMode(engine::RenderMode::WorldSpace);
    worldCanvas.GetRectTransform().SetSizeDelta({200, 100});
    // The link fills only the lower half of the label's 100 units, which the quarter turn moves to
    // the right-hand side.
    auto& link = Box("link", {0, 0, 200, 50}, &label);
    auto& clicks = link.AddComponent<uitest::ClickCounter>();

    // Half a pixel a unit. Turned, the link's 200 units run up the screen from y 490 to 590,
    // and its 50 units lie right of the label's centre line (x 760).
    Click({760 + 10, 540 + 40});
    EXPECT_EQ(clicks.clicks, 1);
    // On the label but left of its centre line, in the half the link does not cover.
    Click({760 - 10, 540});
    EXPECT_EQ(clicks.clicks, 1);
    const auto hit = engine.GetEventSystem().GetRaycaster().Raycast({770, 580});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NE(hit->camera, nullptr);
    // Screen y 580 is 40 pixels above the centre at 540, and at two units a pixel that is world y
    // 80.
    EXPECT_NEAR(hit->worldPosition.y, 80, 0.01f);
}

} // namespace
