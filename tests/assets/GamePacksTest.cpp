#include "core/EngineHost.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "core/assets/ReusableAsset.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "tests/assets/AssetTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/art/IconArt.h"
#include "ui/art/InlineSpriteSheet.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{

using game::AssetKind;
using game::AssetManager;
using game::AssetName;
using game::Assets;

class Host final : public engine::Component
{
};

// The fourteen packs of the game, loaded once from the source tree's data folder for the whole
// suite, as the boot loads them: "coreui" first, then the content packs one after another.
class GamePacksTest : public game::testing::EngineFixture
{
public:
    static void SetUpTestSuite()
    {
        AssetManager::ClearInstance();
        _loadErrors = new std::vector<std::string>();
        engine::Engine engine;
        game::EngineHost::Install(&engine);
        game::testing::LogCapture log;
        AssetManager::Instance().SetDataFolder(NINECELL_SOURCE_ASSETS);
        auto& host = engine.Scenes().CreateObject("boot").AddComponent<Host>();
        for (const char* key : Assets::PackKeys())
        {
            const engine::RoutineHandle load =
                host.StartRoutine(AssetManager::Instance().Load(key, key));
            for (int frame = 0; frame < 10 && !load.HasFinished(); ++frame)
            {
                engine.Step(1.0 / 60.0);
            }
        }
        *_loadErrors = log.Errors();
        for (const std::string& line : log.Lines())
        {
            if (line.starts_with("couldn't load bundle"))
            {
                _loadErrors->push_back(line);
            }
        }
        game::EngineHost::Install(nullptr);
    }

    static void TearDownTestSuite()
    {
        AssetManager::ClearInstance();
        delete _loadErrors;
        _loadErrors = nullptr;
    }

protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        _directory = &GetEngine().Scenes().CreateObject("ViewLocator");
        _directory->AddComponent<game::ViewLocator>();
    }

    static bool IsDrawn(const engine::Sprite& sprite)
    {
        const engine::Texture* texture = sprite.GetTexture();
        if (texture == nullptr)
        {
            return false;
        }
        // Something is drawn, and not one flat colour: the picture can be told apart.
        std::set<std::uint32_t> colors;
        const engine::PixelRect region = sprite.Region();
        for (int y = region.y; y < region.y + region.height; y += 3)
        {
            for (int x = region.x; x < region.x + region.width; x += 3)
            {
                const engine::Color c = texture->PixelAt(x, y);
                if (c.a > 0.2f)
                {
                    colors.insert(static_cast<std::uint32_t>(c.a * 15) << 12 |
                                  static_cast<std::uint32_t>(c.r * 15) << 8 |
                                  static_cast<std::uint32_t>(c.g * 15) << 4 |
                                  static_cast<std::uint32_t>(c.b * 15));
                }
            }
        }
        return colors.size() >= 2;
    }

    static inline std::vector<std::string>* _loadErrors = nullptr;
    engine::SceneObject* _directory = nullptr;
};

TEST_F(GamePacksTest, EveryPackLoadsWithoutAnError)
{
    EXPECT_TRUE(_loadErrors->empty()) << _loadErrors->front();
    for (const char* key : Assets::PackKeys())
    {
        SCOPED_TRACE(key);
        EXPECT_NO_THROW(AssetManager::Instance().Asset(key));
    }
}

TEST_F(GamePacksTest, EveryTemplateIsMadeByItsLoaderAndReusedAsPromised)
{
    for (game::BaseAssetLoader* loader : Assets::Loaders())
    {
        const std::string_view key = loader->BUNDLE_KEY();
        for (const AssetName& asset : Assets::NamesOf(key))
        {
            if (asset.kind != AssetKind::Template)
            {
                continue;
            }
            SCOPED_TRACE(std::string(key) + "/" + asset.name);
            engine::SceneObject* made = nullptr;
            ASSERT_NO_THROW(made = &loader->CreateGameObject(asset.name, true));
            EXPECT_TRUE(made->IsActiveSelf());
            made->GetTransform().SetLocalScale({3, 3, 3});
            made->GetTransform().SetLocalEulerAngles({0, 0, 45});
            made->SetActive(false);

            engine::SceneObject& again = loader->CreateGameObject(asset.name, true);
            EXPECT_EQ(&again, made);
            EXPECT_TRUE(again.IsActiveSelf());
            EXPECT_EQ(again.Parent(), _directory);
            EXPECT_EQ(again.GetTransform().LocalScale(), engine::Vec3::One());
            EXPECT_EQ(again.GetTransform().LocalEulerAngles(), engine::Vec3{});
        }
    }
    // A few frames with every template in the scene: their components start, update and draw.
    Step();
    Step();
}

