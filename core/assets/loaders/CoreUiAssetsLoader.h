/*
 * Holds the pack key and string constants for the shared interface pieces; making, pooling and
 * looking up happen in the base class. An inherited method takes a constant from here and, when no
 * pooled instance is free, asks the pack that BUNDLE_KEY names. Earlier strings are mostly
 * hyphenated and later ones use underscores, and the fields mix two naming styles, so a string
 * cannot be worked out from its field name. Names() lists the fields in their order here, so both
 * must change together.
 */
#pragma once

#include "core/assets/AssetName.h"
#include "core/assets/BaseAssetLoader.h"

#include <span>
#include <string_view>

namespace game
{

// The names in the "coreui" pack: the shared interface pieces (tile views, bars, dialogs, tooltips,
// combat text, the loading screen), the stat and status icons and the deck-box sides. A name is
// read through this class's constants and made or read through its loader in Assets.
class CoreUiAssetsLoader final : public BaseAssetLoader
{
public:
    // Read by Bundle() through a virtual call. It fixes the pack, so a constant from another
    // loader's class passed to this loader is still searched for in "coreui".
    std::string_view BUNDLE_KEY() const override { return "coreui"; }

    static constexpr const char* DEFENDED_SPRITE = "defended-icon";
    static constexpr const char* PROHIBITED_ICON = "prohibited-icon";
    static constexpr const char* CANCEL_BUTTON = "cancel-button";
    static constexpr const char* FIGHT_BUTTON = "fight-button";
    static constexpr const char* TAKE_BUTTON = "take-button";
    static constexpr const char* TRASH_BUTTON = "trash-button";
    static constexpr const char* ACCEPT_BUTTON = "accept-button";
    static constexpr const char* LOADING_SCREEN = "loading-screen";
    static constexpr const char* SMALL_SIMPLE_TOOLTIP = "small-simple-tooltip";
    static constexpr const char* SCROLLING_TEXT = "scrolling-text";
    static constexpr const char* SPIDER = "spider";
    static constexpr const char* TILE_SCROLLING_PAPER = "tile-scrolling-paper";
    static constexpr const char* FLYING_SPRITE = "flying-sprite";
    static constexpr const char* MINT_BOX = "mint-box";
    static constexpr const char* ACCEPT_CANCEL_BUTTON_GROUP = "accept-cancel-button-group";
    static constexpr const char* GEM = "gem";
    static constexpr const char* SHADE = "shade";
    static constexpr const char* SPRITE_BASED_SHADE = "sprite-based-shade";
    static constexpr const char* OK_BOTTOM_BAR = "ok-bottom-bar";
    static constexpr const char* DECK_VIEW = "deck-view";
    static constexpr const char* DELETE_TILE_ICON = "delete-tile-icon";
    static constexpr const char* MONSTER_TILE = "monster-tile";
    static constexpr const char* ITEM_TILE = "item-tile";
    static constexpr const char* ABILITY_TILE = "ability-tile";
    static constexpr const char* TRAIL_HOST = "trail-host";
    static constexpr const char* TOOLTIP_WITH_TITLE = "tooltip-with-title";
    static constexpr const char* OkCancelBottomBar = "ok-cancel-bottom-bar";
    static constexpr const char* DIALOG_BOTTOM_BAR = "dialog-bottom-bar";
    static constexpr const char* DECK_BOX = "deck-box";
    static constexpr const char* SELECT_ITEM_SCREEN = "select-item-screen";
    static constexpr const char* OK_TRASH_BOTTOM_BAR = "ok-trash-bottom-bar";
    // The string leaves out the "bottom" that the field has and that "ok-bottom-bar" and
    // "ok-trash-bottom-bar" keep.
    static constexpr const char* ShopRerollBottomBar = "shop-reroll-bar";
    static constexpr const char* CancelOrDeckBar = "cancel-or-deck-bar";
    // Drops the "or" that CancelOrDeckBar just above keeps: "ok-deck-bar" against
    // "cancel-or-deck-bar".
    static constexpr const char* OkOrDeckBar = "ok-deck-bar";
    static constexpr const char* CancelOrRetryBar = "cancel-or-retry-bar";
    static constexpr const char* CORE_ICON_WITH_TEXT = "core-icon-with-text";
    static constexpr const char* TUTORIAL_MESSAGE_UI = "tutorial-message-ui";
    static constexpr const char* PING = "ping";
    static constexpr const char* NEXT_TILE_DISCARDED_X = "next-tile-discarded-x";
    static constexpr const char* SETTINGS_DIALOG = "settings-dialog";
    static constexpr const char* ACCEPT_BUTTON_WITH_HEALTH_COST = "accept-button-with-health-cost";
    static constexpr const char* ThreeLineText = "three-line-text";
    static constexpr const char* UnmaskFocuser = "unmask-focuser";
    static constexpr const char* AreYouSureDialog = "are-you-sure-dialog";
    static constexpr const char* CombatText = "combat-text";
    // Split as "tile-tool-tip", while "small-simple-tooltip" and "tooltip-with-title" have the
    // word in one piece.
    static constexpr const char* TileTooltip = "tile-tool-tip";
    static constexpr const char* StylizedPing = "stylized-ping";
    static constexpr const char* AnimatedTitleBanner = "animated-title-banner";
    static constexpr const char* AcquireTileBar = "acquire-tile-bar";
    static constexpr const char* StandaloneDialog = "standalone-dialog";
    static constexpr const char* WebView = "web-view";
    static constexpr const char* EarlyAccessDialog = "early-access-dialog";
    static constexpr const char* KeywordHelper = "keyword-helper";
    static constexpr const char* MonsterAttackPatternView = "monster-attack-pattern-view";
    static constexpr const char* MinionTile = "minion-tile";
    // Camel case without hyphens, unlike the strings around it, so evening out the naming here
    // would also mean renaming the pack's entry.
    static constexpr const char* ChoosePotraitDialog = "choosePortraitDialog";
    static constexpr const char* StreamerPotrait = "streamer-portrait";
    // Counterpart of ACCEPT_BUTTON_WITH_HEALTH_COST: the string begins with "accept" although the
    // field says Confirm.
    static constexpr const char* ConfirmButtonWithGoldCost = "accept-button-with-gold-cost";
    // A separate name from MonsterAttackPatternView; nothing in this class picks between them by
    // platform, so the caller has to pass the right one.
    static constexpr const char* MobileMonsterAttackPatternView =
        "mobile-monster-attack-pattern-view";
    // Easily confused with ICON_ATTACK a few fields down: this is "attack-icon" with a hyphen,
    // that is "attack_icon" with an underscore. They are two different names, and mixing them up
    // still compiles.
    static constexpr const char* AttackIconView = "attack-icon";
    static constexpr const char* EnterNameDialog = "enter-name-dialog";
    static constexpr const char* MobileAttackPatternTab = "mobile-attack-pattern-tab";
    // Reload in the field is "reroll" in the string, and the "or" is dropped.
    static constexpr const char* CancelReloadOrDeckBar = "cancel-reroll-deck-bar";
    // No string from here to the end of the list has a hyphen; words are joined by underscores.
    // The place of "icon" varies as well: "icon_sleep" puts it first, "health_icon" last, and
    // "coin" has none.
    static constexpr const char* IconCorrupted = "icon_corrupted";
    static constexpr const char* ICON_ATTACK = "attack_icon";
    static constexpr const char* ICON_SLEEP = "icon_sleep";
    // ICON_ARMOR gives "shield" and ICON_GOLD_BLOCK gives "gold_shield", so the two strings
    // resemble each other more than the fields do.
    static constexpr const char* ICON_ARMOR = "shield";
    static constexpr const char* ICON_POISON = "icon_poison";
    static constexpr const char* ICON_WOUNDED = "icon_wound";
    static constexpr const char* ICON_HEALTH = "health_icon";
    static constexpr const char* ICON_XP = "skill_point_icon";
    static constexpr const char* ICON_RAGE = "rage_icon";
    static constexpr const char* ICON_DECK = "deck_icon";
    static constexpr const char* ICON_COIN = "coin";
    static constexpr const char* ICON_DISARM = "icon_disarm";
    static constexpr const char* ICON_BURN = "icon_burn";
    static constexpr const char* ICON_PIERCE = "icon_piercing";
    static constexpr const char* ICON_QUICK = "bolt";
    static constexpr const char* ICON_RESILIENT = "icon_resilient";
    static constexpr const char* ICON_GOLD_BLOCK = "gold_shield";
    static constexpr const char* BUFF_TILE = "buff_tile";
    static constexpr const char* DEBUFF_TILE = "debuff_tile";
    // The abilities pack has a "doom" too. Equal text does not make them one asset, because each
    // loader asks its own pack and keeps its own pool.
    static constexpr const char* DOOM = "doom";
    static constexpr const char* QQLogo = "qq";
    static constexpr const char* CurseTile = "curse_tile";
    static constexpr const char* AbilityTileBackground = "ability_tile_background";
    // The blurred art is a name of its own ending in "_blurred", here and for the default
    // portrait; nothing in this class derives one from the other.
    static constexpr const char* StreamerArt = "streamer_art";
    static constexpr const char* StreamerArtBlurred = "streamer_art_blurred";
    static constexpr const char* DefaultPortraitArt = "default_portrait_art";
    static constexpr const char* DefaultPortraitArtBlurred = "default_portrait_art_blurred";
    // Twenty names in four runs, one for each material: wooden, copper, cardboard, demonic. Every
    // run goes bottom, front, left, right, lid, and the strings are built as box, side, material,
    // so the copper lid is "box_lid_copper". No run has a back side, and a further material in the
    // same pattern takes five fields.
    static constexpr const char* BoxBottomWooden = "box_bottom_wooden";
    static constexpr const char* BoxFrontWooden = "box_front_wooden";
    static constexpr const char* BoxLeftWooden = "box_left_wooden";
    static constexpr const char* BoxRightWooden = "box_right_wooden";
    static constexpr const char* BoxLidWooden = "box_lid_wooden";
    static constexpr const char* BoxBottomCopper = "box_bottom_copper";
    static constexpr const char* BoxFrontCopper = "box_front_copper";
    static constexpr const char* BoxLeftCopper = "box_left_copper";
    static constexpr const char* BoxRightCopper = "box_right_copper";
    static constexpr const char* BoxLidCopper = "box_lid_copper";
    static constexpr const char* BoxBottomCardboard = "box_bottom_cardboard";
    static constexpr const char* BoxFrontCardboard = "box_front_cardboard";
    static constexpr const char* BoxLeftCardboard = "box_left_cardboard";
    static constexpr const char* BoxRightCardboard = "box_right_cardboard";
    static constexpr const char* BoxLidCardboard = "box_lid_cardboard";
    static constexpr const char* BoxBottomDemonic = "box_bottom_demonic";
    static constexpr const char* BoxFrontDemonic = "box_front_demonic";
    static constexpr const char* BoxLeftDemonic = "box_left_demonic";
    static constexpr const char* BoxRightDemonic = "box_right_demonic";
    static constexpr const char* BoxLidDemonic = "box_lid_demonic";
    // Equal in text to AbilityAssetLoader::BLEED, but looked up in this pack.
    static constexpr const char* BLEED = "bleed";
    static constexpr const char* AcquireTrapIcon = "acquire_trap_icon";
    static constexpr const char* DownArrow = "down_arrow";

    // Every name above with its field and kind, in field order.
    static std::span<const AssetName> Names();
};

} // namespace game
