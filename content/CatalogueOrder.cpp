#include "content/CatalogueOrder.h"

#include <array>

namespace game
{
namespace
{

// Every tile builder of the catalogue, in catalogue order. Seeded random picks index into lists
// made in this order, so it never changes.
constexpr std::array<std::string_view, 420> TILE_ORDER{
    "ThickHide", "ShakeItOff", "Rush", "Swipe", "Crush", "Trample", "Pounce", "MinionTaunt",
    "Quickness", "Roar", "VidoMinion", "PetFood", "SwapHeroes", "Tier1CompanionAbility",
    "Tier2CompanionAbility", "Tier3CompanionAbility", "Distract", "TrainPet", "RapidFire",
    "Campout", "Volley", "SuppressingFire", "ToMySide", "WeakSpot", "Disengage", "MastersBond",
    "LionsRoar", "SerpentStrike", "SoothePet", "QuickShot", "HeartShot", "Lure", "Seek", "Reload",
    "PinningShot", "AimedShot", "ThornyVines", "Quiver", "Binoculars", "LiquidArmor",
    "PotionOfRegeneration", "TreeBarkArmor", "HawkeyeVisor", "Beastslayer", "Firemaw",
    "WildflowerCrown", "Razorwind", "ForestCharm", "HuntersRifle", "FlareGun", "JackalMask",
    "CatMask", "Bayonet", "BeastlyMantle", "TrappersCap", "StagHelm", "WildcatTalons", "RuneBlade",
    "ToothOfTheForest", "ExplosiveTrap", "BearTrap", "PoisonTrap", "FrostTrap", "LightningTrap",
    "PrimalArmor", "RejuvenatingTunic", "OlBessie", "GoliathSlayer", "TakeAim", "BloodHound",
    "Renounce", "RenounceLight", "RenounceDarkness", "HolyFury", "Ascendance", "Pacifism",
    "Vigilance", "CorruptingTouch", "HolyStrike", "Perserverance", "BlindingLight", "HanasFury",
    "HanasGrace", "EnlightenWeapon", "Shadowburn", "Rejuvenate", "Devotion", "QueensGrail",
    "JudgmentalBlade", "HolySymbol", "DahjasMoonshine", "KikisBow", "Sharur", "DemonEarRosary",
    "DemonicChest", "CoiledLeech", "MonkeysPaw", "StaffOfTheSeraphim", "CelestialMaul",
    "WitchHuntersCopotain", "TheDarkestCuirass", "AtomicBulwark", "BramblewoodCrown", "OpulentHand",
    "Temptation", "MartyrsEssence", "Dawnguard", "IllOmens", "ShadowCrown", "InquisitorsFist",
    "BatKingsMantle", "WroughtIronTorch", "ClericsBattleStaff", "HanasBlessing", "CurseOfWeakness",
    "CurseOfTongues", "BlessingOfMagic", "BlessingOfMight", "BlessingOfHealth", "BlessingOfPlenty",
    "PurgeDarkness", "UnsavoryRelic", "HanasProtection", "FlashHeal", "HolyHammer", "ArchmagesOpus",
    "Zevevuz", "MinionZevevuz", "Hellfone", "Stairs", "EmptyFloorTile", "Gift", "ReapersCurse",
    "VoodooDoll", "NecroTome", "CardososChapeau", "SkeletalArmaments", "TrashCan", "CaptainsHat",
    "BarrelAgedDjinn", "Penance", "Kladenets", "HauntedBlade", "MortalCoil", "RattlebonesCuirass",
    "CardososScythe", "ReapersRazor", "StarvingSickle", "NecrodudesCap", "PickledMonster",
    "MementoMori", "CowBell", "LuckyAce", "SnowParka", "AncientTome", "MinersHat", "Crowbar",
    "WaggusHand", "BoneShardDagger", "DemonicDagger", "SummoningStaff", "BoneNecklace", "Shovel",
    "KrisOfTheAbyss", "AcolyteRobes", "Scythe", "Tombstone", "RoyalTombstone", "GildedSai",
    "Firecracker", "SinisterCharm", "RoyalRapier", "MisfitMask", "CombatKnife", "ViperSting",
    "PlagueMask", "FoxMask", "AlchemistTable", "NinjaHeadband", "DartGun", "Shredders",
    "DragonFang", "ThiefsBelt", "Shuriken", "SkeletonKey", "BloodyDagger", "VagabondBoots",
    "BrassKnuckles", "Blackjack", "PipeDagger", "ApprenticeCap", "RedbeardsGlove",
    "FlaskOfRehydration", "OniguardHelm", "JeweledSlippers", "FrostbiteCharm", "Tranquilizer",
    "DeathblowKatana", "Drums", "LordsHelm", "BattlewornGauntlets", "SpikedClub", "Smashgud",
    "Tentacle", "RubyRing", "SpellbenderBracers", "WitchesBroom", "Matches", "OracleRod",
    "ArchmagisAmulet", "MysticDagger", "ChillStaff", "PipeStaff", "Snowshoes", "DragonPaw",
    "FirestarterStaff", "GreatAxe", "UnicornPotion", "DragonsGold", "ButchersCleaver",
    "SpikedShield", "AmanitaEssence", "MysticEyepatch", "PirateLockbox", "WishingLamp",
    "TreasureChest", "GoldChest", "SpiritStone", "TomeOfElementalMagic", "Snowball", "Longbow",
    "Crossbow", "PoisonPotion", "HolyGrenade", "CrusaderClub", "HolyShield", "Lionguard",
    "CaptainsCutlass", "PirateHat", "BrigandArmor", "ThiefGlove", "MinorHealth", "HealthPotion",
    "Hammer", "IcePick", "Dagger", "ShortSword", "PipeSword", "PlateArmor", "WoodenShield",
    "Claymore", "Spear", "Sword", "IcicleDagger", "DeathMask", "BucketHelm", "LeatherArmor",
    "MageRobes", "MageHat", "GoatAxe", "GregorysHammer", "LeatherHelm", "PlateHelm", "ChainMail",
    "SunlightCuirass", "WishHealth", "WishGold", "WishStrength", "Exorcism", "CallOfTheDepths",
    "SoulSurvivor", "SoulBeam", "ToxicBlood", "GarbageGolem", "Enfeeble", "CardososThirst",
    "BloodMoney", "DrainEssence", "Fear", "Reap", "SkeletonParty", "SoulBurst", "VampiricBite",
    "DarkRitual", "PuppetMaster", "BoneArmor", "Harvest", "Devour", "SoulLink", "HeartyBones",
    "SoulFeast", "LifeSip", "SurgingFlame", "GustOfWind", "Jumpstart", "BladeDancer", "Counterfeit",
    "NinjaTraining", "Plaguebringer", "Bribe", "Pickpocket", "FalseAlarm", "Cull", "Hide", "Bounty",
    "Boast", "Intimidate", "Disintegrate", "Heist", "Rage", "HiddenBlades", "Slay", "Hamstring",
    "PerfectStorm", "BattleSong", "ExplosiveRunes", "LightningStrike", "Knockout", "Slam",
    "Warmblooded", "IronSkin", "Frenzy", "StunTest", "Retaliate", "ArmorUp", "SleightOfHand", "Zap",
    "Charge", "Doom", "Megaton", "CurseOfRadiation", "CurseOfSilence", "CurseOfGreed", "Stupidity",
    "Salvage", "Flex", "DualWield", "SpiderBite", "ShadowBolt", "DesperatePrayer", "Heal", "Dodge",
    "Fireball", "Pyroclasm", "ElementalDestruction", "Taunt", "Sharpen", "Icebolt",
    "LightningStorm", "Incinerate", "Stab", "Meditate", "Blastwave", "Blizzard", "Teleport",
    "Shatter", "Char", "GutPunch", "ManaShield", "Vanish", "Eviscerate", "Backstab", "Scorch",
    "Smite", "LeechMana", "IceArmor", "BodySlam", "DefensiveStance", "Parry", "Execute",
    "MightySwing", "Slash", "Thrust", "Cleave", "Cardoso", "Knave", "Itchitah", "Elmer", "Treant",
    "RoyalGuard", "RoyalGuardElite", "Jackal", "JackalVagabond", "JackalAssassin", "Skeleton",
    "AncientSkeleton", "Cleric", "SkeletonKing", "PirateGirl", "TrashGolem", "Peasant", "Biker",
    "Gobloid", "GobloidKnucklehead", "GobloidKing", "Trickster", "Automaton", "AutomatonV2",
    "Swampalina", "Voduvavo", "Dragon", "GhostKing", "Nukadog", "Pirate", "Harpy", "WindRunner",
    "Cooltist", "Zealnut", "Viking", "Bear", "Bramble", "Slime", "TheExile", "PerkQueen",
    "PerkPriestess", "PerkRiffRaff", "MinionGolem", "MinionTreant", "MinionSkeleton",
    "MinionAncientSkeleton",
};

// Every perk builder, in the order of the perk lists.
constexpr std::array<std::string_view, 67> PERK_ORDER{
    "Queen", "Priestess", "Ranger", "Forester", "Scout", "Sharpshooter", "Trapper", "Sniper",
    "Bandit", "Fencer", "Battlemage", "Pure", "Peaceful", "Reaper", "Salamander", "Devoted",
    "Judicator", "Ventriloquist", "Cannibal", "StreetRat", "Chill", "Ghostly", "Toxic", "Necrodude",
    "Stabby", "Cautious", "Hornet", "Riffraff", "Beggar", "Scrapper", "PackRat", "GreedyPerk",
    "Anarchist", "Radioactive", "Valiant", "ScaredyCat", "Miner", "Brewer", "Adventurer",
    "Privileged", "OneArmed", "Crafty", "Savage", "BalancedPerk", "Jester", "Poet", "Sturdy",
    "Tinker", "Intelligent", "Champion", "Giantslayer", "Elementalist", "Warmonger", "Alchemist",
    "Sneaky", "Thorny", "MartialArtist", "Arcanist", "Acolyte", "Rich", "Blessed", "Vampire",
    "Berserker", "Scrappy", "Survivor", "Stout", "Crusader",
};

} // namespace

std::span<const std::string_view> CatalogueOrder::Tiles()
{
    return TILE_ORDER;
}

std::span<const std::string_view> CatalogueOrder::Perks()
{
    return PERK_ORDER;
}

} // namespace game
