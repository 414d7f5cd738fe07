#include "content/CatalogueOrder.h"
#include "content/CatalogueTables.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/assets/loaders/ItemAssetLoader.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/TriggerEffect.h"
#include "effects/base/composites/WaitForBelt.h"
#include "effects/base/conditions/ConditionTileActiveInBelt.h"
#include "effects/base/conditions/IfInBelt.h"
#include "effects/base/selectors/TargetTypeMonstersNotInBottomRow.h"
#include "effects/base/selectors/TargetTypeTopRowOnly.h"
#include "effects/base/triggers/AfterAttacking.h"
#include "effects/base/triggers/TriggerDefeatEnemy.h"
#include "effects/base/triggers/TriggerSummonMinion.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/base/triggers/WhenFleeing.h"
#include "effects/base/triggers/WhenParry.h"
#include "effects/items/armor/ApprenticeHat.h"
#include "effects/items/armor/BattlewornGauntlet.h"
#include "effects/items/armor/BrigandArmor.h"
#include "effects/items/armor/FoxMask.h"
#include "effects/items/armor/HolyShield.h"
#include "effects/items/armor/Lionguard.h"
#include "effects/items/armor/LordsHelm.h"
#include "effects/items/armor/MageHat.h"
#include "effects/items/armor/MageRobes.h"
#include "effects/items/armor/MinersHat.h"
#include "effects/items/armor/MysticEyepatch.h"
#include "effects/items/armor/NinjaHeadband.h"
#include "effects/items/armor/OniguardHelm.h"
#include "effects/items/armor/PlagueMask.h"
#include "effects/items/armor/PlateArmor.h"
#include "effects/items/armor/PlateHelmet.h"
#include "effects/items/armor/SnowParka.h"
#include "effects/items/armor/Snowshoes.h"
#include "effects/items/armor/SpikedShield.h"
#include "effects/items/armor/SunlightCuirass.h"
#include "effects/items/armor/ThiefGlove.h"
#include "effects/items/armor/VagabondBoots.h"
#include "effects/items/attack/AddAttack.h"
#include "effects/items/attack/AddAttackToThisTile.h"
#include "effects/items/attack/Quick.h"
#include "effects/items/belt/CantEquipOtherItemsOfType.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/board/ConjureTileIntoDeck.h"
#include "effects/items/damage/ApplyToIncreaseTileDamage.h"
#include "effects/items/damage/DirectDamage.h"
#include "effects/items/damage/Piercing.h"
#include "effects/items/damage/SelfDamage.h"
#include "effects/items/gold/GainCoinsWhenAcquired.h"
#include "effects/items/healing/Lifesteal.h"
#include "effects/items/healing/MaxHealth.h"
#include "effects/items/minions/ApplySummonMinion.h"
#include "effects/items/minions/ReduceSummonCost.h"
#include "effects/items/presentation/PlaySoundOnAcquired.h"
#include "effects/items/presentation/PlaySoundOnBlock.h"
#include "effects/items/presentation/PlaySoundOnTarget.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/presentation/ShowFxOnSelf.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
#include "effects/items/presentation/ShowSpinningSprites.h"
#include "effects/items/status/GainBuffOnAcquire.h"
#include "effects/items/weapons/BloodyDagger.h"
#include "effects/items/weapons/BoneDagger.h"
#include "effects/items/weapons/BrassKnuckles.h"
#include "effects/items/weapons/ButchersCleaver.h"
#include "effects/items/weapons/CaptainsCutlass.h"
#include "effects/items/weapons/ChillStaff.h"
#include "effects/items/weapons/CombatKnife.h"
#include "effects/items/weapons/CrusaderClub.h"
#include "effects/items/weapons/DeathblowKatana.h"
#include "effects/items/weapons/DragonPaw.h"
#include "effects/items/weapons/Firestarter.h"
#include "effects/items/weapons/GildedSai.h"
#include "effects/items/weapons/GreatAxe.h"
#include "effects/items/weapons/GregorysHammer.h"
#include "effects/items/weapons/Icepick.h"
#include "effects/items/weapons/IcicleDagger.h"
#include "effects/items/weapons/Longbow.h"
#include "effects/items/weapons/MysticDagger.h"
#include "effects/items/weapons/OracleRod.h"
#include "effects/items/weapons/PipeStaff.h"
#include "effects/items/weapons/PrisonShank.h"
#include "effects/items/weapons/PyroGloves.h"
#include "effects/items/weapons/RoyalRapier.h"
#include "effects/items/weapons/Shredder.h"
#include "effects/items/weapons/Smashgud.h"
#include "effects/items/weapons/Tentacle.h"
#include "effects/items/weapons/ViperSting.h"
#include "model/Item.h"
#include "rules/Numbers.h"
#include "tests/support/RunFixture.h"
#include "text/Colorizer.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace game::testing
{
namespace
{

using Texts = StringResource::Items;

// One entry of a row's effect list: what it is written as, and whether an effect is that.
struct EffectCheck
{
    std::string notation;
    std::function<bool(const Effect&)> matches;
};

template <class T> EffectCheck Is(std::string notation)
{
    return {std::move(notation), [](const Effect& effect) { return typeid(effect) == typeid(T); }};
}

EffectCheck AttackOf(int amount)
{
    return {"AddAttack(" + std::to_string(amount) + ")", [amount](const Effect& effect)
            { return typeid(effect) == typeid(AddAttack) && effect.DamageAmount() == amount; }};
}

EffectCheck BlockOf(int amount)
{
    return {"AddBlock(" + std::to_string(amount) + ")", [amount](const Effect& effect)
            { return typeid(effect) == typeid(AddBlock) && effect.BlockAdded() == amount; }};
}

const Effect* ChildOf(const Effect& effect)
{
    if (const auto* fleeing = dynamic_cast<const WhenFleeing*>(&effect))
    {
        return fleeing->OnFleeEffect.get();
    }
    const auto* trigger = dynamic_cast<const TriggerEffect*>(&effect);
    return trigger != nullptr ? trigger->OnTriggerEffect.get() : nullptr;
}

// A wrapper of the outer class around an effect of the inner class.
template <class Outer, class Inner> EffectCheck Wrapping(std::string notation)
{
    return {std::move(notation), [](const Effect& effect)
            {
                const Effect* child = ChildOf(effect);
                return typeid(effect) == typeid(Outer) && child != nullptr &&
                       typeid(*child) == typeid(Inner);
            }};
}

struct Row
{
    const char* id;
    std::string name;
    ItemType type;
    int cost;
    int durability;
    PrimaryAttributeType attribute;
    std::string description;
    std::string flavor;
    std::string sprite;
    std::vector<EffectCheck> effects;
};

// The rows of the base weapons and armour, as the item set lists them.
std::vector<Row> Rows()
{
    return {
        {"WaggusHand",
         "Waggu's Hand",
         ItemType::Attack,
         3,
         3,
         PrimaryAttributeType::Attack,
         "After you attack with this weapon, reduce its damage by 2",
         Texts::WAGGUS_HAND_FLAVOR,
         ItemAssetLoader::WAGGUS_HAND,
         {AttackOf(7), Wrapping<AfterAttacking, ApplyToIncreaseTileDamage>(
                           "AfterAttacking(ApplyToIncreaseTileDamage(-2))")}},
        {"BoneShardDagger",
         "Bone Shard Dagger",
         ItemType::Attack,
         3,
         3,
         PrimaryAttributeType::Attack,
         "At the time you acquire this, the attack of this weapon is increased by 1 for each "
         "#minion in your inventory",
         Texts::BONE_SHARD_DAGGER_FLAVOR,
         ItemAssetLoader::BONE_DAGGER,
         {AttackOf(3),
          Wrapping<TriggerThisAcquired, AddAttackToThisTile>(
              "TriggerThisAcquired(AddAttackToThisTile(ValueProvider.CountMinionsInInventory))")}},
        {"DemonicDagger",
         "Demonic Dagger",
         ItemType::Attack,
         2,
         3,
         PrimaryAttributeType::Attack,
         "#Piercing. #Lifesteal (2)",
         Texts::DEMONIC_DAGGER_FLAVOR,
         ItemAssetLoader::DEMONIC_DAGGER,
         {AttackOf(1), Is<Piercing>("Piercing"), Is<Lifesteal>("Lifesteal(2)")}},
        {"SummoningStaff",
         "Staff of Wickedry",
         ItemType::Attack,
         4,
         3,
         PrimaryAttributeType::Attack,
         "When you acquire this, add 2 #card(MinionSkeleton) to your inventory",
         Texts::SUMMONING_STAFF_FLAVOR,
         ItemAssetLoader::SUMMONING_STAFF,
         {AttackOf(2),
          Is<PlaySoundOnAcquired>("PlaySoundOnAcquired(Sounds.SUMMON_MINION_SKELETON)"),
          Wrapping<TriggerThisAcquired, ApplySummonMinion>(
              "TriggerThisAcquired(ApplySummonMinion(\"MinionSkeleton\"))"),
          Wrapping<TriggerThisAcquired, ApplySummonMinion>(
              "TriggerThisAcquired(ApplySummonMinion(\"MinionSkeleton\"))")}},
        {"Shovel",
         "Buba's Shovel",
         ItemType::Attack,
         2,
         2,
         PrimaryAttributeType::Attack,
         "Whenever you defeat an enemy with this weapon, shuffle an extra #card(RoyalTombstone) "
         "into the deck",
         Texts::BUBAS_SHOVEL_FLAVOR,
         ItemAssetLoader::SHOVEL,
         {AttackOf(4), Wrapping<TriggerDefeatEnemy, ConditionTileActiveInBelt>(
                           "TriggerDefeatEnemy(ConditionTileActiveInBelt(ConjureTileIntoDeck("
                           "\"RoyalTombstone\", none, 1, 1.5, false, false)), false)")}},
        {"KrisOfTheAbyss",
         "Kris of the Abyss",
         ItemType::Attack,
         3,
         3,
         PrimaryAttributeType::Attack,
         "Whenever you summon a #minion, increase this weapon's damage by 1",
         Texts::KRIS_OF_THE_ABYSS_FLAVOR,
         ItemAssetLoader::KRIS_OF_THE_ABYSS,
         {AttackOf(4),
          Wrapping<TriggerSummonMinion, ApplyToIncreaseTileDamage>(
              "TriggerSummonMinion(ApplyToIncreaseTileDamage(1))"),
          Wrapping<TriggerSummonMinion, PlaySoundOnUse>(
              "TriggerSummonMinion(PlaySoundOnUse(Sounds.COMBAT_BUFF_OFFENSIVE))"),
          Wrapping<TriggerSummonMinion, ShowFxOnSelf>(
              "TriggerSummonMinion(ShowFxOnSelf(EffectsAssets.AttackUp))")}},
        {"Scythe",
         "Scythe",
         ItemType::Attack,
         2,
         2,
         PrimaryAttributeType::Attack,
         "#Lifesteal (2)",
         Texts::SCYTHE_FLAVOR,
         ItemAssetLoader::SCYTHE,
         {AttackOf(1), Is<Lifesteal>("Lifesteal(2)")}},
        {"GildedSai",
         "Gilded Sai",
         ItemType::Attack,
         5,
         2,
         PrimaryAttributeType::Attack,
         "When you acquire this, add a second copy to your inventory. Attack value is equal to "
         "your current gold",
         Texts::GILDED_SAI_FLAVOR,
         ItemAssetLoader::GILDED_SAI,
         {Is<GildedSai>("GildedSai")}},
        {"RoyalRapier",
         "Royal Rapier",
         ItemType::Attack,
         10,
         3,
         PrimaryAttributeType::Attack,
         "#Piercing. When you defeat an enemy, increase your base attack by 1",
         Texts::ROYAL_RAPIER_FLAVOR,
         ItemAssetLoader::ROYAL_RAPIER,
         {AttackOf(3), Is<Piercing>("Piercing"), Is<RoyalRapier>("RoyalRapier")}},
        {"CombatKnife",
         "Combat Knife",
         ItemType::Attack,
         3,
         3,
         PrimaryAttributeType::Attack,
         "When you acquire this, shuffle 2 copies of #card(Stab) into the deck",
         Texts::COMBAT_KNIFE_FLAVOR,
         ItemAssetLoader::COMBAT_KNIFE,
         {AttackOf(4), Is<CombatKnife>("CombatKnife")}},
        {"ViperSting",
         "Viper's Sting",
         ItemType::Attack,
         2,
         2,
         PrimaryAttributeType::Attack,
         "",
         Texts::VIPERS_STING_FLAVOR,
         ItemAssetLoader::VIPER_STING,
         {AttackOf(3), Is<ViperSting>("ViperSting")}},
        {"Shredders",
         "Shredders",
         ItemType::Attack,
         4,
         3,
         PrimaryAttributeType::Attack,
         "#Piercing. When you acquire this, add a second copy to your inventory",
         Texts::SHREDDERS_FLAVOR,
         ItemAssetLoader::SHREDDERS,
         {AttackOf(3), Is<Shredder>("Shredder")}},
        {"DragonFang",
         "Dragorn Fang",
         ItemType::Attack,
         4,
         3,
         PrimaryAttributeType::Attack,
         "",
         Texts::DRAGON_FANG_FLAVOR,
         ItemAssetLoader::DRAGON_FANG,
         {AttackOf(6), Is<BoneDagger>("BoneDagger")}},
        {"BloodyDagger",
         "Bloody Dagger",
         ItemType::Attack,
         3,
         3,
         PrimaryAttributeType::Attack,
         "",
         Texts::BLOODY_DAGGER_FLAVOR,
         ItemAssetLoader::BLOODY_DAGGER,
         {AttackOf(4), Is<BloodyDagger>("BloodyDagger")}},
        {"BrassKnuckles",
         "Brass Knuckles",
         ItemType::Attack,
         1,
         2,
         PrimaryAttributeType::Attack,
         "If your attack has #blitz, #stun the enemy",
         Texts::BRASS_KNUCKLES_FLAVOR,
         ItemAssetLoader::BRASS_KNUCKLES,
         {AttackOf(1), Is<BrassKnuckles>("BrassKnuckles")}},
        {"PipeDagger",
         "Prison Shank",
         ItemType::Attack,
         2,
         3,
         PrimaryAttributeType::Attack,
         "#Piercing.  #Blitz. Cost reduced by 1 if you have #stealth",
         Texts::PIPE_DAGGER_FLAVOR,
         ItemAssetLoader::PIPE_DAGGER,
         {Is<Piercing>("Piercing"), Is<Quick>("Quick"), AttackOf(3),
          Is<PrisonShank>("PrisonShank")}},
        {"RedbeardsGlove",
         "Redbeard's Glove",
         ItemType::Attack,
         2,
         2,
         PrimaryAttributeType::Attack,
         "Whenever you #burn an enemy, increase this item's attack by 1",
         Texts::PYROMANCER_GLOVE_FLAVOR,
         ItemAssetLoader::PYRO_GLOVES,
         {Is<PyroGloves>("PyroGloves")}},
        {"DeathblowKatana",
         "Deathblow Katana",
         ItemType::Attack,
         3,
         3,
         PrimaryAttributeType::Attack,
         "This weapon can only be equipped immediately after parrying an enemy attack",
         Texts::DEATHBLOW_KATANA_FLAVOR,
         ItemAssetLoader::DEATHBLOW_KATANA,
         {Is<DeathblowKatana>("DeathblowKatana")}},
        {"SpikedClub",
         "Spiked Club",
         ItemType::Attack,
         1,
         2,
         PrimaryAttributeType::Attack,
         "After you attack with this weapon, take 1 #piercing damage",
         Texts::SPIKED_CLUB_FLAVOR,
         ItemAssetLoader::SPIKED_CLUB,
         {AttackOf(4), Is<SelfDamage>("SelfDamage(1)")}},
        {"Smashgud",
         "Smashgud",
         ItemType::Attack,
         4,
         3,
         PrimaryAttributeType::Attack,
         "When you attack with this weapon, increase its damage by 1 for the remainder of this "
         "dungeon",
         Texts::SMASHGUD_FLAVOR,
         ItemAssetLoader::SMASHGUD,
         {Is<Smashgud>("Smashgud")}},
        {"Tentacle",
         "Okto's Arm",
         ItemType::Attack,
         4,
         3,
         PrimaryAttributeType::Attack,
         "",
         Texts::TENTACLE_FLAVOR,
         ItemAssetLoader::TENTACLE,
         {Is<Tentacle>("Tentacle")}},
        {"OracleRod",
         "Oracle Rod",
         ItemType::Attack,
         4,
         3,
         PrimaryAttributeType::Attack,
         "Costs 1 less for each visible enemy afflicted by #burn or #freeze",
         Texts::ORACLE_ROD_FLAVOR,
         ItemAssetLoader::ORACLE_ROD,
         {AttackOf(5), Is<OracleRod>("OracleRod")}},
        {"MysticDagger",
         "Mystic Dagger",
         ItemType::Attack,
         2,
         3,
         PrimaryAttributeType::Attack,
         "This weapon's damage is equal to the number of visible abilities on the board",
         Texts::MYSTIC_DAGGER_FLAVOR,
         ItemAssetLoader::MYSTIC_DAGGER,
         {Is<MysticDagger>("MysticDagger")}},
        {"ChillStaff",
         "Chill Staff",
         ItemType::Attack,
         3,
         2,
         PrimaryAttributeType::Attack,
         "When you attack and defeat an enemy with this item equipped, add a copy of "
         "#card(Icebolt) to your inventory",
         Texts::FROZEN_STAFF_FLAVOR,
         ItemAssetLoader::CHILL_STAFF,
         {AttackOf(5), Is<ChillStaff>("ChillStaff")}},
        {"PipeStaff",
         "Pipe Staff",
         ItemType::Attack,
         5,
         3,
         PrimaryAttributeType::Attack,
         "Restore 1 durability whenever you acquire an ability",
         Texts::PIPE_STAFF_FLAVOR,
         ItemAssetLoader::PIPE_STAFF,
         {AttackOf(4), Is<PipeStaff>("PipeStaff")}},
        {"DragonPaw",
         "Dragon's Paw",
         ItemType::Attack,
         4,
         3,
         PrimaryAttributeType::Attack,
         "Restore {0} health when you attack an enemy that is afflicted by #burn",
         Texts::DRAGON_PAW_FLAVOR,
         ItemAssetLoader::DRAGON_PAW,
         {AttackOf(3), Is<DragonPaw>("DragonPaw")}},
        {"FirestarterStaff",
         "Firestarter Staff",
         ItemType::Attack,
         2,
         2,
         PrimaryAttributeType::Attack,
         "When you acquire this, inflict #burn on all adjacent enemies",
         Texts::FIRESTARTER_STAFF_FLAVOR,
         ItemAssetLoader::FIRESTARTER_STAFF,
         {AttackOf(3), Is<Firestarter>("Firestarter")}},
        {"GreatAxe",
         "My Axe",
         ItemType::Attack,
         16,
         3,
         PrimaryAttributeType::Attack,
         "While this item is visible in the dungeon, reduce its cost by 2 when you defeat an enemy",
         Texts::GREAT_AXE_FLAVOR,
         ItemAssetLoader::GREAT_AXE,
         {AttackOf(6), Is<GreatAxe>("GreatAxe")}},
        {"ButchersCleaver",
         "Butcher's Cleaver",
         ItemType::Attack,
         2,
         3,
         PrimaryAttributeType::Attack,
         "",
         Texts::BUTCHER_CLEAVER_FLAVOR,
         ItemAssetLoader::BUTCHERS_HATCHET,
         {Is<ButchersCleaver>("ButchersCleaver")}},
        {"Longbow",
         "Long Bow",
         ItemType::Ranged,
         2,
         2,
         PrimaryAttributeType::Attack,
         "",
         Texts::LONGBOW_FLAVOR,
         ItemAssetLoader::LONGBOW,
         {Is<Longbow>("Longbow"), Is<TargetedEffect>("TargetedEffect"),
          Is<TargetTypeTopRowOnly>("TargetTypeTopRowOnly"),
          Is<ShowFxOnTarget>("ShowFxOnTarget(EffectsAssets.STAB)"),
          Is<PlaySoundOnTarget>("PlaySoundOnTarget(Sounds.SHOOT_ARROW)")}},
        {"Crossbow",
         "Crossbow",
         ItemType::Ranged,
         2,
         3,
         PrimaryAttributeType::Attack,
         "Ranged.  Deal 2 #piercing damage to target enemy in the top or middle row",
         Texts::CROSSBOW_FLAVOR,
         ItemAssetLoader::CROSSBOW,
         {Is<DirectDamage>("DirectDamage(2, DamageType.Physical, true)"),
          Is<TargetedEffect>("TargetedEffect"),
          Is<TargetTypeMonstersNotInBottomRow>("TargetTypeMonstersNotInBottomRow"),
          Is<ShowFxOnTarget>("ShowFxOnTarget(EffectsAssets.STAB)"),
          Is<PlaySoundOnTarget>("PlaySoundOnTarget(Sounds.SHOOT_BOLT)")}},
        {"CrusaderClub",
         "Crusader Club",
         ItemType::Attack,
         2,
         2,
         PrimaryAttributeType::Attack,
         "Deal +{0} damage while at full health",
         Texts::CRUSADER_FLAVOR,
         ItemAssetLoader::CRUSADER_CLUB,
         {AttackOf(4), Is<CrusaderClub>("CrusaderClub")}},
        {"CaptainsCutlass",
         "Captain's Cutlass",
         ItemType::Attack,
         3,
         3,
         PrimaryAttributeType::Attack,
         "When you acquire this, gain 1 #gold for each enemy in the same row or column as this "
         "item",
         Texts::PIRATES_SWORD_FLAVOR,
         ItemAssetLoader::PIRATE_SWORD,
         {AttackOf(4), Is<CaptainsCutlass>("CaptainsCutlass")}},
        {"Hammer",
         "Hammer",
         ItemType::Attack,
         3,
         2,
         PrimaryAttributeType::Attack,
         "",
         "",
         ItemAssetLoader::HAMMER,
         {AttackOf(3)}},
        {"IcePick",
         "Ice Pick",
         ItemType::Attack,
         2,
         3,
         PrimaryAttributeType::Attack,
         "",
         Texts::ICEPICK_FLAVOR,
         ItemAssetLoader::ICE_PICK,
         {AttackOf(1), Is<Icepick>("Icepick")}},
        {"Dagger",
         "Dagger",
         ItemType::Attack,
         2,
         2,
         PrimaryAttributeType::Attack,
         "",
         Texts::DAGGER_FLAVOR,
         ItemAssetLoader::DAGGER,
         {AttackOf(2)}},
        {"ShortSword",
         "Short Sword",
         ItemType::Attack,
         2,
         3,
         PrimaryAttributeType::Attack,
         "",
         Texts::SHORT_SWORD_FLAVOR,
         ItemAssetLoader::SHORT_SWORD,
         {AttackOf(1)}},
        {"PipeSword",
         "Pipe Sword",
         ItemType::Attack,
         2,
         3,
         PrimaryAttributeType::Attack,
         "",
         Texts::PIPE_SWORD_FLAVOR,
         ItemAssetLoader::PIPE_SWORD,
         {AttackOf(3)}},
        {"Claymore",
         "Claymore",
         ItemType::Attack,
         3,
         2,
         PrimaryAttributeType::Attack,
         "While this weapon is active, you can't activate other weapons",
         Texts::CLAYMORE_FLAVOR,
         ItemAssetLoader::CLAYMORE,
         {AttackOf(7),
          Is<CantEquipOtherItemsOfType>("CantEquipOtherItemsOfType(ItemType.Attack)")}},
        {"Spear",
         "Spear",
         ItemType::Attack,
         2,
         2,
         PrimaryAttributeType::Attack,
         "#Piercing",
         Texts::SPEAR_FLAVOR,
         ItemAssetLoader::SPEAR,
         {Is<Piercing>("Piercing"), AttackOf(4)}},
        {"Sword",
         "Sword",
         ItemType::Attack,
         2,
         2,
         PrimaryAttributeType::Attack,
         "",
         Texts::SWORD_FLAVOR,
         ItemAssetLoader::SWORD,
         {AttackOf(2)}},
        {"IcicleDagger",
         "Icicle Dagger",
         ItemType::Attack,
         1,
         3,
         PrimaryAttributeType::Attack,
         "This item restores 1 durability each time you #freeze an enemy",
         Texts::ICICLE_DAGGER_FLAVOR,
         ItemAssetLoader::ICICLE_DAGGER,
         {AttackOf(2), Is<IcicleDagger>("IcicleDagger")}},
        {"GoatAxe",
         "Goat Axe",
         ItemType::Attack,
         1,
         3,
         PrimaryAttributeType::Attack,
         "Your attack has #blitz",
         Texts::GOAT_AXE_FLAVOR,
         ItemAssetLoader::GOAT_AXE,
         {AttackOf(1), Is<Quick>("Quick")}},
        {"GregorysHammer",
         "Gregory's Hammer",
         ItemType::Attack,
         3,
         1,
         PrimaryAttributeType::Attack,
         "6 damage (0 if attacking an enemy with max HP less than 5)",
         Texts::GREGORYS_HAMMER_FLAVOR,
         ItemAssetLoader::HIPPO_HAMMER,
         {Is<GregorysHammer>("GregorysHammer")}},
        {"SnowParka",
         "Akorn's Parka",
         ItemType::Armor,
         3,
         2,
         PrimaryAttributeType::Armor,
         "When you acquire this, #freeze enemies in the same row and column",
         Texts::SNOW_PARKA_FLAVOR,
         ItemAssetLoader::SNOW_PARKA,
         {BlockOf(4), Is<SnowParka>("SnowParka")}},
        {"MinersHat",
         "Miner's Hat",
         ItemType::Armor,
         2,
         3,
         PrimaryAttributeType::Armor,
         "When you parry with this item, gain 1 gold",
         Texts::MINERS_HAT_FLAVOR,
         ItemAssetLoader::MINING_HELMET,
         {BlockOf(2), Is<MinersHat>("MinersHat"),
          Wrapping<WhenParry, WaitForBelt>(
              "WhenParry(WaitForBelt(ShowSpinningSprites(1)), true)")}},
        {"AcolyteRobes",
         "Nukromancy Robes",
         ItemType::Armor,
         1,
         1,
         PrimaryAttributeType::Armor,
         "While active, the health cost to summon a #minion from a #card(Tombstone) is reduced by "
         "1. When you do, this item loses 1 durability",
         Texts::ACOLUTE_ROBES_FLAVOR,
         ItemAssetLoader::ACOLYTE_ROBES,
         {BlockOf(2), Wrapping<IfInBelt, ReduceSummonCost>("IfInBelt(ReduceSummonCost(1))")}},
        {"PlagueMask",
         "Plaguebringer's Hood",
         ItemType::Armor,
         3,
         3,
         PrimaryAttributeType::Armor,
         "When you acquire this, fill your empty inventory slots with #card(PoisonPotion)",
         Texts::PLAGUE_MASK_FLAVOR,
         ItemAssetLoader::PLAGUE_MASK,
         {Is<PlaySoundOnAcquired>("PlaySoundOnAcquired(Sounds.EQUIP_POTION)"), BlockOf(3),
          Is<PlagueMask>("PlagueMask")}},
        {"FoxMask",
         "Sly Fox Mask",
         ItemType::Armor,
         2,
         3,
         PrimaryAttributeType::Armor,
         "Passive: While this is in your inventory, your Stab cards deal +1 damage",
         Texts::FOX_MASK_FLAVOR,
         ItemAssetLoader::FOX_MASK,
         {BlockOf(3), Is<FoxMask>("FoxMask")}},
        {"NinjaHeadband",
         "Shinobi Headband",
         ItemType::Armor,
         2,
         3,
         PrimaryAttributeType::Armor,
         "When you #parry an enemy attack, gain #stealth",
         Texts::NINJA_HEADBAND_FLAVOR,
         ItemAssetLoader::NINJA_HEADBAND,
         {BlockOf(2), Is<NinjaHeadband>("NinjaHeadband")}},
        {"VagabondBoots",
         "Vagabond Boots",
         ItemType::Armor,
         2,
         3,
         PrimaryAttributeType::Armor,
         "Restore 1 durability whenever you acquire an ability",
         Texts::VAGABOND_BOOTS_FLAVOR,
         ItemAssetLoader::VAGABOND_BOOTS,
         {BlockOf(2), Is<VagabondBoots>("VagabondBoots")}},
        {"ApprenticeCap",
         "Apprentice Hat",
         ItemType::Armor,
         3,
         3,
         PrimaryAttributeType::Armor,
         "When you acquire this, set the cost of all adjacent abilities to 2",
         Texts::APPRENTICE_HAT_FLAVOR,
         ItemAssetLoader::APPRENTICE_HAT,
         {Is<ApprenticeHat>("ApprenticeHat"), BlockOf(2)}},
        {"OniguardHelm",
         "Demon's Blood Helm",
         ItemType::Armor,
         2,
         2,
         PrimaryAttributeType::Armor,
         "After your opponent attacks you, restore health equal to your base attack",
         Texts::ONIGARD_HELM_FLAVOR,
         ItemAssetLoader::ONIGUARD_HELM,
         {BlockOf(4), Is<OniguardHelm>("OniguardHelm")}},
        {"LordsHelm",
         "Lord's Helm",
         ItemType::Armor,
         2,
         Numbers::INFINITE,
         PrimaryAttributeType::Armor,
         "When you #block with this item in combat, lose 1 #gold. You must have at least 1 gold to "
         "equip this",
         Texts::LORDS_HELM_FLAVOR,
         ItemAssetLoader::LORDS_HELM,
         {BlockOf(5), Is<PlaySoundOnBlock>("PlaySoundOnBlock(Sounds.IMPACT_LORDSHELM)"),
          Is<LordsHelm>("LordsHelm")}},
        {"BattlewornGauntlets",
         "Battleworn Gauntlets",
         ItemType::Armor,
         3,
         3,
         PrimaryAttributeType::Armor,
         "Whenever you acquire a weapon, restore 1 durability to this item",
         Texts::BATTLEWORN_GAUNTLETS_FLAVOR,
         ItemAssetLoader::BATTLEWORN_GAUNTLETS,
         {BlockOf(3), Is<BattlewornGauntlet>("BattlewornGauntlet")}},
        {"Snowshoes",
         "Snowshoes",
         ItemType::Armor,
         3,
         3,
         PrimaryAttributeType::Armor,
         "The cost to acquire this item is reduced by 1 for each #frozen enemy in the same row or "
         "column",
         Texts::SNOWSHOES_FLAVOR,
         ItemAssetLoader::SNOWSHOES,
         {BlockOf(4), Is<Snowshoes>("Snowshoes")}},
        {"SpikedShield",
         "Spiked Shield",
         ItemType::Armor,
         4,
         3,
         PrimaryAttributeType::Armor,
         "",
         Texts::SPIKED_SHIELD_FLAVOR,
         ItemAssetLoader::SPIKED_SHIELD,
         {BlockOf(4), Is<SpikedShield>("SpikedShield")}},
        {"MysticEyepatch",
         "Mystic Eyepatch",
         ItemType::Armor,
         1,
         2,
         PrimaryAttributeType::Armor,
         "When this tile is added to the dungeon, reduce the cost of abilities in the same column "
         "by 2",
         Texts::MYSTIC_EYEPATCH_FLAVOR,
         ItemAssetLoader::EYEPATCH,
         {BlockOf(2), Is<MysticEyepatch>("MysticEyepatch")}},
        {"HolyShield",
         "Holy Shield",
         ItemType::Armor,
         1,
         3,
         PrimaryAttributeType::Armor,
         "If you completely block an attack, restore 2 health",
         Texts::HOLY_SHIELD_FLAVOR,
         ItemAssetLoader::HOLY_SHIELD,
         {Is<HolyShield>("HolyShield"), BlockOf(3)}},
        {"Lionguard",
         "Lionguard",
         ItemType::Armor,
         2,
         3,
         PrimaryAttributeType::Armor,
         "The #block value of this item is reduced to 0 if your opponent's action has #attack-icon "
         "of {0} or less",
         Texts::LIONGUARD_FLAVOR,
         ItemAssetLoader::LIONGUARD,
         {Is<Lionguard>("Lionguard")}},
        {"PirateHat",
         "Pirate's Top Hat",
         ItemType::Armor,
         2,
         2,
         PrimaryAttributeType::Armor,
         "Passive: +4 max health",
         Texts::PIRATES_TOP_HAT_FLAVOR,
         ItemAssetLoader::PIRATE_HAT,
         {BlockOf(3), Is<MaxHealth>("MaxHealth(4)")}},
        {"BrigandArmor",
         "Brigand Armor",
         ItemType::Armor,
         2,
         3,
         PrimaryAttributeType::Armor,
         "You must have #stealth to equip this",
         Texts::BRIGAND_ARMOR_FLAVOR,
         ItemAssetLoader::BRIGAND_ARMOR,
         {Is<BrigandArmor>("BrigandArmor"), BlockOf(5)}},
        {"ThiefGlove",
         "Thief's Glove",
         ItemType::Armor,
         2,
         2,
         PrimaryAttributeType::Armor,
         "Your attacks have #Blitz",
         Texts::THIEFS_GLOVE_FLAVOR,
         ItemAssetLoader::THIEF_GLOVE,
         {BlockOf(2), Is<ThiefGlove>("ThiefGlove")}},
        {"PlateArmor",
         "Plate Armor",
         ItemType::Armor,
         2,
         3,
         PrimaryAttributeType::Armor,
         "Cost increased by 1 for each other item in your inventory",
         Texts::PLATE_MAIL_FLAVOR,
         ItemAssetLoader::PLATE_ARMOR,
         {BlockOf(4), Is<PlateArmor>("PlateArmor")}},
        {"WoodenShield",
         "Wooden Shield",
         ItemType::Armor,
         0,
         2,
         PrimaryAttributeType::Armor,
         "Gain 1 #gold when acquired",
         Texts::WOODEN_SHIELD_FLAVOR,
         ItemAssetLoader::WOODEN_SHIELD,
         {BlockOf(1), Is<GainCoinsWhenAcquired>("GainCoinsWhenAcquired(1)")}},
        {"BucketHelm",
         "Bucket Helm",
         ItemType::Armor,
         1,
         3,
         PrimaryAttributeType::Armor,
         "",
         Texts::BUCKET_HELM_FLAVOR,
         ItemAssetLoader::OLAFS_BUCKET_HELM,
         {BlockOf(1)}},
        {"LeatherArmor",
         "Leather Armor",
         ItemType::Armor,
         3,
         3,
         PrimaryAttributeType::Armor,
         Texts::LEATHER_ARMOR_DESCRIPTION,
         Texts::LEATHER_ARMOR_FLAVOR,
         ItemAssetLoader::LEATHER_ARMOR,
         {BlockOf(3),
          Wrapping<WhenFleeing, ConditionTileActiveInBelt>(
              "WhenFleeing(ConditionTileActiveInBelt(GainBuffOnAcquire(StealthBuff)))")}},
        {"MageRobes",
         "Wizard Robe",
         ItemType::Armor,
         0,
         2,
         PrimaryAttributeType::Armor,
         "When you acquire an ability, increase this item's #block by 1",
         Texts::WIZARD_ROBE_FLAVOR,
         ItemAssetLoader::WIZARD_ROBE,
         {Is<MageRobes>("MageRobes")}},
        {"MageHat",
         "Wizard Hat",
         ItemType::Armor,
         2,
         3,
         PrimaryAttributeType::Armor,
         "When you acquire this item, shuffle copies of abilities in the same row into the dungeon "
         "deck",
         Texts::WIZARD_HAT_FLAVOR,
         ItemAssetLoader::WIZARD_HAT,
         {Is<MageHat>("MageHat"), BlockOf(1)}},
        {"LeatherHelm",
         "Leather Helm",
         ItemType::Armor,
         0,
         2,
         PrimaryAttributeType::Armor,
         "When you acquire this item, gain 1 gold",
         Texts::LEATHER_HELM_FLAVOR,
         ItemAssetLoader::LEATHER_HELMET,
         {BlockOf(1), Is<GainCoinsWhenAcquired>("GainCoinsWhenAcquired(1)")}},
        {"PlateHelm",
         "Plate Helm",
         ItemType::Armor,
         3,
         3,
         PrimaryAttributeType::Armor,
         "When you activate this, deactivate any active weapons",
         Texts::PLATE_HELM_FLAVOR,
         ItemAssetLoader::PLATE_HELM,
         {Is<PlateHelmet>("PlateHelmet")}},
        {"ChainMail",
         "Chainmail",
         ItemType::Armor,
         2,
         2,
         PrimaryAttributeType::Armor,
         "",
         Texts::CHAINMAIL_FLAVOR,
         ItemAssetLoader::CHAINMAIL,
         {BlockOf(2)}},
        {"SunlightCuirass",
         "Sunlight Cuirass",
         ItemType::Armor,
         4,
         3,
         PrimaryAttributeType::Armor,
         "Each time this item loses durability, heal yourself for 2",
         Texts::SUNLIGHT_CUIRASS_FLAVOR,
         ItemAssetLoader::PLATE_ARMOR,
         {Is<SunlightCuirass>("SunlightCuirass")}},
    };
}

class BaseTablesTest : public RunFixture
{
};

TEST_F(BaseTablesTest, EveryWeaponAndArmourIsBuiltWithItsRow)
{
    const auto rows = Rows();
    std::size_t tableSize = BaseWeaponTable().size() + BaseArmorTable().size();
    EXPECT_EQ(tableSize, rows.size()) << "the tables list exactly these rows";
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.id);
        const auto tile = TileFactory::TileById(row.id, &RunProvider());
        ASSERT_NE(tile, nullptr);
        const Item* item = tile->AsItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Id, row.id);
        EXPECT_EQ(item->Name, row.name);
        EXPECT_EQ(item->ItemType, row.type);
        EXPECT_EQ(item->Cost, row.cost);
        ASSERT_NE(item->Durability, nullptr);
        EXPECT_EQ(item->Durability->Current(), row.durability);
        EXPECT_EQ(item->Durability->Max(), row.durability);
        EXPECT_EQ(item->PrimaryAttribute, row.attribute);
        EXPECT_EQ(item->Description, row.description);
        EXPECT_FALSE(item->DescriptionArgs.has_value());
        EXPECT_EQ(item->Flavor, row.flavor);
        EXPECT_EQ(item->Sprite, row.sprite);
        // No row of these sets changes a flag from its default.
        EXPECT_FALSE(item->SkipInventory || item->IsPassive || item->isTrap || item->IsCurse ||
                     item->IsBlessing || item->CanMinionUse || item->isShot || item->IsFusable ||
                     item->IsOmittedFromEncyclopedia || item->IsForbiddenToIncludeInInitialSpawn ||
                     item->HideGoldCost || item->CustomEquipSound.has_value());
        EXPECT_TRUE(item->IsAcquireable && item->IsDiscardable && item->IsReplaceable);

        const auto& effects = item->EffectsReadOnly();
        ASSERT_EQ(effects.size(), row.effects.size());
        for (std::size_t i = 0; i < effects.size(); ++i)
        {
            EXPECT_TRUE(row.effects[i].matches(*effects[i]))
                << "effect " << i + 1 << " is not " << row.effects[i].notation;
            EXPECT_EQ(effects[i]->GetTile(), tile.get());
        }
    }
}