TEST_F(GamePacksTest, TheLooseNamesAndTheAnimatedFiguresAreMadeFresh)
{
    engine::SceneObject& spell =
        Assets::CreateGameObject(Assets::Effects(), Assets::EFFECTS_PREFAB_SPELLANIMATION);
    engine::SceneObject& again =
        Assets::CreateGameObject(Assets::Effects(), Assets::EFFECTS_PREFAB_SPELLANIMATION);
    EXPECT_NE(&spell, &again) << "never reused";
    EXPECT_TRUE(IsDrawn(Assets::Effects().GetSprite(Assets::EFFECTS_SPRITE_SLASH)));
    EXPECT_NO_THROW(
        Assets::CreateGameObject(Assets::SpineMonsters(), Assets::SkeletalMonsterAssets::SLIME));
    EXPECT_NO_THROW(Assets::MapAssetLoader.CreateGameObject(Assets::MAP_PREFAB, true));
}

TEST_F(GamePacksTest, EverySpriteIsDrawn)
{
    for (game::BaseAssetLoader* loader : Assets::Loaders())
    {
        const std::string_view key = loader->BUNDLE_KEY();
        const engine::AssetPack& pack = AssetManager::Instance().Asset(key);
        for (const AssetName& asset : Assets::NamesOf(key))
        {
            if (asset.kind != AssetKind::Sprite)
            {
                continue;
            }
            SCOPED_TRACE(std::string(key) + "/" + asset.name);
            const engine::Sprite* sprite = pack.FindSprite(asset.name);
            ASSERT_NE(sprite, nullptr);
            EXPECT_TRUE(IsDrawn(*sprite));
        }
    }
}

TEST_F(GamePacksTest, TheCoreInterfaceHoldsTheIconsReadFromOtherTables)
{
    const engine::AssetPack& core = Assets::CoreUi();
    // Buff icons take some names from the ability table; "gem" and "prohibited-icon" are both
    // templates and pictures.
    for (const char* name : {"berserk", "charge", "deathwish", "goblin_party", "bleed", "sword",
                             "gem", "prohibited-icon"})
    {
        SCOPED_TRACE(name);
        ASSERT_NE(core.FindSprite(name), nullptr);
        EXPECT_TRUE(IsDrawn(*core.FindSprite(name)));
    }
    EXPECT_TRUE(core.HasTemplate("gem"));
    EXPECT_TRUE(core.HasTemplate("prohibited-icon"));
}

TEST_F(GamePacksTest, OneNameInTwoPacksIsTwoPictures)
{
    const engine::Sprite& itemSword = Assets::Items().GetSprite(Assets::ItemAssetLoader::SWORD);
    const engine::Sprite& abilitySword =
        Assets::Abilities().GetSprite(Assets::AbilityAssetLoader::SWORD);
    EXPECT_NE(&itemSword, &abilitySword);
    EXPECT_NE(itemSword.GetTexture()->PixelAt(96, 96), abilitySword.GetTexture()->PixelAt(96, 96));
    EXPECT_EQ(&Assets::Items().GetSprite(Assets::ItemAssetLoader::KLADENETS),
              &Assets::Items().GetSprite(Assets::ItemAssetLoader::Kladenets));
}

TEST_F(GamePacksTest, TheCardPoolTableIsReadWhole)
{
    const std::string& table = Assets::Data().GetText(Assets::DataAssetsLoader::CARD_POOLS);
    EXPECT_TRUE(table.starts_with("TileId,HeroClass,UnlockLevel,Rarity\n"));
}

