#include "ui/frontend/SceneNavigator.h"

#include "core/SceneIndex.h"
#include "core/Timeline.h"
#include "core/WaitTask.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "ui/frontend/MainMenuScene.h"

#include <gtest/gtest.h>
#include <memory>

namespace game
{
namespace
{

class SceneNavigatorTest : public testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        engine::SceneManager& scenes = GetEngine().Scenes();
        scenes.RegisterScene(SceneIndex::GAME, "game",
                             [this](engine::SceneManager& manager, engine::Scene&)
                             {
                                 ++gameSceneBuilds;
                                 manager.CreateObject("marker");
                             });
        scenes.RegisterScene(SceneIndex::TRANSIT, "transit",
                             [](engine::SceneManager&, engine::Scene&) {});
        scenes.LoadScene(SceneIndex::GAME, engine::LoadSceneMode::Single);
        Step();
    }

    int gameSceneBuilds = 0;
};

TEST_F(SceneNavigatorTest, ReturningToTheMenuRunsNothingThatWasQueuedAndReloadsTheGameScene)
{
    engine::SceneObject* oldMarker = GetEngine().Scenes().Find("marker");
    ASSERT_NE(oldMarker, nullptr);
    engine::Handle<engine::SceneObject> oldMarkerHandle(*oldMarker);

    bool queuedRan = false;
    Timeline::Instance().QueueAction(std::make_shared<WaitTask>(0.2f));
    Timeline::Instance().QueueAction([&] { queuedRan = true; });
    int menusShown = 0;
    const auto token = MainMenuScene::Shown().Subscribe([&] { ++menusShown; });

    SceneNavigator::GoToMainMenu();
    Run(1.0);

    EXPECT_FALSE(queuedRan);
    EXPECT_EQ(menusShown, 1);
    EXPECT_EQ(gameSceneBuilds, 2);
    EXPECT_FALSE(oldMarkerHandle) << "the old game scene's objects are gone";
    EXPECT_NE(GetEngine().Scenes().GetSceneByBuildIndex(SceneIndex::GAME), nullptr);
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
    MainMenuScene::Shown().Unsubscribe(token);
}

} // namespace
} // namespace game