TEST_F(BaseTablesTest, TheCardShowsTheTextOfItsLastDescribingEffectOrTheBasicText)
{
    struct Shown
    {
        const char* id;
        std::string text;
    };
    const Shown cases[] = {
        {"Hammer", Texts::BASIC_ITEM},
        {"Dagger", Texts::BASIC_ITEM},
        {"ChainMail", Texts::BASIC_ITEM},
        {"ViperSting", "After you attack, apply #poison (2)"},
        {"DragonFang", "If you have #stealth, increase damage by 4"},
        {"BloodyDagger", "When you attack a damaged enemy, restore 3 health"},
        {"Tentacle",
         "At the end of each round in battle, increase this weapon's damage by 1 (resets after "
         "battle)"},
        {"ButchersCleaver", "Deals an additional 2 damage vs. damaged enemies"},
        {"IcePick", "Deal an additional 4 damage against #frozen enemies"},
        // The rows' own texts of these hold a number they never fill in; the classes fill it.
        {"CrusaderClub", "Deal +2 damage while at full health"},
        {"DragonPaw", "Restore 2 health when you attack an enemy that is afflicted by #burn"},
        {"Lionguard", "The #block value of this item is reduced to 0 if your opponent's action has "
                      "#attack-icon of 3 or less"},
        {"SpikedShield", "While this item is equipped, you have #Thorns (2)"},
    };
    for (const Shown& c : cases)
    {
        SCOPED_TRACE(c.id);
        const auto tile = TileFactory::TileById(c.id, &RunProvider());
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->GetDescription(), c.text);
    }
}

