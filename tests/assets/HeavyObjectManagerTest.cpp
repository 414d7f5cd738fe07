#include "core/assets/HeavyObjectManager.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tests/assets/AssetTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{

using game::HeavyObjectManager;

class HeavyObjectManagerTest : public game::testing::EngineFixture
{
protected:
    void TearDown() override
    {
        HeavyObjectManager::ClearInstance();
        EngineFixture::TearDown();
    }
};

TEST_F(HeavyObjectManagerTest, OnTheDesktopNothingIsKeptOrPurged)
{
    HeavyObjectManager& manager = HeavyObjectManager::Instance();
    manager.SetMobileCheck([] { return false; });
    engine::SceneObject& big = GetEngine().Scenes().CreateObject("big");
    big.SetActive(false);
    game::testing::LogCapture log;
    manager.AddObject(big);
    manager.Purge();
    EXPECT_EQ(manager.Count(), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(HeavyObjectManagerTest, OnAPhoneObjectsOutOfSightArePurged)
{
    HeavyObjectManager& manager = HeavyObjectManager::Instance();
    manager.SetMobileCheck([] { return true; });
    engine::SceneManager& scenes = GetEngine().Scenes();
    engine::SceneObject& shown = scenes.CreateObject("shown");
    engine::SceneObject& hidden = scenes.CreateObject("hidden");
    engine::SceneObject& parent = scenes.CreateObject("parent");
    engine::SceneObject& underHidden = scenes.CreateObject("under hidden", parent);
    engine::SceneObject& gone = scenes.CreateObject("gone");
    for (engine::SceneObject* object : {&shown, &hidden, &underHidden, &gone})
    {
        manager.AddObject(*object);
    }
    hidden.SetActive(false);
    parent.SetActive(false);
    const engine::Handle<engine::SceneObject> hiddenHandle(hidden);
    scenes.DestroyImmediate(gone);

    game::testing::LogCapture log;
    manager.Purge();
    Step();

    EXPECT_TRUE(log.Contains("Checking 4 large objects"));
    EXPECT_TRUE(log.Contains("Removed 3 large objects"));
    EXPECT_EQ(manager.Count(), 1u);
    EXPECT_FALSE(hiddenHandle);
}

TEST_F(HeavyObjectManagerTest, PurgingNothingStillReportsBothCounts)
{
    HeavyObjectManager& manager = HeavyObjectManager::Instance();
    manager.SetMobileCheck([] { return true; });
    game::testing::LogCapture log;
    manager.Purge();
    EXPECT_TRUE(log.Contains("Checking 0 large objects"));
    EXPECT_TRUE(log.Contains("Removed 0 large objects"));
}

} // namespace
