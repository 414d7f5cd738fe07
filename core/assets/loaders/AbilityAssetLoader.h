/*
 * Supplies the pack key and the asset names for ability pictures, while loading and pooling come
 * from the base class. Callers pass a constant to an inherited method, which finds the pack
 * through the virtual BUNDLE_KEY and asks it for that string. A misspelt field fails to compile,
 * whereas a wrong string shows up only when the pack is asked for it. Names() promises the fields
 * in the order they stand, so adding or moving a constant also means changing what it returns.
 * Some field names differ from their strings, and some strings serve two fields.
 */
#pragma once

#include "core/assets/AssetName.h"
#include "core/assets/BaseAssetLoader.h"

#include <span>
#include <string_view>

namespace game
{

// The names in the "abilities" pack: one picture per ability card. A name is read through
// this class's constants and made or read through its loader in Assets.
class AbilityAssetLoader final : public BaseAssetLoader
{
public:
    // Bundle() in the base passes this key to the AssetManager; without the override the base
    // version would throw std::logic_error. The view points at a string literal, so it never
    // dangles. While the base constructor or destructor runs, a virtual call still reaches the
    // base version, so the key is not available there.
    std::string_view BUNDLE_KEY() const override { return "abilities"; }

    // These are plain pointers, so == between two of them compares addresses, not text; wrap one
    // in std::string_view to compare names. As static constexpr members they are implicitly
    // inline, need no definition in a .cpp file, and can fill constexpr tables like the one behind
    // ChooseHeroScreen::Names().
    static constexpr const char* BLOCK = "block";
    static constexpr const char* SWORD = "sword";
    static constexpr const char* DODGE = "dodge";
    // The string carries an "ability_" prefix that its neighbours lack, so lowercasing the field
    // name does not give it.
    static constexpr const char* FIREBALL = "ability_fireball";
    static constexpr const char* SPIDER_BITE = "spider_bite";
    static constexpr const char* SALVAGE = "salvage";
    static constexpr const char* FLEX = "flex";
    static constexpr const char* DUAL_WIELD = "dual_wield";
    static constexpr const char* ICE_BOLT = "ice_bolt";
    static constexpr const char* SCORCH = "scorch";
    static constexpr const char* GLOBBULATE = "globbulate";
    // Same string as ICE_BOLT, so both fields lead to one asset. Giving one of them its own
    // picture needs a new string, and code that maps strings back to fields cannot tell the two
    // apart.
    static constexpr const char* FROZEN = "ice_bolt";
    // CoreUiAssetsLoader also has a "bleed". The loader decides which pack is searched, so the two
    // are separate entries even though the text is equal.
    static constexpr const char* BLEED = "bleed";
    static constexpr const char* FLYING = "flying";
    static constexpr const char* POISON = "poison";
    // Shares "sword" with SWORD, in the same way as FROZEN and ICE_BOLT: replacing that asset in
    // the pack affects both fields.
    static constexpr const char* VULNERABLE = "sword";
    static constexpr const char* SHATTER = "shatter";
    static constexpr const char* STAB = "stab";
    static constexpr const char* EVISCERATE = "eviscerate";
    static constexpr const char* GUT_PUNCH = "gut_punch";
    static constexpr const char* CLOBBER = "clobber";
    static constexpr const char* EXECUTE = "execute";
    static constexpr const char* SLAM = "slam";
    static constexpr const char* GOBLIN_PARTY = "goblin_party";
    static constexpr const char* CHARGE = "charge";
    // Also a name in the coreui pack; pass it to the loader whose picture is wanted.
    static constexpr const char* DOOM = "doom";
    static constexpr const char* STUPIDITY = "stupidity";
    static constexpr const char* WHACK = "whack";
    static constexpr const char* BITE = "bite";
    static constexpr const char* DEATHWISH = "deathwish";
    static constexpr const char* BERSERK = "berserk";
    // The field runs two words together while the string separates them: RAGESTRIKE gives
    // "rage_strike".
    static constexpr const char* RAGESTRIKE = "rage_strike";
    static constexpr const char* FRENZY = "frenzy";
    static constexpr const char* HEMORRHAGE = "hemorrhage";
    static constexpr const char* DIVE = "dive";
    static constexpr const char* SCREAM = "scream";
    // Field and string have no word in common: searching the pack's names for "absorb" will not
    // lead here, searching for "corrode" will.
    static constexpr const char* ABSORBITEM = "corrode";
    static constexpr const char* PARRY = "parry";
    static constexpr const char* SLASH = "slash";
    static constexpr const char* THRUST = "thrust";
    static constexpr const char* MIGHTY_SWING = "mighty_swing";
    static constexpr const char* VETERAN = "veteran";
    static constexpr const char* RAGE = "rage";
    static constexpr const char* GREED = "greed";
    static constexpr const char* WEAPON_MASTER = "weapon_master";
    static constexpr const char* REGENERATE = "regenerate";
    // Not the same name as ICE_ARMOR further down: this is "icearmor", that one "ice_armor". The
    // underscore alone separates the strings, so swapping the fields compiles and asks for a
    // different asset.
    static constexpr const char* ICEARMOR = "icearmor";
    static constexpr const char* CLEAVE = "cleave";
    static constexpr const char* DEFENSIVE_STANCE = "defensive_stance";
    static constexpr const char* HEAL = "heal";
    static constexpr const char* SMITE = "smite";
    static constexpr const char* SHADOWBOLT = "shadowbolt";
    static constexpr const char* BACKSTAB = "backstab";
    static constexpr const char* VANISH = "vanish";
    static constexpr const char* CHAR = "char";
    static constexpr const char* MEDITATE = "meditate";
    static constexpr const char* MANA_SHIELD = "mana_shield";
    // One word in the string, two in the field; the reverse of RAGESTRIKE.
    static constexpr const char* BODY_SLAM = "bodyslam";
    static constexpr const char* DESPERATE_PRAYER = "deperate_prayer";
    static constexpr const char* INCINERATE = "incinerate";
    static constexpr const char* LIGHTNING_STORM = "lightning_storm";
    static constexpr const char* BLASTWAVE = "blastwave";
    static constexpr const char* BLIZZARD = "blizzard";
    static constexpr const char* TELEPORT = "teleport";
    static constexpr const char* ZAP = "zap";
    static constexpr const char* SLEIGHT_OF_HAND = "sleight_of_hand";
    static constexpr const char* ARMOR_UP = "armor_up";
    static constexpr const char* RETALIATE = "retaliate";
    static constexpr const char* PYROCLASM = "pyroclasm";
    static constexpr const char* ELEMENTAL_DESTRUCTION = "elemental_destruction";
    static constexpr const char* TAUNT = "taunt";
    static constexpr const char* SHARPEN = "sharpen";
    static constexpr const char* IRON_SKIN = "iron_skin";
    static constexpr const char* LIGHTNING_STRIKE = "lightning_strike";
    static constexpr const char* WARMBLOODED = "warmblooded";
    static constexpr const char* EXPLOSIVE_RUNES = "explosive_runes";
    static constexpr const char* LEECH_MANA = "leech_mana";
    // The form with the underscore; ICEARMOR above holds the one without it.
    static constexpr const char* ICE_ARMOR = "ice_armor";
    static constexpr const char* WARSONG = "warsong";
    static constexpr const char* MEGATON = "megaton";
    static constexpr const char* HAMSTRING = "hamstring";
    static constexpr const char* DISINTEGRATE = "disintegrate";
    static constexpr const char* INTIMIDATE = "intimidate";
    static constexpr const char* BOAST = "boast";
    static constexpr const char* SLAY = "slay";
    static constexpr const char* KNOCKOUT = "knockout";
    static constexpr const char* HIDDEN_BLADES = "hidden_blades";
    static constexpr const char* HEIST = "heist";
    static constexpr const char* BOUNTY = "bounty";
    // HIDE gives "stealth", so anyone renaming the pack's entry has to search for the string, not
    // the field name. It has no link to ThickHide, whose string is "thick_hide".
    static constexpr const char* HIDE = "stealth";
    static constexpr const char* CULL = "cull";
    static constexpr const char* FALSE_ALARM = "false_alarm";
    static constexpr const char* PICKPOCKET = "pickpocket";
    static constexpr const char* BRIBE = "bribe";
    // Field and string differ in the second half: the pack is asked for "plaguedoctor", not
    // "plaguebringer".
    static constexpr const char* PLAGUEBRINGER = "plaguedoctor";
    static constexpr const char* COUNTERFEIT = "counterfeit";
    static constexpr const char* NINJA_SCHOOL = "ninja_school";
    static constexpr const char* CORROSIVE_POISON = "corrosive_poison";
    static constexpr const char* BLADE_DANCER = "blade_dancer";
    static constexpr const char* SILENCE = "silence";
    static constexpr const char* RADIATION = "radiation";
    static constexpr const char* LIFE_SIP = "life_sip";
    static constexpr const char* HEARTY_BONES = "hearty_bones";
    static constexpr const char* SOUL_LINK = "soul_link";
    static constexpr const char* DEVOUR = "devour";
    static constexpr const char* HARVEST = "harvest";
    static constexpr const char* BONE_ARMOR = "bone_armor";
    static constexpr const char* PUPPET_MASTER = "puppet_master";
    static constexpr const char* DARK_RITUAL = "dark_ritual";
    static constexpr const char* VAMPIRIC_BITE = "vampiric_bite";
    static constexpr const char* SOUL_BURST = "soul_burst";
    static constexpr const char* SKELETON_PARTY = "skeleton_party";
    static constexpr const char* REAP = "reap";
    static constexpr const char* FEAR = "fear";
    static constexpr const char* JUMPSTART = "jumpstart";
    static constexpr const char* GUST_OF_WIND = "gust_of_wind";
    static constexpr const char* PERFECT_STORM = "perfect_storm";
    static constexpr const char* SURGING_FLAME = "surging_flame";
    static constexpr const char* CARDOSOS_THIRST = "cardosos_thirst";
    static constexpr const char* BLOOD_MONEY = "blood_money";
    static constexpr const char* SOUL_FEAST = "soul_feast";
    // From here on the fields are in mixed case instead of capitals, while the strings stay
    // lowercase as before. The change affects only how code spells the field: Enfeeble still gives
    // "enfeeble", and GarbageGolem gives "garbage_golem".
    static constexpr const char* Enfeeble = "enfeeble";
    static constexpr const char* GarbageGolem = "garbage_golem";
    static constexpr const char* ToxicBlood = "toxic_blood";
    static constexpr const char* SoulBeam = "soul_beam";
    static constexpr const char* SoulSurvivor = "soul_survivor";
    static constexpr const char* CallOfTheDepths = "call_of_the_depths";
    static constexpr const char* Unidentified = "unidentified";
    static constexpr const char* FlashHeal = "flash_heal";
    static constexpr const char* HolyShield = "holy_shield";
    static constexpr const char* PurgeDarkness = "purge_darkness";
    static constexpr const char* BlessingOfMight = "blessing_of_might";
    static constexpr const char* HanasBlessing = "hanas_blessing";
    static constexpr const char* IllOmens = "ill_omens";
    static constexpr const char* MartyrsEssence = "martyrs_essence";
    static constexpr const char* Temptation = "temptation";
    static constexpr const char* Devotion = "devotion";
    static constexpr const char* Rejuvenate = "rejuvenate";
    static constexpr const char* EnlightenWeapon = "enlighten_weapon";
    static constexpr const char* HanasFury = "hanas_fury";
    static constexpr const char* Shadowburn = "shadowburn";
    static constexpr const char* BlessingOfHealth = "blessing_of_health";
    static constexpr const char* BlessingOfPlenty = "blessing_of_plenty";
    static constexpr const char* BlindingLight = "blinding_light";
    static constexpr const char* Perserverance = "perserverance";
    static constexpr const char* HolyStrike = "holy_strike";
    static constexpr const char* CorruptingTouch = "corrupting_touch";
    static constexpr const char* Pacifism = "pacifism";
    static constexpr const char* Ascendance = "ascendance";
    static constexpr const char* CurseOfWeakness = "curse_of_weakness";
    static constexpr const char* BlessingOfMagic = "blessing_of_magic";
    static constexpr const char* CurseOfTongues = "curse_of_tongues";
    static constexpr const char* RenounceLight = "renounce_light";
    static constexpr const char* RenounceDarkness = "renounce_darkness";
    static constexpr const char* TakeAim = "take_aim";
    // The one string in this class with a hyphen. Writing it with an underscore, as in the others,
    // would ask for another name.
    static constexpr const char* MarkedTarget = "marked-target";
    static constexpr const char* Disengage = "disengage";
    static constexpr const char* QuickShot = "quick_shot";
    static constexpr const char* SwapCharacters = "swap_characters";
    static constexpr const char* Crush = "crush";
    static constexpr const char* ThickHide = "thick_hide";
    static constexpr const char* RestorePet = "restore_pet";
    static constexpr const char* SerpentStrike = "serpent_strike";
    static constexpr const char* WeakSpot = "weak_spot";
    static constexpr const char* TrainPet = "train_pet";
    static constexpr const char* SuppressingFire = "suppressing_fire";
    static constexpr const char* ToMySide = "to_my_side";
    static constexpr const char* SetTrap = "set_trap";
    static constexpr const char* MastersBond = "masters_bond";
    static constexpr const char* AimedShot = "aimed_shot";
    static constexpr const char* PinningShot = "pinning_shot";
    static constexpr const char* Quickness = "quickness";
    static constexpr const char* Roar = "roar";
    // Split in the string though the field reads as one word: "back_flip".
    static constexpr const char* Backflip = "back_flip";
    static constexpr const char* Campout = "campout";
    static constexpr const char* RapidFire = "rapid_fire";
    static constexpr const char* ThornyVines = "thorny_vines";
    static constexpr const char* Exorcism = "exorcism";
    static constexpr const char* Vigliance = "vigilance";
    // Distinct from REAP: "reaper" and "reap" are two names.
    static constexpr const char* Reaper = "reaper";
    // The digit stands between underscores, so a string assembled at run time is "tier_", the
    // number, then "_ability": tier 2 gives "tier_2_ability". Only tiers 1 to 3 have a constant.
    static constexpr const char* Tier1Ability = "tier_1_ability";
    static constexpr const char* Tier2Ability = "tier_2_ability";
    static constexpr const char* Tier3Ability = "tier_3_ability";
    static constexpr const char* MinionTaunt = "minion_taunt";
    static constexpr const char* Lure = "lure";
    static constexpr const char* Distract = "distract";
    // No underscore here, unlike AimedShot ("aimed_shot") and PinningShot ("pinning_shot").
    static constexpr const char* HeartShot = "heartshot";
    static constexpr const char* Reload = "reload";
    // Split as "blood_hound", the opposite choice to HeartShot just above.
    static constexpr const char* BloodHound = "blood_hound";
    static constexpr const char* ShakeItOff = "shake_it_off";
    static constexpr const char* Rush = "rush";
    static constexpr const char* Swipe = "swipe";
    static constexpr const char* Seek = "seek";
    static constexpr const char* LionsRoar = "lions_roar";
    static constexpr const char* Volley = "volley";
    static constexpr const char* Trample = "trample";
    static constexpr const char* Pounce = "pounce";
    // The three wish names share a prefix, but each is a full constant; a further kind of wish
    // needs a field here and an entry in Names().
    static constexpr const char* WishHealth = "wish_health";
    static constexpr const char* WishGold = "wish_gold";
    static constexpr const char* WishStrength = "wish_strength";

    // Every name above with its field and kind, in field order.
    static std::span<const AssetName> Names();
};

} // namespace game
