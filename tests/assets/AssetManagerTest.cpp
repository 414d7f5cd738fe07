#include "core/assets/AssetManager.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetPack.h"
#include "tests/assets/AssetTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using game::AssetManager;

TEST(AssetManagerUrlTest, TheLocalHostWebPrefixReadsAsALocalFile)
{
    struct Case
    {
        const char* url;
        const char* expected;
    };
    for (const Case& c : {
             Case{"http://localhost/data/AssetBundles/Android/items",
                  "file:///data/AssetBundles/Android/items"},
             Case{"/data/AssetBundles/Android/items", "/data/AssetBundles/Android/items"},
             Case{"https://localhost/items", "https://localhost/items"},
             Case{"http://example.org/items", "http://example.org/items"},
             Case{"http://localhost/a?next=http://localhost/b", "file:///a?next=file:///b"},
         })
    {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(AssetManager::RewriteLocalUrl(c.url), c.expected);
    }
}

TEST(AssetManagerUrlTest, PacksLieUnderTheAndroidFolderOfTheDataFolder)
{
    EXPECT_EQ(AssetManager::PackPath("/opt/ninecell/assets", "coreui"),
              "/opt/ninecell/assets/AssetBundles/Android/coreui");
}

class AssetManagerTest : public game::testing::EngineFixture
{
protected:
    class Host final : public engine::Component
    {
    };

    void SetUp() override
    {
        EngineFixture::SetUp();
        AssetManager::ClearInstance();
        AssetManager::Instance().SetCatalog(std::make_unique<engine::AssetCatalog>());
        AssetManager::Instance().SetDataFolder(_folder.Path().string());
        _host = &GetEngine().Scenes().CreateObject("host").AddComponent<Host>();
    }

    void TearDown() override
    {
        AssetManager::ClearInstance();
        EngineFixture::TearDown();
    }

    void WritePack(const std::string& key, const std::string& extra = {})
    {
        _folder.Write("AssetBundles/Android/" + key,
                      R"({"pack": ")" + key + R"(", "format": 1)" + extra + "}");
    }

    // Runs a load to its end and says how many frames it took.
    int Load(const std::string& key)
    {
        const engine::RoutineHandle load =
            _host->StartRoutine(AssetManager::Instance().Load(key, key));
        int frames = 0;
        while (!load.HasFinished() && frames < 20)
        {
            Step();
            ++frames;
        }
        EXPECT_TRUE(load.HasFinished());
        return frames;
    }

    game::testing::TemporaryFolder _folder;
    Host* _host = nullptr;
};

TEST_F(AssetManagerTest, ALoadedPackIsHeldUnderItsKeyAndIsTheSameEveryTime)
{
    WritePack("items");
    game::testing::LogCapture log;
    Load("items");
    engine::AssetPack& first = AssetManager::Instance().Asset("items");
    EXPECT_EQ(&AssetManager::Instance().Asset("items"), &first);
    EXPECT_EQ(first.Name(), "items");
    EXPECT_TRUE(log.Contains("Android file path: " +
                             AssetManager::PackPath(_folder.Path().string(), "items")));
    EXPECT_TRUE(log.Contains("finished bundle: items (asset pack)"));
}

// Letting go of a pack frees its key alone: the others stay, and the pack can be read again.
TEST_F(AssetManagerTest, AnUnloadedPackIsGoneUnderItsKeyAndTheOthersStay)
{
    WritePack("intro");
    WritePack("items");
    Load("intro");
    Load("items");
    EXPECT_TRUE(AssetManager::Instance().Unload("intro"));
    EXPECT_THROW(AssetManager::Instance().Asset("intro"), game::AssetKeyNotFoundError);
    EXPECT_EQ(AssetManager::Instance().Asset("items").Name(), "items");
    EXPECT_FALSE(AssetManager::Instance().Unload("intro")) << "nothing left to let go of";
    Load("intro");
    EXPECT_EQ(AssetManager::Instance().Asset("intro").Name(), "intro");
}

TEST_F(AssetManagerTest, AMissingOrUnreadablePackIsLoggedAndLaterUseFailsWithItsKey)
{
    struct Case
    {
        const char* name;
        const char* manifest;
    };
    for (const Case& c : {Case{"missing", nullptr}, Case{"broken", "{ nope"}})
    {
        SCOPED_TRACE(c.name);
        if (c.manifest != nullptr)
        {
            _folder.Write(std::string("AssetBundles/Android/") + c.name, c.manifest);
        }
        game::testing::LogCapture log;
        Load(c.name);
        EXPECT_TRUE(log.Contains("couldn't load bundle: ")) << "the load is logged, not thrown";
        try
        {
            AssetManager::Instance().Asset(c.name);
            ADD_FAILURE() << "a pack is held";
        }
        catch (const game::AssetKeyNotFoundError& error)
        {
            EXPECT_EQ(error.what(), std::string("No asset found for ") + c.name);
        }
    }
}

TEST_F(AssetManagerTest, TheOtherPacksStillLoadAfterAMissingOne)
{
    WritePack("items");
    WritePack("effects");
    game::testing::LogCapture log;
    for (const char* key : {"items", "data", "effects"})
    {
        Load(key);
    }
    EXPECT_NO_THROW(AssetManager::Instance().Asset("items"));
    EXPECT_NO_THROW(AssetManager::Instance().Asset("effects"));
    EXPECT_THROW(AssetManager::Instance().Asset("data"), game::AssetKeyNotFoundError);
}

TEST_F(AssetManagerTest, ASecondPackUnderAHeldKeyIsRefusedAndTheFirstStays)
{
    WritePack("data", R"(, "texts": {"card-pools": "pools.csv"})");
    _folder.Write("AssetBundles/Android/pools.csv", "first");
    Load("data");
    engine::AssetPack& held = AssetManager::Instance().Asset("data");
    _folder.Write("AssetBundles/Android/pools.csv", "second");

    game::testing::LogCapture log;
    Load("data");
    EXPECT_EQ(&AssetManager::Instance().Asset("data"), &held);
    EXPECT_EQ(held.GetText("card-pools"), "first");
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(AssetManagerTest, TheLoadEndsAFrameAfterThePackIsIn)
{
    WritePack("items");
    const engine::RoutineHandle load =
        _host->StartRoutine(AssetManager::Instance().Load("items", "items"));
    EXPECT_FALSE(load.HasFinished()) << "it waits for the request and then a frame";
    int frames = 0;
    while (!load.HasFinished() && frames < 10)
    {
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 1);
    EXPECT_NO_THROW(AssetManager::Instance().Asset("items"));
}

} // namespace