TEST_F(GamePacksTest, RichTextFindsEveryInlineIconByNumber)
{
    engine::FontLibrary& fonts = GetEngine().GetFonts();
    game::InlineSpriteSheet::Install(fonts);
    for (const game::IconArt::InlineIcon& icon : game::IconArt::InlineSheet())
    {
        SCOPED_TRACE(icon.index);
        const engine::Sprite* sprite = fonts.InlineSprite(icon.index);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite, Assets::CoreUi().FindSprite(icon.sprite));
    }
    EXPECT_EQ(fonts.InlineSprite(11), nullptr) << "a number without an icon";
    fonts.SetInlineSprites(nullptr);
}

TEST_F(GamePacksTest, AReusedAbilityTileStripsWhatCodeAddedToIt)
{
    game::BaseAssetLoader& core = Assets::CoreUiAssets;
    engine::SceneObject& tile = core.CreateGameObject(game::CoreUiAssetsLoader::ABILITY_TILE, true);
    auto* reusable = tile.GetComponent<game::ReusableAsset>();
    ASSERT_NE(reusable, nullptr);
    reusable->SetOnReuse([&tile] { game::BaseAssetLoader::CleanupAddedComponents(tile, nullptr); });
    tile.AddComponent<Host>();
    tile.SetActive(false);

    engine::SceneObject& again =
        core.CreateGameObject(game::CoreUiAssetsLoader::ABILITY_TILE, true);
    ASSERT_EQ(&again, &tile);
    EXPECT_EQ(again.GetComponent<Host>(), nullptr);
    EXPECT_NE(again.GetComponent<game::ReusableAsset>(), nullptr);
}

} // namespace

namespace
{

// Views find their parts by name, so the names a template's shape promises must be there.
TEST_F(GamePacksTest, DialogsAndBarsCarryTheNamedPartsTheirViewsLookFor)
{
    struct Case
    {
        game::BaseAssetLoader* loader;
        const char* name;
        std::vector<std::vector<const char*>> paths;
    };
    const std::vector<Case> cases{
        {&Assets::CoreUiAssets,
         game::CoreUiAssetsLoader::AreYouSureDialog,
         {{"Title"}, {"Description"}}},
        {&Assets::CoreUiAssets,
         game::CoreUiAssetsLoader::OkCancelBottomBar,
         {{"ok-button", "label"}, {"cancel-button", "label"}}},
        {&Assets::CoreUiAssets,
         game::CoreUiAssetsLoader::CancelReloadOrDeckBar,
         {{"cancel-button"}, {"reroll-button", "gem-cost"}, {"deck-button"}}},
        {&Assets::CoreUiAssets,
         game::CoreUiAssetsLoader::ITEM_TILE,
         {{"card", "frame"},
          {"card", "art"},
          {"card", "cost", "cost-text"},
          {"card", "primary", "value"},
          {"card", "durability"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine::SceneObject& root = c.loader->CreateGameObject(c.name, true);
        for (const std::vector<const char*>& path : c.paths)
        {
            const engine::SceneObject* at = &root;
            for (const char* step : path)
            {
                at = at != nullptr ? at->FindChild(step) : nullptr;
            }
            EXPECT_NE(at, nullptr) << path.back();
        }
    }
}

TEST_F(GamePacksTest, TemplatesDrawWhatTheyHold)
{
    GetEngine().GetScreen().SetSize(1920, 1080);
    engine::SceneObject& camera = GetEngine().Scenes().CreateObject("Main Camera");
    camera.GetTransform().SetPosition({0, 0, -1000});
    camera.AddComponent<engine::Camera>().SetOrthographicSize(1300);
    Step();
    const std::size_t empty = GetEngine().GetRenderSystem().Frame().QuadCount();

    Assets::CoreUiAssets.CreateGameObject(game::CoreUiAssetsLoader::MONSTER_TILE, {0, 0, 0}, true);
    Assets::CoreUiAssets.CreateGameObject(game::CoreUiAssetsLoader::AreYouSureDialog, true);
    Step();
    // The tile's frame, art, two icons; the dialog's panel (its shade and buttons come when it
    // is shown).
    EXPECT_GE(GetEngine().GetRenderSystem().Frame().QuadCount(), empty + 5);
}

} // namespace
