#include "core/CameraUtil.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "tests/support/EngineFixture.h"
#include "ui/behaviours/ClickMonitorBehavior.h"
#include "ui/behaviours/DraggableView.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using game::ClickMonitorBehavior;
using game::DraggableView;

class PointerBehavioursTest : public game::testing::EngineFixture
{
protected:
    engine::SceneObject& Make(const char* name) { return GetEngine().Scenes().CreateObject(name); }
};

// Hears the messages a dragged object sends to its components.
class DropListener : public engine::Component
{
public:
    std::vector<std::string> heard;

protected:
    void OnCreate() override
    {
        RegisterMessage("Dragged", [this] { heard.push_back("Dragged"); });
        RegisterMessage("Dropped", [this] { heard.push_back("Dropped"); });
    }
};

TEST_F(PointerBehavioursTest, AClickRaisesTheTagThenRunsTheAction)
{
    auto& monitor = Make("deck").AddComponent<ClickMonitorBehavior>();
    monitor.Tag = "deck";
    std::vector<std::string> calls;
    monitor.Clicked.Subscribe([&calls](const std::string& tag)
                              { calls.push_back("clicked " + tag); });
    monitor.OnClickAction = [&calls] { calls.push_back("action"); };
    monitor.OnPointerClick({});
    EXPECT_EQ(calls, (std::vector<std::string>{"clicked deck", "action"}));

    monitor.OnClickAction = nullptr;
    monitor.OnPointerClick({});
    EXPECT_EQ(calls.size(), 3u) << "no action set is no action run";
}

TEST_F(PointerBehavioursTest, AListenerThatRemovesTheViewStopsTheAction)
{
    engine::SceneObject& intro = Make("intro");
    auto& monitor = intro.AddComponent<ClickMonitorBehavior>();
    bool acted = false;
    monitor.Clicked.Subscribe([this, &intro](const std::string&)
                              { GetEngine().Scenes().DestroyImmediate(intro); });
    monitor.OnClickAction = [&acted] { acted = true; };
    monitor.OnPointerClick({});
    EXPECT_FALSE(acted);
}

TEST_F(PointerBehavioursTest, HoverEventsCarryTheMonitorsOwnObject)
{
    engine::SceneObject& perk = Make("perk");
    auto& monitor = perk.AddComponent<ClickMonitorBehavior>();
    monitor.Tag = "perk-2";
    std::string overTag;
    engine::SceneObject* over = nullptr;
    engine::SceneObject* out = nullptr;
    monitor.MouseOver.Subscribe(
        [&](const std::string& tag, engine::SceneObject& object)
        {
            overTag = tag;
            over = &object;
        });
    const engine::EventToken outToken =
        monitor.MouseOut.Subscribe([&](engine::SceneObject& object) { out = &object; });
    monitor.OnPointerEnter({});
    monitor.OnPointerExit({});
    EXPECT_EQ(overTag, "perk-2");
    EXPECT_EQ(over, &perk);
    EXPECT_EQ(out, &perk);

    out = nullptr;
    monitor.MouseOut.Unsubscribe(outToken);
    monitor.OnPointerExit({});
    EXPECT_EQ(out, nullptr);
}

TEST_F(PointerBehavioursTest, ADraggedObjectFollowsThePointerAndLetsHitsThrough)
{
    engine::SceneObject& cameraObject = Make("camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -900.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    engine::SceneObject& card = Make("card");
    auto& listener = card.AddComponent<DropListener>();
    auto& draggable = card.AddComponent<DraggableView>();
    auto* group = card.GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "a draggable view brings its canvas group";

    engine::PointerEventData drag;
    drag.position = {1160.0f, 640.0f};
    draggable.OnDrag(drag);
    EXPECT_TRUE(draggable.IsDragging());
    EXPECT_FALSE(group->BlocksRaycasts());
    Step();
    EXPECT_EQ(card.GetTransform().Position(), camera.ScreenToWorldPoint({1160.0f, 640.0f, 10.0f}));
    EXPECT_FLOAT_EQ(card.GetTransform().Position().z, -890.0f);

    draggable.OnEndDrag(drag);
    EXPECT_FALSE(draggable.IsDragging());
    EXPECT_TRUE(group->BlocksRaycasts());
    const engine::Vec3 dropped = card.GetTransform().Position();
    drag.position = {0.0f, 0.0f};
    Step();
    EXPECT_EQ(card.GetTransform().Position(), dropped) << "a dropped object stays put";
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Dragged", "Dropped"}));
}

} // namespace
