#include "ui/dungeon/SelectionGroup.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class SelectionGroupTest : public EngineFixture
{
};

TEST_F(SelectionGroupTest, TheArrowHidesAtTheStartAndSitsBesideTheSelectedEntry)
{
    engine::SceneManager& scenes = GetEngine().Scenes();
    engine::SceneObject& row = scenes.CreateObject("row");
    auto& group = row.AddComponent<SelectionGroup>();
    engine::SceneObject& arrow = scenes.CreateObject("arrow", row);
    group.Arrow = arrow;
    group.ArrowOffset = {0.0f, 40.0f, 0.0f};
    for (const float x : {-100.0f, 0.0f, 100.0f})
    {
        engine::SceneObject& entry = scenes.CreateObject("entry", row);
        entry.GetTransform().SetPosition({x, 10.0f, 0.0f});
        group.Targets.emplace_back(entry.AddComponent<SelectionTarget>());
    }
    Step();
    EXPECT_FALSE(arrow.IsActiveSelf());

    const struct
    {
        int index;
        bool shown;
        float x;
    } cases[] = {{2, true, 100.0f}, {0, true, -100.0f}, {3, true, -100.0f}, {-1, true, -100.0f}};
    for (const auto& c : cases)
    {
        group.SelectedIndex = c.index;
        group.Sync();
        EXPECT_EQ(arrow.IsActiveSelf(), c.shown) << c.index;
        EXPECT_FLOAT_EQ(arrow.GetTransform().Position().x, c.x) << c.index;
        EXPECT_FLOAT_EQ(arrow.GetTransform().Position().y, 50.0f) << c.index;
    }
}

TEST_F(SelectionGroupTest, AGroupWithoutAnArrowFailsWhenItStarts)
{
    std::vector<std::string> errors;
    const engine::EventToken token = engine::Log::Received().Subscribe(
        [&errors](engine::LogLevel level, const std::string& line)
        {
            if (level == engine::LogLevel::Error)
            {
                errors.push_back(line);
            }
        });
    GetEngine().Scenes().CreateObject("row").AddComponent<SelectionGroup>();
    Step();
    engine::Log::Received().Unsubscribe(token);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find(SelectionGroup::NO_ARROW_MESSAGE), std::string::npos)
        << errors.front();
}

} // namespace
} // namespace game::testing
