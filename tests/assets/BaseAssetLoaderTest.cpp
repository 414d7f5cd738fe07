#include "core/assets/BaseAssetLoader.h"

#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/ReusableAsset.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "tests/assets/AssetTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using game::AssetManager;
using game::BaseAssetLoader;
using game::ReusableAsset;

class BoxLoader final : public BaseAssetLoader
{
public:
    std::string_view BUNDLE_KEY() const override { return "box"; }
};

class Marker final : public engine::Component
{
};

// A pack "box" with two templates: "crate", an image object tilted and scaled as its template
// is, and "lid", which carries a ReusableAsset.
class BaseAssetLoaderTest : public game::testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        AssetManager::ClearInstance();
        auto catalog = std::make_unique<engine::AssetCatalog>();
        catalog->AddTemplate(
            "box", "crate",
            [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
            {
                engine::SceneObject& crate = scenes.CreateObject("crate");
                crate.AddComponent<engine::Image>();
                crate.GetTransform().SetLocalScale({2, 2, 2});
                crate.GetTransform().SetLocalEulerAngles({0, 0, 30});
                crate.GetTransform().SetPosition({5, 6, 7});
                return crate;
            });
        catalog->AddTemplate(
            "box", "lid",
            [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
            {
                engine::SceneObject& lid = scenes.CreateObject("lid");
                lid.AddComponent<ReusableAsset>();
                return lid;
            });
        AssetManager& assets = AssetManager::Instance();
        assets.SetCatalog(std::move(catalog));
        assets.SetDataFolder(_folder.Path().string());
        _folder.Write("AssetBundles/Android/box",
                      R"({"pack": "box", "format": 1, "templates": ["crate", "lid"]})");
        LoadPack("box");
        _directory = &GetEngine().Scenes().CreateObject("ViewLocator");
        _directory->AddComponent<game::ViewLocator>();
    }

    void TearDown() override
    {
        AssetManager::ClearInstance();
        EngineFixture::TearDown();
    }

    void LoadPack(const std::string& key)
    {
        auto& host = GetEngine().Scenes().CreateObject("loader").AddComponent<Marker>();
        const engine::RoutineHandle load =
            host.StartRoutine(AssetManager::Instance().Load(key, key));
        for (int frame = 0; frame < 10 && !load.HasFinished(); ++frame)
        {
            Step();
        }
        ASSERT_TRUE(load.HasFinished());
    }

    static std::size_t Count(std::string_view text, std::string_view part)
    {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string_view::npos;
             at = text.find(part, at + 1))
        {
            ++count;
        }
        return count;
    }

    game::testing::TemporaryFolder _folder;
    engine::SceneObject* _directory = nullptr;
    BoxLoader _loader;
};

TEST_F(BaseAssetLoaderTest, AReleasedInstanceComesBackActiveUnderTheDirectoryUpright)
{
    engine::SceneObject& first = _loader.CreateGameObject("crate", true);
    engine::SceneObject& second = _loader.CreateGameObject("crate", true);
    EXPECT_NE(&first, &second) << "nothing was released, so a new instance is made";
    EXPECT_EQ(first.Parent(), nullptr) << "a new instance has no parent";
    EXPECT_EQ(first.GetTransform().LocalScale().x, 2.0f) << "a new instance is the template";

    first.GetTransform().SetPosition({40, 50, 60});
    first.SetActive(false);
    engine::SceneObject& third = _loader.CreateGameObject("crate", true);

    EXPECT_EQ(&third, &first);
    EXPECT_TRUE(third.IsActiveSelf());
    EXPECT_EQ(third.Parent(), _directory);
    EXPECT_EQ(third.GetTransform().LocalScale(), engine::Vec3::One());
    EXPECT_EQ(third.GetTransform().LocalEulerAngles(), engine::Vec3{});
    const engine::Vec3 position = third.GetTransform().Position();
    EXPECT_NEAR(position.x, 40.0f, 1e-3f) << "the world position is kept";
    EXPECT_NEAR(position.z, 60.0f, 1e-3f);
    EXPECT_NE(third.GetComponent<engine::Image>(), nullptr) << "everything else is as it was";
}

TEST_F(BaseAssetLoaderTest, FreeInstancesComeBackInTheOrderTheyWereAdded)
{
    engine::SceneObject& a = _loader.CreateGameObject("crate", true);
    engine::SceneObject& b = _loader.CreateGameObject("crate", true);
    b.SetActive(false);
    a.SetActive(false);
    EXPECT_EQ(&_loader.CreateGameObject("crate", true), &a);
    EXPECT_EQ(&_loader.CreateGameObject("crate", true), &b);
    EXPECT_NE(&_loader.CreateGameObject("crate", true), &a) << "never handed out twice at once";
}

