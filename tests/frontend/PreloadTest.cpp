#include "core/assets/Assets.h"
#include "core/assets/BaseAssetLoader.h"
#include "engine/SceneObject.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/support/SourcePacks.h"
#include "ui/frontend/LoadingScreen.h"

#include <gtest/gtest.h>
#include <string>

namespace game::testing
{
namespace
{

class PreloadTest : public FrontendFixture
{
};

TEST_F(PreloadTest, TheDungeonsPooledObjectsAreMadeAheadAndTheFirstAskTakesOne)
{
    LoadSourcePacks(GetEngine(), {std::string(Assets::HeroAssetsLoader.BUNDLE_KEY()),
                                  Assets::ASSET_BUNDLE_EFFECTS});
    LoadingScreen::PreloadAssets();
    struct Case
    {
        BaseAssetLoader* loader;
        const char* path;
        std::size_t count;
    };
    const Case cases[] = {
        {&Assets::HeroAssetsLoader, HeroAssets::HERO_CARD, 4},
        {&Assets::CoreUiAssets, CoreUiAssetsLoader::MONSTER_TILE, 10},
        {&Assets::CoreUiAssets, CoreUiAssetsLoader::ITEM_TILE, 10},
        {&Assets::CoreUiAssets, CoreUiAssetsLoader::ABILITY_TILE, 10},
        {&Assets::CoreUiAssets, CoreUiAssetsLoader::DEFENDED_SPRITE, 4},
        {&Assets::DungeonTemplatesLoader, DungeonPrefabAssets::SPINNING_COIN, 4},
        {&Assets::EffectAssetsLoader, EffectsAssets::ICE, 9},
        {&Assets::EffectAssetsLoader, EffectsAssets::STEALTH, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_GE(c.loader->Pool().FreeCount(c.path), c.count) << c.path;
    }
    // The first monster tile a dungeon asks for is one made ahead, not a new one.
    const std::size_t made =
        Assets::CoreUiAssets.Pool().EntryCount(CoreUiAssetsLoader::MONSTER_TILE);
    const std::size_t free =
        Assets::CoreUiAssets.Pool().FreeCount(CoreUiAssetsLoader::MONSTER_TILE);
    engine::SceneObject& tile =
        Assets::CoreUiAssets.CreateGameObject(CoreUiAssetsLoader::MONSTER_TILE, true);
    EXPECT_TRUE(tile.IsActiveSelf());
    EXPECT_EQ(Assets::CoreUiAssets.Pool().EntryCount(CoreUiAssetsLoader::MONSTER_TILE), made);
    EXPECT_EQ(Assets::CoreUiAssets.Pool().FreeCount(CoreUiAssetsLoader::MONSTER_TILE), free - 1);
}

} // namespace
} // namespace game::testing
