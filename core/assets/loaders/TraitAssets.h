#pragma once

#include "core/assets/AssetName.h"
#include "core/assets/BaseAssetLoader.h"

#include <span>
#include <string_view>

namespace game
{

// The names in the "traits" pack: the perk screens and one picture per perk. A name is read through
// this class's constants and made or read through its loader in Assets.
class TraitAssets final : public BaseAssetLoader
{
public:
    std::string_view BUNDLE_KEY() const override { return "traits"; }

    static constexpr const char* TraitStickerView = "trait-sticker";
    static constexpr const char* TraitScreen = "trait-screen";
    static constexpr const char* TraitRow = "trait-row";
    static constexpr const char* PerkDetailScreen = "perk-detail-view";
    static constexpr const char* PerkDetailRow = "perk-row";
    static constexpr const char* Sturdy = "strudy";
    static constexpr const char* Acolyte = "archmage";
    static constexpr const char* Rich = "greedy";
    static constexpr const char* Vampire = "vampire";
    static constexpr const char* Berserker = "berserker";
    static constexpr const char* Flex = "tough2";
    static constexpr const char* Skull = "skull";
    static constexpr const char* Scrappy = "scrappy";
    static constexpr const char* Survivor = "survivor";
    static constexpr const char* Stout = "tough2";
    static constexpr const char* Alchemist = "alchemist";
    static constexpr const char* Intelligent = "intelligent";
    static constexpr const char* Champion = "champion";
    static constexpr const char* Warmonger = "warmonger";
    static constexpr const char* Thorny = "thorny";
    static constexpr const char* MartialArtist = "martial_artist";
    static constexpr const char* WeaponMaster = "weapon_master";
    static constexpr const char* Tinker = "tinker";
    static constexpr const char* Sneaky = "sneaky";
    static constexpr const char* Arcanist = "arcanist";
    static constexpr const char* Blessed = "bless";
    static constexpr const char* Giantslayer = "giantslayer";
    static constexpr const char* Elementalist = "elementalist";
    static constexpr const char* Poet = "poet";
    static constexpr const char* Jester = "jester";
    static constexpr const char* Balanced = "balanced";
    static constexpr const char* Savage = "savage";
    static constexpr const char* Brawler = "brawler";
    static constexpr const char* OneArmed = "one_armed";
    static constexpr const char* Privileged = "privileged";
    static constexpr const char* Adventurer = "adventurer";
    static constexpr const char* Miner = "miner";
    static constexpr const char* Brewer = "brewer";
    static constexpr const char* ScaredyCat = "scaredy_cat";
    static constexpr const char* Valiant = "valiant";
    static constexpr const char* Radioactive = "radioactive";
    static constexpr const char* Anarchist = "anarchist";
    static constexpr const char* Scrapper = "scrapper";
    static constexpr const char* PackRat = "packRat";
    static constexpr const char* Greedy = "rich";
    static constexpr const char* Beggar = "beggar";
    static constexpr const char* Riffraff = "riffraff";
    static constexpr const char* Hornet = "hornet";
    static constexpr const char* Cautious = "cautious";
    static constexpr const char* Stabby = "stabby";
    static constexpr const char* Toxic = "toxic";
    static constexpr const char* Ghostly = "ghostly";
    static constexpr const char* Chill = "chill";
    static constexpr const char* StreetRat = "street_rat";
    static constexpr const char* Necrodude = "necrodude";
    static constexpr const char* Cannibal = "cannibal";
    static constexpr const char* PuppetMaster = "puppet_mater";
    static constexpr const char* Judicator = "judciator";
    static constexpr const char* Priestess = "priestess";
    static constexpr const char* Queen = "queen";
    static constexpr const char* Thief = "thief";
    static constexpr const char* Devoted = "devoted";
    static constexpr const char* Salamander = "salamander";
    static constexpr const char* Reaper = "reaper";
    static constexpr const char* Crusader = "crusader";
    static constexpr const char* Peaceful = "peaceful";
    static constexpr const char* Sacred = "sacred";
    static constexpr const char* Pure = "pure";
    static constexpr const char* Trapper = "trapper";
    static constexpr const char* Ranger = "ranger";
    static constexpr const char* Sharpshooter = "sharpshooter";
    static constexpr const char* Scout = "scout";
    static constexpr const char* Forester = "forester";
    static constexpr const char* Bandit = "bandit";
    static constexpr const char* Fencer = "fencer";
    static constexpr const char* Sniper = "sniper";
    static constexpr const char* Battlemage = "battlemage";

    // Every name above with its field and kind, in field order.
    static std::span<const AssetName> Names();
};

} // namespace game