TEST_F(BaseAssetLoaderTest, WithoutReuseANewInstanceIsNeverHandedOutAgain)
{
    engine::SceneObject& tracked = _loader.CreateGameObject("crate", true);
    tracked.SetActive(false);
    EXPECT_EQ(&_loader.CreateGameObject("crate", false), &tracked)
        << "the search runs whatever the flag says";

    engine::SceneObject& untracked = _loader.CreateGameObject("crate", false);
    untracked.SetActive(false);
    EXPECT_NE(&_loader.CreateGameObject("crate", true), &untracked);
    EXPECT_FALSE(_loader.Pool().Contains("crate", untracked));
}

TEST_F(BaseAssetLoaderTest, TwoLoadersKeepApartPools)
{
    BoxLoader other;
    engine::SceneObject& mine = _loader.CreateGameObject("crate", true);
    mine.SetActive(false);
    EXPECT_NE(&other.CreateGameObject("crate", true), &mine);
}

TEST_F(BaseAssetLoaderTest, ADestroyedInstanceIsForgottenAndTheRequestStillSucceeds)
{
    engine::SceneObject& doomed = _loader.CreateGameObject("crate", true);
    engine::SceneObject& kept = _loader.CreateGameObject("crate", true);
    kept.SetActive(false);
    GetEngine().Scenes().DestroyImmediate(doomed);
    ASSERT_EQ(_loader.Pool().EntryCount("crate"), 2u);

    EXPECT_EQ(&_loader.CreateGameObject("crate", true), &kept);
    EXPECT_EQ(_loader.Pool().EntryCount("crate"), 1u) << "the destroyed entry is gone";
}

TEST_F(BaseAssetLoaderTest, TheNameSuffixIsAddedOnce)
{
    engine::SceneObject& crate = _loader.CreateGameObject("crate", true);
    for (int use = 0; use < 3; ++use)
    {
        crate.SetActive(false);
        ASSERT_EQ(&_loader.CreateGameObject("crate", true), &crate);
    }
    EXPECT_EQ(Count(crate.Name(), "-guid:"), 1u) << crate.Name();
    EXPECT_TRUE(crate.Name().starts_with("crate-guid:"));

    engine::SceneObject& placed = _loader.CreateGameObject("crate", {1, 2, 3}, true);
    EXPECT_EQ(Count(placed.Name(), "guid:"), 1u) << placed.Name();
    EXPECT_TRUE(placed.Name().starts_with("crateguid:"));
}

