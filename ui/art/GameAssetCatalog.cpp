/*
 * Fills the engine's catalog with a recipe for each sprite and a builder for each template of the
 * asset packs. Register walks the loaders and, pack by pack, adds the names of the asset table and
 * then the extra names listed here; the view classes register their own templates at the end.
 * Sprites go through RegisterSprite to SpriteFor, which asks the specialised art classes first and
 * InterfaceArt last. A sprite name that none of them draws is logged as an error and left out, and
 * the walk goes on.
 */
#include "ui/art/GameAssetCatalog.h"

#include "core/assets/Assets.h"
#include "engine/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "narration/tutorial/TutorialTemplates.h"
#include "text/TextCase.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/art/CardArt.h"
#include "ui/art/DeckBoxArt.h"
#include "ui/art/IconArt.h"
#include "ui/art/InterfaceArt.h"
#include "ui/between/BetweenScreens.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/debug/DebugTools.h"
#include "ui/encyclopedia/EncyclopediaScreens.h"
#include "ui/frontend/FrontendArt.h"
#include "ui/frontend/FrontendScreens.h"
#include "ui/heroes/HeroScreens.h"
#include "ui/hud/HudTemplates.h"
#include "ui/meta/Credits.h"
#include "ui/meta/HelpDialog.h"
#include "ui/meta/PageDialog.h"
#include "ui/meta/PortraitArt.h"
#include "ui/meta/PortraitDialog.h"
#include "ui/modes/ModeScreens.h"
#include "ui/online/OnlineScreens.h"
#include "ui/screens/DungeonScreens.h"
#include "ui/shop/ShopScreens.h"
#include "ui/templates/TemplateBuilders.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game
{
namespace
{

// The array sizes in this group are written out and must follow the lists. One name too many does
// not compile, but one too few leaves a null pointer at the end, and RegisterSprite's std::string
// parameter cannot be built from null. The four frames are drawn in SpriteFor; the other names
// here reach InterfaceArt.
constexpr std::array<const char*, 22> CORE_UI_EXTRA{"frame_monster",
                                                    "frame_item",
                                                    "frame_ability",
                                                    "frame_minion",
                                                    "button_green",
                                                    "button_red",
                                                    "button_blue",
                                                    "button_gold",
                                                    "panel",
                                                    "panel_dark",
                                                    "tooltip",
                                                    "bar_back",
                                                    "bar_fill",
                                                    "banner",
                                                    "glow",
                                                    "title_banner_cloth",
                                                    "title_banner_tail",
                                                    "emblem_defeat",
                                                    "emblem_victory",
                                                    "victory_banner",
                                                    "pip_dot",
                                                    "spotlight_hole"};
constexpr std::array<const char*, 1> HEROES_EXTRA{"hero_frame"};
constexpr std::array<const char*, 1> MAP_EXTRA{"parchment"};
// The core interface pack lists a "glow" as well. The names are looked up per pack, and
// InterfaceArt hands this one on to the same drawing.
constexpr std::array<const char*, 2> EFFECTS_EXTRA{Assets::EFFECTS_SPRITE_SLASH, "glow"};
constexpr std::array<const char*, 4> PREDUNGEON_EXTRA{
    "logo", FrontendArt::INTRO_LANDSCAPE, FrontendArt::MENU_WINDOW, FrontendArt::MENU_CANDLE};
constexpr std::array<const char*, 1> FIGURE_EXTRA{"figure"};
constexpr std::array<const char*, 1> EFFECTS_TEMPLATES{Assets::EFFECTS_PREFAB_SPELLANIMATION};

// What CardArt gives for items, abilities and traits is final, with no second try elsewhere. The
// core interface and "predungeonui" packs fall through to InterfaceArt when their own branches
// find nothing, and the remaining packs go there directly.
std::optional<engine::SpriteRecipe> SpriteFor(std::string_view pack, const std::string& name)
{
    if (pack == Assets::ASSET_BUNDLE_ITEMS)
    {
        return CardArt::ItemPicture(name);
    }
    if (pack == Assets::ASSET_BUNDLE_ABILITIES)
    {
        return CardArt::AbilityPicture(name);
    }
    if (pack == "traits")
    {
        return CardArt::PerkPicture(name);
    }
    if (pack == Assets::ASSET_BUNDLE_CORE_UI)
    {
        if (name == "frame_monster")
        {
            // The label goes in as a function rather than as text, so the string resource is read
            // when that function is called and not on this line.
            return CardArt::TileFrame(ArtPalette::KIND_MONSTER,
                                      [] { return StringResource::Misc::TileKindMonster; });
        }
        if (name == "frame_item")
        {
            return CardArt::TileFrame(ArtPalette::KIND_ITEM,
                                      [] { return StringResource::Misc::TileKindItem; });
        }
        if (name == "frame_ability")
        {
            return CardArt::TileFrame(
                ArtPalette::KIND_ABILITY, [] { return StringResource::Misc::TileKindAbility; },
                CardArt::ABILITY_WINDOW);
        }
        if (name == "frame_minion")
        {
            return CardArt::TileFrame(ArtPalette::KIND_MINION, []
                                      { return TextCase::ToUpper(StringResource::Misc::Minion); });
        }
        if (name == "buff_tile")
        {
            return CardArt::TileGround(ArtPalette::KIND_BUFF, "bless");
        }
        if (name == "debuff_tile")
        {
            return CardArt::TileGround(ArtPalette::KIND_DEBUFF, "curse_of_weakness");
        }
        if (name == "curse_tile")
        {
            return CardArt::TileGround(ArtPalette::KIND_CURSE, "skull");
        }
        if (name == "ability_tile_background")
        {
            return CardArt::TileGround(ArtPalette::KIND_ABILITY, "magic");
        }
        // The first of the three that knows the name wins, so an icon that shared its name with a
        // deck box or a portrait would not be reached.
        if (auto box = DeckBoxArt::Recipe(name))
        {
            return box;
        }
        if (auto portrait = PortraitArt::Recipe(name))
        {
            return portrait;
        }
        if (auto icon = IconArt::Recipe(name))
        {
            return icon;
        }
    }
    if (pack == "predungeonui")
    {
        if (auto art = FrontendArt::Recipe(name))
        {
            return art;
        }
    }
    return InterfaceArt::Recipe(pack, name);
}

// Extra names arrive as const char* and are turned into a temporary std::string for the call, so
// they must not be null.
void RegisterSprite(engine::AssetCatalog& catalog, std::string_view pack, const std::string& name)
{
    if (auto recipe = SpriteFor(pack, name))
    {
        // The recipe is not used again here, so it is moved, which spares a copy of the draw
        // function inside it.
        catalog.AddSprite(pack, name, std::move(*recipe));
    }
    else
    {
        engine::Log::Error("No picture is drawn for sprite \"" + name + "\" of asset pack \"" +
                           std::string(pack) + "\"");
    }
}

} // namespace

// The spans point into arrays and a vector with static storage, so a caller may keep them after
// the call.
std::span<const char* const> GameAssetCatalog::ExtraSprites(std::string_view pack)
{
    if (pack == Assets::ASSET_BUNDLE_CORE_UI)
    {
        // Built once, on the first call, and not changed afterwards, so the span over the vector
        // stays valid. It holds the 22 names above and then the icons the loader's table lacks: if
        // the table named 30 of the 43 icons, 13 would be added, 35 names in all.
        static const auto all = []
        {
            std::vector<const char*> names(CORE_UI_EXTRA.begin(), CORE_UI_EXTRA.end());
            for (const char* icon : IconArt::Names())
            {
                // The icons the core interface table already names as sprites are not extra.
                bool isDeclared = false;
                for (const AssetName& declared : CoreUiAssetsLoader::Names())
                {
                    // The kind is compared too, so a template that shares an icon's name does not
                    // keep the icon off the list. Wrapping the name in a string_view compares the
                    // text and not the pointers.
                    isDeclared = isDeclared || (declared.kind == AssetKind::Sprite &&
                                                std::string_view(declared.name) == icon);
                }
                if (!isDeclared)
                {
                    names.push_back(icon);
                }
            }
            return names;
        }();
        return all;
    }
    if (pack == "heroes")
    {
        return HEROES_EXTRA;
    }
    if (pack == "map")
    {
        return MAP_EXTRA;
    }
    if (pack == Assets::ASSET_BUNDLE_EFFECTS)
    {
        return EFFECTS_EXTRA;
    }
    if (pack == "predungeonui")
    {
        return PREDUNGEON_EXTRA;
    }
    if (pack == Assets::ASSET_BUNDLE_SPINE_MONSTERS || pack == "intro")
    {
        return FIGURE_EXTRA;
    }
    // A pack without extras gives an empty span, so Register can loop over the result without a
    // check.
    return {};
}

std::span<const char* const> GameAssetCatalog::ExtraTemplates(std::string_view pack)
{
    if (pack == Assets::ASSET_BUNDLE_EFFECTS)
    {
        return EFFECTS_TEMPLATES;
    }
    return {};
}

// The loop has to run before the view classes register: their templates are meant to replace the
// generic ones that TemplateBuilders supplies under the same names, and the other order would put
// the generic shapes last.
void GameAssetCatalog::Register(engine::AssetCatalog& catalog)
{
    for (BaseAssetLoader* loader : Assets::Loaders())
    {
        const std::string_view pack = loader->BUNDLE_KEY();
        for (const AssetName& asset : Assets::NamesOf(pack))
        {
            // Only templates and sprites need code behind them here; names of another kind in the
            // table are passed over.
            if (asset.kind == AssetKind::Template)
            {
                catalog.AddTemplate(pack, asset.name, TemplateBuilders::For(pack, asset.name));
            }
            else if (asset.kind == AssetKind::Sprite)
            {
                RegisterSprite(catalog, pack, asset.name);
            }
        }
        for (const char* name : ExtraSprites(pack))
        {
            RegisterSprite(catalog, pack, name);
        }
        for (const char* name : ExtraTemplates(pack))
        {
            catalog.AddTemplate(pack, name, TemplateBuilders::For(pack, name));
        }
    }
    // The views' own templates, in place of the generic shapes of the same names.
    ChromeTemplates::Register(catalog);
    HudTemplates::Register(catalog);
    DungeonScreens::Register(catalog);
    BetweenScreens::Register(catalog);
    ShopScreens::Register(catalog);
    OnlineScreens::Register(catalog);
    TutorialTemplates::Register(catalog);
    FrontendScreens::Register(catalog);
    HeroScreens::Register(catalog);
    StandaloneDialog::Register(catalog);
    Credits::Register(catalog);
    HelpDialog::Register(catalog);
    EncyclopediaScreens::Register(catalog);
    ModeScreens::Register(catalog);
    ChoosePortraitDialog::Register(catalog);
    DebugTools::Register(catalog);
}

} // namespace game
