#pragma once

#include "core/assets/AssetName.h"
#include "core/assets/BaseAssetLoader.h"

#include <span>
#include <string_view>

namespace game
{

// The names in the "items" pack: one picture per item card. A name is read through
// this class's constants and made or read through its loader in Assets.
class ItemAssetLoader final : public BaseAssetLoader
{
public:
    std::string_view BUNDLE_KEY() const override { return "items"; }

    static constexpr const char* SWORD = "sword";
    static constexpr const char* SUNLIGHT_ARMOR = "plate_";
    static constexpr const char* PLATE_ARMOR = "platemail";
    static constexpr const char* PLATE_HELM = "plate_helm";
    static constexpr const char* MAGIC_BOOK = "magic_book";
    static constexpr const char* GOAT_AXE = "goat_axe";
    static constexpr const char* HIPPO_HAMMER = "hammer_hippo";
    static constexpr const char* MINING_HELMET = "mining_helmet";
    static constexpr const char* LEATHER_HELMET = "leather_helm";
    static constexpr const char* ICICLE_DAGGER = "icicle_dagger";
    static constexpr const char* OLAFS_BUCKET_HELM = "olafs_bucket_helm";
    static constexpr const char* DARKEST_CUIRASS = "darkest_cuirass";
    static constexpr const char* DAHJAS_MOONSHINE = "dahjas_moonshine";
    static constexpr const char* BUTCHERS_HATCHET = "butchers_hatchet";
    static constexpr const char* DRAGONS_GOLD = "yellow_potion";
    static constexpr const char* TRANSMOG_POTION = "unicorn_potion";
    static constexpr const char* GREAT_AXE = "great_axe";
    static constexpr const char* KLADENETS = "kladenets";
    static constexpr const char* SHORT_SWORD = "short_sword";
    static constexpr const char* SKELETAL_ARMAMENTS = "skeletal_armaments";
    static constexpr const char* HAMMER = "hammer";
    static constexpr const char* HEALTH_POTION = "health_potion";
    static constexpr const char* MINOR_HEALTH = "minor_health_potion";
    static constexpr const char* GOLD_CHEST = "golden_chest";
    static constexpr const char* HOLY_SHIELD = "holy_shield";
    static constexpr const char* CRUSADER_CLUB = "crusader_staff";
    static constexpr const char* DAGGER = "dagger";
    static constexpr const char* WOODEN_SHIELD = "wooden_shield";
    static constexpr const char* LONG_SWORD = "long_sword";
    static constexpr const char* WIZARD_HAT = "wizard_hat";
    static constexpr const char* WIZARD_ROBE = "wizard_robes";
    static constexpr const char* CLAYMORE = "claymore";
    static constexpr const char* MACE = "mace";
    static constexpr const char* LONGBOW = "longbow";
    static constexpr const char* CROSSBOW = "crossbow";
    static constexpr const char* SPEAR = "spear";
    static constexpr const char* CHAINMAIL = "chainmail";
    static constexpr const char* LEATHER_ARMOR = "leather_armor";
    static constexpr const char* HOLY_GRENADE = "holy_grenade";
    static constexpr const char* BRIGAND_ARMOR = "brigand_armor";
    static constexpr const char* THIEF_GLOVE = "thiefs_glove";
    static constexpr const char* POISON_POTION = "poison_potion";
    static constexpr const char* LIONGUARD = "lionguard";
    static constexpr const char* SNOWBALL = "snowball";
    static constexpr const char* SPIKED_SHIELD = "spiked_shield";
    static constexpr const char* ICE_PICK = "ice_pick";
    static constexpr const char* TOME_OF_ELEMENTAL_MAGIC = "tome_of_elemental_magic";
    static constexpr const char* TREASURE_CHEST = "treasure_chest";
    static constexpr const char* PIRATE_HAT = "pirates_top_hat";
    static constexpr const char* SOUL_STONE = "soulstone";
    static constexpr const char* DEATH_MASK = "death_mask";
    static constexpr const char* PIRATE_SWORD = "pirate_sword";
    static constexpr const char* EYEPATCH = "eyepatch";
    static constexpr const char* AMANITA_ESSENCE = "amanita_essence";
    static constexpr const char* PIPE_SWORD = "pipe_sword";
    static constexpr const char* FIRESTARTER_STAFF = "firestarter_staff";
    static constexpr const char* DRAGON_PAW = "dragon_paw";
    static constexpr const char* SNOWSHOES = "snowshoes";
    static constexpr const char* PIPE_STAFF = "pipe_staff";
    static constexpr const char* CHILL_STAFF = "chill_staff";
    static constexpr const char* MYSTIC_DAGGER = "mystic_dagger";
    static constexpr const char* ARCHMAGIS_AMULET = "archmagis_amulet";
    static constexpr const char* ORACLE_ROD = "oracle_rod";
    static constexpr const char* MATCHES = "matches";
    static constexpr const char* WITCHES_BROOM = "witches_broom";
    static constexpr const char* SPELLBENDER_BRACERS = "spellbender_bracers";
    static constexpr const char* TENTACLE = "tentacle";
    static constexpr const char* SMASHGUD = "smashgud";
    static constexpr const char* SPIKED_CLUB = "spiked_club";
    static constexpr const char* LORDS_HELM = "lords_helm";
    static constexpr const char* BATTLEWORN_GAUNTLETS = "battleworn_gauntlet";
    static constexpr const char* PIRATE_LOCKBOX = "pirate_lockbox";
    static constexpr const char* RUBY_RING = "ruby_ring";
    static constexpr const char* DEATHBLOW_KATANA = "deathblow_katana";
    static constexpr const char* DRUM = "drum";
    static constexpr const char* DART_GUN = "dart_gun";
    static constexpr const char* JEWELED_SLIPPERS = "jeweled_slippers";
    static constexpr const char* FROSTBITE_CHARM = "frostbite_charm";
    static constexpr const char* ONIGUARD_HELM = "oniguard_helm";
    static constexpr const char* REHYDRATION_FLASK = "rehydration_flask";
    static constexpr const char* PYRO_GLOVES = "pyro_gloves";
    static constexpr const char* APPRENTICE_HAT = "apprentice_hat";
    static constexpr const char* PIPE_DAGGER = "pipe_dagger";
    static constexpr const char* BLACKJACK = "blackjack";
    static constexpr const char* BRASS_KNUCKLES = "brass_knuckles";
    static constexpr const char* VAGABOND_BOOTS = "vagabond_boots";
    static constexpr const char* BLOODY_DAGGER = "bloody_dagger";
    static constexpr const char* SKELETON_KEY = "skeleton_key";
    static constexpr const char* SHUIRKEN = "shuriken";
    static constexpr const char* THIEFS_BELT = "thiefs_belt";
    static constexpr const char* BONE_DAGGER = "bone_dagger";
    static constexpr const char* SHREDDERS = "shredders";
    static constexpr const char* NEEDLE = "needle";
    static constexpr const char* NINJA_HEADBAND = "ninja_headband";
    static constexpr const char* FOX_MASK = "fox_mask";
    static constexpr const char* ALCHEMIST_TABLE = "alchemy_kit";
    static constexpr const char* PLAGUE_MASK = "plague_mask";
    static constexpr const char* VIPER_STING = "vipers_tooth";
    static constexpr const char* COMBAT_KNIFE = "combat_knife";
    static constexpr const char* DRAGON_FANG = "dragon_fang";
    static constexpr const char* MISFIT_MASK = "misiftmask";
    static constexpr const char* ROYAL_RAPIER = "rapier";
    static constexpr const char* SINISTER_CHARM = "sinister_charm";
    static constexpr const char* FIRECRACKER = "firecracker";
    static constexpr const char* GILDED_SAI = "gilded_sai";
    static constexpr const char* CROWBAR = "crowbar";
    static constexpr const char* ANCIENT_TOME = "ancient_tome";
    static constexpr const char* SNOW_PARKA = "snow_parka";
    static constexpr const char* TOMBSTONE = "tombstone";
    static constexpr const char* SCYTHE = "scythe";
    static constexpr const char* ACOLYTE_ROBES = "acolyte_robes";
    static constexpr const char* KRIS_OF_THE_ABYSS = "kris_of_the_abyss";
    static constexpr const char* SHOVEL = "shovel";
    static constexpr const char* BONE_NECKLACE = "bone_necklace";
    static constexpr const char* SUMMONING_STAFF = "summoning_staff";
    static constexpr const char* DEMONIC_DAGGER = "demonic_dagger";
    static constexpr const char* WAGGUS_HAND = "waggus_hand";
    static constexpr const char* STARVING_SICKLE = "starving_sickle";
    static constexpr const char* REAPERS_RAZOR = "reapers_razor";
    static constexpr const char* CARDOSOS_SCYTHE = "cardosos_scythe";
    static constexpr const char* RATTLEBONES_CUIRASS = "bone_armor";
    static constexpr const char* COWBELL = "cowbell";
    static constexpr const char* MEMENTO_MORI = "memento_mori";
    static constexpr const char* PICKLED_MONSTER = "pickled_monster";
    static constexpr const char* NECRODUDES_CAP = "necrodudes_cap";
    static constexpr const char* MORTAL_COIL = "chain_hook";
    static constexpr const char* CURSED_BLADE = "cursed_blade";
    static constexpr const char* BOTTLE_OF_DJINN = "bottle_of_djinn";
    static constexpr const char* CAPTAINS_HAT = "captains_hat";
    static constexpr const char* TRASH_CAN = "trash_can";
    static constexpr const char* LUCKY_ACE = "lucky_ace";
    static constexpr const char* ROYAL_TOMBSTONE = "royal_tombstone";
    static constexpr const char* ARCHMAGES_OPUS = "archmages_opus";
    static constexpr const char* CARDOSOS_CHAPEAU = "cardosos_chapeau";
    static constexpr const char* NECROTOME = "necrotome";
    static constexpr const char* VOODOO_DOLL = "voodoo_doll";
    static constexpr const char* Unidentified = "unidentified";
    static constexpr const char* UnsavoryRelic = "unsavory_relic";
    static constexpr const char* HealingStaff = "healing_staff";
    static constexpr const char* WroughtIronTorch = "ironwrought_torch";
    static constexpr const char* BatKingsMantle = "helm_of_the_bat_king";
    static constexpr const char* ShadowCrown = "shadow_crown";
    static constexpr const char* DawnGuard = "dawnguard";
    static constexpr const char* OpulentHand = "opulent_hand";
    static constexpr const char* BramblewoodCrown = "bramblewood_crown";
    static constexpr const char* WitchHuntersCopotain = "witch_hunters_copotain";
    static constexpr const char* CelestialMaul = "celestial_maul";
    static constexpr const char* StaffOfTheSeraphim = "staffoftheseraphim";
    static constexpr const char* MonkeysPaw = "monkeys_paw";
    static constexpr const char* CoiledLeech = "coiled_leech";
    static constexpr const char* DemonicChest = "demonic_chest";
    static constexpr const char* AtomicBulwark = "atomic_bulwark";
    static constexpr const char* Hellfone = "hellfone";
    static constexpr const char* DemonEarRosary = "demon_ear_rosary";
    static constexpr const char* Sharur = "sharur";
    static constexpr const char* KikisBow = "kikis_bow";
    static constexpr const char* QueensGrail = "queens_grail";
    static constexpr const char* HuntersRifle = "hunters_rifle";
    static constexpr const char* GoliathSlayer = "goliath_slayer";
    static constexpr const char* OlBessie = "ol_bessie";
    static constexpr const char* PrimalArmor = "primary_armor";
    static constexpr const char* ExplosiveTrap = "explosive_trap";
    static constexpr const char* BeastSlayerCrossbow = "beastslayer_crossbow";
    static constexpr const char* CatMask = "cat_mask";
    static constexpr const char* ToothOfTheForest = "tooth_of_the_forest";
    static constexpr const char* FlareGun = "flare_gun";
    static constexpr const char* Bayonet = "bayonet";
    static constexpr const char* BeastlyMantle = "bear_pelt";
    static constexpr const char* Penance = "penance";
    static constexpr const char* HolySymbol = "holy_symbol";
    static constexpr const char* JudgmentalBlade = "judgmental_blade";
    static constexpr const char* JackalMask = "jackal_mask";
    static constexpr const char* Musket = "musket";
    static constexpr const char* RejuvenatingTunic = "rejuvenating_tunic";
    static constexpr const char* BearTrap = "bear_trap";
    static constexpr const char* TrappersCap = "trappers_cap";
    static constexpr const char* WildcatTalons = "wildcat_talons";
    static constexpr const char* StagHelm = "deer_helm";
    static constexpr const char* RuneBlade = "rune_blade";
    static constexpr const char* Quiver = "quiver";
    static constexpr const char* TreeBarkArmor = "tree_bark_armor";
    static constexpr const char* HawkeyeVisor = "hawkeye_visor";
    static constexpr const char* Razorwind = "razorwind";
    static constexpr const char* ForestCharm = "forest_charm";
    static constexpr const char* PoisonTrap = "poison_trap";
    static constexpr const char* LightningTrap = "lightning_trap";
    static constexpr const char* Firemaw = "firemaw";
    static constexpr const char* WildflowerCrown = "wildflower_crown";
    static constexpr const char* Stairs = "stairs";
    static constexpr const char* Gift = "gift";
    static constexpr const char* Binoculars = "binoculars";
    static constexpr const char* PotionOfRegeneration = "potion_of_regeneration";
    static constexpr const char* LiquidArmor = "liquid_shield";
    static constexpr const char* FrostTrap = "frost_trap";
    static constexpr const char* WishingLamp = "wishing_lamp";
    static constexpr const char* Kladenets = "kladenets";

    // Every name above with its field and kind, in field order.
    static std::span<const AssetName> Names();
};

} // namespace game