TEST_F(BaseAssetLoaderTest, ThePositionalVariantPlacesNewAndReusedInstances)
{
    engine::SceneObject& fresh = _loader.CreateGameObject("crate", {1, 2, 3}, true);
    EXPECT_EQ(fresh.GetTransform().Position(), (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(fresh.GetTransform().LocalEulerAngles(), engine::Vec3{}) << "made with no rotation";

    fresh.SetActive(false);
    engine::SceneObject& reused = _loader.CreateGameObject("crate", {9, 8, 7}, true);
    ASSERT_EQ(&reused, &fresh);
    const engine::Vec3 position = reused.GetTransform().Position();
    EXPECT_NEAR(position.x, 9.0f, 1e-3f);
    EXPECT_NEAR(position.y, 8.0f, 1e-3f);
}

TEST_F(BaseAssetLoaderTest, PreloadingTakesFreeInstancesFirstAndLeavesThatManyFree)
{
    engine::SceneObject& a = _loader.CreateGameObject("crate", true);
    engine::SceneObject& b = _loader.CreateGameObject("crate", true);
    a.SetActive(false);
    b.SetActive(false);

    _loader.PreloadObjects("crate", 4);

    EXPECT_EQ(_loader.Pool().FreeCount("crate"), 4u);
    EXPECT_EQ(_loader.Pool().EntryCount("crate"), 4u) << "two were taken, two made";
    EXPECT_FALSE(a.IsActiveSelf());
}

TEST_F(BaseAssetLoaderTest, DoReuseIsRaisedOnEachReuseAndOnlyThen)
{
    engine::SceneObject& lid = _loader.CreateGameObject("lid", true);
    auto* reusable = lid.GetComponent<ReusableAsset>();
    int raised = 0;
    int actions = 0;
    reusable->DoReuse().Subscribe(
        [&]
        {
            ++raised;
            reusable->TriggerReuseAction();
        });
    reusable->SetOnReuse([&] { ++actions; });
    EXPECT_EQ(raised, 0) << "not raised when made";

    lid.SetActive(false);
    _loader.CreateGameObject("lid", true);
    lid.SetActive(false);
    _loader.CreateGameObject("lid", true);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(actions, 2);
}

// A reuse listener may decide the instance is beyond use and destroy it at once; the loader
// must then neither touch it nor hand it out.
TEST_F(BaseAssetLoaderTest, AnInstanceItsReuseListenerDestroysIsNotHandedOut)
{
    engine::SceneObject& lid = _loader.CreateGameObject("lid", true);
    lid.GetComponent<ReusableAsset>()->DoReuse().Subscribe(
        [&lid] { lid.Manager().DestroyImmediate(lid); });
    const engine::Handle<engine::SceneObject> old(lid);
    lid.SetActive(false);

    engine::SceneObject& next = _loader.CreateGameObject("lid", true);
    EXPECT_FALSE(old);
    EXPECT_TRUE(next.IsActiveSelf());
}

TEST_F(BaseAssetLoaderTest, CreateComponentGivesNoneForAMissingTypeAndKeepsTheObject)
{
    engine::Image* image = _loader.CreateComponent<engine::Image>("crate", true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(_loader.CreateComponent<Marker>("crate", true), nullptr);
    EXPECT_EQ(_loader.Pool().EntryCount("crate"), 2u) << "made, active and tracked";
    EXPECT_EQ(_loader.Pool().FreeCount("crate"), 0u);
}

TEST_F(BaseAssetLoaderTest, AMissingTemplateNamesThePackAndTheAssetAndMakesNothing)
{
    try
    {
        _loader.CreateGameObject("barrel", true);
        FAIL() << "no error";
    }
    catch (const engine::AssetNotFoundError& error)
    {
        EXPECT_STREQ(error.what(), "Asset pack \"box\" has no template \"barrel\"");
    }
    EXPECT_EQ(_loader.Pool().EntryCount("barrel"), 0u);
}

TEST_F(BaseAssetLoaderTest, ALoaderWhosePackIsNotLoadedFailsWithTheKey)
{
    class CrateLoader final : public BaseAssetLoader
    {
    public:
        std::string_view BUNDLE_KEY() const override { return "crates"; }
    };
    CrateLoader loader;
    EXPECT_THROW(
        {
            try
            {
                loader.CreateGameObject("crate", true);
            }
            catch (const game::AssetKeyNotFoundError& error)
            {
                EXPECT_STREQ(error.what(), "No asset found for crates");
                throw;
            }
        },
        game::AssetKeyNotFoundError);
}

TEST_F(BaseAssetLoaderTest, TheBaseNamesNoPack)
{
    class Bare final : public BaseAssetLoader
    {
    };
    Bare bare;
    EXPECT_THROW(bare.BUNDLE_KEY(), std::logic_error);
}

TEST_F(BaseAssetLoaderTest, CleanupKeepsTheTransformTheReuseHookAndTheKeptComponent)
{
    engine::SceneObject& lid = _loader.CreateGameObject("lid", true);
    auto& rect = lid.AddComponent<engine::RectTransform>();
    auto& kept = lid.AddComponent<Marker>();
    lid.AddComponent<Marker>();
    lid.AddComponent<engine::Image>();

    BaseAssetLoader::CleanupAddedComponents(lid, &kept);

    const std::vector<engine::Component*> left = lid.Components();
    ASSERT_EQ(left.size(), 3u);
    EXPECT_NE(lid.GetComponent<ReusableAsset>(), nullptr);
    EXPECT_EQ(lid.GetComponent<engine::RectTransform>(), &rect);
    EXPECT_EQ(lid.GetComponent<Marker>(), &kept);
}

TEST_F(BaseAssetLoaderTest, UnloadingAPackTakesItsObjectsWithIt)
{
    const engine::Handle<engine::SceneObject> crate(_loader.CreateGameObject("crate", true));
    AssetManager::Instance().Asset("box").Unload();
    Step();
    EXPECT_FALSE(crate);
    EXPECT_FALSE(AssetManager::Instance().Asset("box").IsLoaded());
    EXPECT_THROW(_loader.CreateGameObject("crate", true), engine::AssetNotFoundError);
}

} // namespace