TEST_F(BaseTablesTest, NoCardShowsAnUnfilledNumber)
{
    for (const auto& table : {BaseWeaponTable(), BaseArmorTable()})
    {
        for (const TileBuilderEntry& entry : table)
        {
            SCOPED_TRACE(std::string(entry.id));
            const auto tile = TileFactory::TileById(std::string(entry.id), &RunProvider());
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->GetDescription().find('{'), std::string::npos)
                << tile->GetDescription();
        }
    }
}

// Every text a card of the base set shows expands cleanly: no keyword the expander does not
// know is left behind, and every card it links to has its place in the catalogue.
TEST_F(BaseTablesTest, EveryShownTextOfTheSetUsesKnownMarkup)
{
    const auto order = CatalogueOrder::Tiles();
    for (const auto& table : {BaseWeaponTable(), BaseArmorTable(), BaseOtherItemTable()})
    {
        for (const TileBuilderEntry& entry : table)
        {
            SCOPED_TRACE(std::string(entry.id));
            const auto tile = TileFactory::TileById(std::string(entry.id), &RunProvider());
            ASSERT_NE(tile, nullptr);
            const std::string shown = tile->GetDescription();
            std::string plain;
            bool inTag = false;
            for (const char c : StringResource::Colorizer::Colorize(shown, false))
            {
                inTag = c == '<' || (inTag && c != '>');
                if (!inTag && c != '>')
                {
                    plain.push_back(c);
                }
            }
            // Card links stay as they are here; what is left of a "#" must be one of them.
            for (std::size_t at = plain.find('#'); at != std::string::npos;
                 at = plain.find('#', at + 1))
            {
                EXPECT_EQ(plain.compare(at, 6, "#card("), 0) << plain.substr(at);
            }
            for (std::size_t at = shown.find("#card("); at != std::string::npos;
                 at = shown.find("#card(", at + 1))
            {
                const std::size_t close = shown.find(')', at);
                ASSERT_NE(close, std::string::npos) << shown;
                const std::string id = shown.substr(at + 6, close - at - 6);
                EXPECT_NE(std::find(order.begin(), order.end(), id), order.end()) << id;
            }
        }
    }
}

} // namespace
} // namespace game::testing
