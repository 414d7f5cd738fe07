// The weapons of the base item set: one builder per row, named by its id, then the table.

#include "audio/Sounds.h"
#include "content/CatalogueTables.h"
#include "content/ItemBuilder.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "core/assets/loaders/ItemAssetLoader.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/conditions/ConditionTileActiveInBelt.h"
#include "effects/base/providers/CountMinionsInInventory.h"
#include "effects/base/selectors/TargetTypeMonstersNotInBottomRow.h"
#include "effects/base/selectors/TargetTypeTopRowOnly.h"
#include "effects/base/triggers/AfterAttacking.h"
#include "effects/base/triggers/TriggerDefeatEnemy.h"
#include "effects/base/triggers/TriggerSummonMinion.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/items/attack/AddAttack.h"
#include "effects/items/attack/AddAttackToThisTile.h"
#include "effects/items/attack/Quick.h"
#include "effects/items/belt/CantEquipOtherItemsOfType.h"
#include "effects/items/board/ConjureTileIntoDeck.h"
#include "effects/items/damage/ApplyToIncreaseTileDamage.h"
#include "effects/items/damage/DirectDamage.h"
#include "effects/items/damage/Piercing.h"
#include "effects/items/damage/SelfDamage.h"
#include "effects/items/healing/Lifesteal.h"
#include "effects/items/minions/ApplySummonMinion.h"
#include "effects/items/presentation/PlaySoundOnAcquired.h"
#include "effects/items/presentation/PlaySoundOnTarget.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/presentation/ShowFxOnSelf.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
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
#include "model/DamageType.h"
#include "model/ItemType.h"
#include "model/PrimaryAttributeType.h"
#include "model/Tile.h"
#include "text/strings/Items.h"

#include <array>
#include <memory>

namespace game
{
namespace rows
{
namespace
{

using Texts = StringResource::Items;

// Shared by the two ApplySummonMinion effects in SummoningStaff, so both summons name the same
// minion. It is a plain string id, so the compiler cannot tell whether a tile of that name exists.
constexpr const char* SKELETON_ID = "MinionSkeleton";

// Every weapon of the set shows its damage on its card.
ItemBuilder Weapon(const char* id, int cost, int durability, ItemType type = ItemType::Attack)
{
    // The builder is a named local because the setters below change it in place and their chained
    // result is dropped. Returning the local itself lets it be moved or elided into the caller,
    // where the row goes on chaining texts, sprite and effects before Build().
    ItemBuilder builder(id);
    // Cost and durability are both plain ints and sit next to each other in the parameter list, so
    // swapping them still compiles. Weapon("SummoningStaff", 4, 3) means cost 4 and durability 3.
    // The attribute is set for ranged weapons too, since the type argument changes nothing but
    // Type().
    builder.Type(type).Cost(cost).Durability(durability).Attribute(PrimaryAttributeType::Attack);
    return builder;
}

// Starts from 7 attack and loses some after attacking, through an increase with a negative amount:
// one application of -2 takes 7 to 5, a second takes it to 3. The amount is fixed here, not
// computed from the current damage.
std::shared_ptr<Tile> WaggusHand()
{
    // The {2} passed with the texts is the size of the loss, written without its sign, while the
    // effect below takes -2. The two literals are not linked, so change them together.
    return Weapon("WaggusHand", 3, 3)
        .Texts(Texts::WAGGUS_HAND, &Texts::WAGGUS_HAND_DESCRIPTION, &Texts::WAGGUS_HAND_FLAVOR, {2})
        .Sprite(ItemAssetLoader::WAGGUS_HAND)
        .AddEffect(std::make_shared<AddAttack>(7))
        .AddEffect(
            std::make_shared<AfterAttacking>(std::make_shared<ApplyToIncreaseTileDamage>(-2)))
        .Build();
}

// The 3 attack is fixed when the tile is built, but the bonus is handed over as a provider object
// instead of a number, because the minion count is not known at that point. TriggerThisAcquired
// ties the bonus to the moment this tile is acquired; with a count of 2 the two parts would be 3
// and 2.
std::shared_ptr<Tile> BoneShardDagger()
{
    return Weapon("BoneShardDagger", 3, 3)
        .Texts(Texts::BONE_SHARD_DAGGER, &Texts::BONE_SHARD_DAGGER_DESCRIPTION,
               &Texts::BONE_SHARD_DAGGER_FLAVOR)
        .Sprite(ItemAssetLoader::BONE_DAGGER)
        .AddEffect(std::make_shared<AddAttack>(3))
        .AddEffect(std::make_shared<TriggerThisAcquired>(std::make_shared<AddAttackToThisTile>(
            std::make_shared<ValueProvider::CountMinionsInInventory>())))
        .Build();
}

// The {2} given to the texts repeats the Lifesteal amount. Both are separate literals, so a new
// Lifesteal value needs the same edit in the list.
std::shared_ptr<Tile> DemonicDagger()
{
    return Weapon("DemonicDagger", 2, 3)
        .Texts(Texts::DEMONIC_DAGGER, &Texts::DEMONIC_DAGGER_DESCRIPTION,
               &Texts::DEMONIC_DAGGER_FLAVOR, {2})
        .Sprite(ItemAssetLoader::DEMONIC_DAGGER)
        .AddEffect(std::make_shared<AddAttack>(1))
        .AddEffect(std::make_shared<game::Piercing>())
        .AddEffect(std::make_shared<game::Lifesteal>(2))
        .Build();
}

// Acquiring the staff summons twice because two separate triggers each hold their own
// ApplySummonMinion; there is no count argument to raise. The sound is added once, so it is not
// tied to the number of summons. A third minion would need a third trigger.
std::shared_ptr<Tile> SummoningStaff()
{
    return Weapon("SummoningStaff", 4, 3)
        .Texts(Texts::SUMMONING_STAFF, &Texts::SUMMONING_STAFF_DESCRIPTION,
               &Texts::SUMMONING_STAFF_FLAVOR)
        .Sprite(ItemAssetLoader::SUMMONING_STAFF)
        .AddEffect(std::make_shared<AddAttack>(2))
        .AddEffect(std::make_shared<PlaySoundOnAcquired>(Sounds::SUMMON_MINION_SKELETON))
        .AddEffect(
            std::make_shared<TriggerThisAcquired>(std::make_shared<ApplySummonMinion>(SKELETON_ID)))
        .AddEffect(
            std::make_shared<TriggerThisAcquired>(std::make_shared<ApplySummonMinion>(SKELETON_ID)))
        .Build();
}

// The conjuring effect is nested three deep: defeating an enemy is the event, being active in the
// belt is the condition, and ConjureTileIntoDeck is the action. Watch the closing brackets when
// editing: the last `false` belongs to TriggerDefeatEnemy, while the two before it belong to
// ConjureTileIntoDeck. The conjured tile is named by a string id that has no entry in the weapon
// table below.
std::shared_ptr<Tile> Shovel()
{
    return Weapon("Shovel", 2, 2)
        .Texts(Texts::BUBAS_SHOVEL, &Texts::BUBAS_SHOVEL_DESCRIPTION, &Texts::BUBAS_SHOVEL_FLAVOR)
        .Sprite(ItemAssetLoader::SHOVEL)
        .AddEffect(std::make_shared<AddAttack>(4))
        .AddEffect(std::make_shared<TriggerDefeatEnemy>(
            std::make_shared<ConditionTileActiveInBelt>(std::make_shared<ConjureTileIntoDeck>(
                "RoyalTombstone", nullptr, 1, 1.5f, false, false)),
            false))
        .Build();
}

// One event drives three results, and each sits in its own TriggerSummonMinion: the damage gain,
// the sound and the visual effect. To keep the feedback in step with the gain, change the trigger
// on all three. The gain uses the same effect class as WaggusHand with a positive amount, so 4
// attack becomes 6 after two applications.
std::shared_ptr<Tile> KrisOfTheAbyss()
{
    return Weapon("KrisOfTheAbyss", 3, 3)
        .Texts(Texts::KRIS_OF_THE_ABYSS, &Texts::KRIS_OF_THE_ABYSS_DESCRIPTION,
               &Texts::KRIS_OF_THE_ABYSS_FLAVOR)
        .Sprite(ItemAssetLoader::KRIS_OF_THE_ABYSS)
        .AddEffect(std::make_shared<AddAttack>(4))
        .AddEffect(
            std::make_shared<TriggerSummonMinion>(std::make_shared<ApplyToIncreaseTileDamage>(1)))
        .AddEffect(std::make_shared<TriggerSummonMinion>(
            std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_BUFF_OFFENSIVE)))
        .AddEffect(std::make_shared<TriggerSummonMinion>(
            std::make_shared<ShowFxOnSelf>(EffectsAssets::AttackUp)))
        .Build();
}

// Unlike DemonicDagger, this row passes no value list with its texts, so the Lifesteal amount of 2
// appears here in the effect alone.
std::shared_ptr<Tile> Scythe()
{
    return Weapon("Scythe", 2, 2)
        .Texts(Texts::SCYTHE, &Texts::SCYTHE_DESCRIPTION, &Texts::SCYTHE_FLAVOR)
        .Sprite(ItemAssetLoader::SCYTHE)
        .AddEffect(std::make_shared<AddAttack>(1))
        .AddEffect(std::make_shared<game::Lifesteal>(2))
        .Build();
}

// Inside this namespace the plain name GildedSai finds this function first and hides the effect
// class of the same name, so make_shared needs game::GildedSai. The same holds for every row whose
// function shares its name with its effect class. There is no AddAttack here, so the row itself
// states no attack value.
std::shared_ptr<Tile> GildedSai()
{
    return Weapon("GildedSai", 5, 2)
        .Texts(Texts::GILDED_SAI, &Texts::GILDED_SAI_DESCRIPTION, &Texts::GILDED_SAI_FLAVOR)
        .Sprite(ItemAssetLoader::GILDED_SAI)
        .AddEffect(std::make_shared<game::GildedSai>())
        .Build();
}

// Combines a fixed 3 attack and Piercing with an effect class of its own. The cost of 10 is second
// in the table only to GreatAxe.
std::shared_ptr<Tile> RoyalRapier()
{
    return Weapon("RoyalRapier", 10, 3)
        .Texts(Texts::ROYAL_RAPIER, &Texts::ROYAL_RAPIER_DESCRIPTION, &Texts::ROYAL_RAPIER_FLAVOR)
        .Sprite(ItemAssetLoader::ROYAL_RAPIER)
        .AddEffect(std::make_shared<AddAttack>(3))
        .AddEffect(std::make_shared<game::Piercing>())
        .AddEffect(std::make_shared<game::RoyalRapier>())
        .Build();
}

// The common shape for a weapon with a special rule: a fixed attack value in the row plus one
// effect class built without arguments. Tune cost, durability and base attack here; nothing about
// the special rule can be set from the row.
std::shared_ptr<Tile> CombatKnife()
{
    return Weapon("CombatKnife", 3, 3)
        .Texts(Texts::COMBAT_KNIFE, &Texts::COMBAT_KNIFE_DESCRIPTION, &Texts::COMBAT_KNIFE_FLAVOR)
        .Sprite(ItemAssetLoader::COMBAT_KNIFE)
        .AddEffect(std::make_shared<AddAttack>(4))
        .AddEffect(std::make_shared<game::CombatKnife>())
        .Build();
}

// The name text is passed directly, but description and flavor are passed as pointers, so nullptr
// stands for a text the weapon does not have. Here the description is left out.
std::shared_ptr<Tile> ViperSting()
{
    return Weapon("ViperSting", 2, 2)
        .Texts(Texts::VIPERS_STING, nullptr, &Texts::VIPERS_STING_FLAVOR)
        .Sprite(ItemAssetLoader::VIPER_STING)
        .AddEffect(std::make_shared<AddAttack>(3))
        .AddEffect(std::make_shared<game::ViperSting>())
        .Build();
}

// The effect class is Shredder, singular, so it does not collide with this function's name and
// needs no game:: prefix.
std::shared_ptr<Tile> Shredders()
{
    return Weapon("Shredders", 4, 3)
        .Texts(Texts::SHREDDERS, &Texts::SHREDDERS_DESCRIPTION, &Texts::SHREDDERS_FLAVOR)
        .Sprite(ItemAssetLoader::SHREDDERS)
        .AddEffect(std::make_shared<AddAttack>(3))
        .AddEffect(std::make_shared<Shredder>())
        .Build();
}

// The effect class is BoneDagger, although BoneShardDagger is the row that uses the BONE_DAGGER
// sprite. A change to that class therefore affects this weapon and not BoneShardDagger.
std::shared_ptr<Tile> DragonFang()
{
    return Weapon("DragonFang", 4, 3)
        .Texts(Texts::DRAGON_FANG, nullptr, &Texts::DRAGON_FANG_FLAVOR)
        .Sprite(ItemAssetLoader::DRAGON_FANG)
        .AddEffect(std::make_shared<AddAttack>(6))
        .AddEffect(std::make_shared<game::BoneDagger>())
        .Build();
}

std::shared_ptr<Tile> BloodyDagger()
{
    return Weapon("BloodyDagger", 3, 3)
        .Texts(Texts::BLOODY_DAGGER, nullptr, &Texts::BLOODY_DAGGER_FLAVOR)
        .Sprite(ItemAssetLoader::BLOODY_DAGGER)
        .AddEffect(std::make_shared<AddAttack>(4))
        .AddEffect(std::make_shared<game::BloodyDagger>())
        .Build();
}

std::shared_ptr<Tile> BrassKnuckles()
{
    return Weapon("BrassKnuckles", 1, 2)
        .Texts(Texts::BRASS_KNUCKLES, &Texts::BRASS_KNUCKLES_DESCRIPTION,
               &Texts::BRASS_KNUCKLES_FLAVOR)
        .Sprite(ItemAssetLoader::BRASS_KNUCKLES)
        .AddEffect(std::make_shared<AddAttack>(1))
        .AddEffect(std::make_shared<game::BrassKnuckles>())
        .Build();
}

// Stacks two general effects, Piercing and Quick, with 3 attack and the PrisonShank class.
// Piercing and Quick are also used by other rows, so changing either class reaches beyond this
// weapon.
std::shared_ptr<Tile> PipeDagger()
{
    return Weapon("PipeDagger", 2, 3)
        .Texts(Texts::PIPE_DAGGER, &Texts::PIPE_DAGGER_DESCRIPTION, &Texts::PIPE_DAGGER_FLAVOR)
        .Sprite(ItemAssetLoader::PIPE_DAGGER)
        .AddEffect(std::make_shared<game::Piercing>())
        .AddEffect(std::make_shared<game::Quick>())
        .AddEffect(std::make_shared<AddAttack>(3))
        .AddEffect(std::make_shared<PrisonShank>())
        .Build();
}

// The id, the text names and the sprite name all differ: RedbeardsGlove, PYROMANCER_GLOVE and
// PYRO_GLOVES. Search for all three when tracing this weapon.
std::shared_ptr<Tile> RedbeardsGlove()
{
    return Weapon("RedbeardsGlove", 2, 2)
        .Texts(Texts::PYROMANCER_GLOVE, &Texts::PYROMANCER_GLOVE_DESCRIPTION,
               &Texts::PYROMANCER_GLOVE_FLAVOR)
        .Sprite(ItemAssetLoader::PYRO_GLOVES)
        .AddEffect(std::make_shared<game::PyroGloves>())
        .Build();
}

// As with GildedSai, no AddAttack is given, so the katana's numbers cannot be tuned from this row
// beyond cost and durability.
std::shared_ptr<Tile> DeathblowKatana()
{
    return Weapon("DeathblowKatana", 3, 3)
        .Texts(Texts::DEATHBLOW_KATANA, &Texts::DEATHBLOW_KATANA_DESCRIPTION,
               &Texts::DEATHBLOW_KATANA_FLAVOR)
        .Sprite(ItemAssetLoader::DEATHBLOW_KATANA)
        .AddEffect(std::make_shared<game::DeathblowKatana>())
        .Build();
}

// The 4 attack at a cost of 1 is paired with SelfDamage(1) as its drawback. Dagger, at a cost of 2
// and the same durability, has 2 attack and no drawback, so removing the self damage would upset
// that trade.
std::shared_ptr<Tile> SpikedClub()
{
    return Weapon("SpikedClub", 1, 2)
        .Texts(Texts::SPIKED_CLUB, &Texts::SPIKED_CLUB_DESCRIPTION, &Texts::SPIKED_CLUB_FLAVOR)
        .Sprite(ItemAssetLoader::SPIKED_CLUB)
        .AddEffect(std::make_shared<AddAttack>(4))
        .AddEffect(std::make_shared<game::SelfDamage>(1))
        .Build();
}

std::shared_ptr<Tile> Smashgud()
{
    return Weapon("Smashgud", 4, 3)
        .Texts(Texts::SMASHGUD, &Texts::SMASHGUD_DESCRIPTION, &Texts::SMASHGUD_FLAVOR)
        .Sprite(ItemAssetLoader::SMASHGUD)
        .AddEffect(std::make_shared<game::Smashgud>())
        .Build();
}

// Has neither a description text nor an AddAttack; apart from the values passed to Weapon, its one
// effect class is all that sets it apart.
std::shared_ptr<Tile> Tentacle()
{
    return Weapon("Tentacle", 4, 3)
        .Texts(Texts::TENTACLE, nullptr, &Texts::TENTACLE_FLAVOR)
        .Sprite(ItemAssetLoader::TENTACLE)
        .AddEffect(std::make_shared<game::Tentacle>())
        .Build();
}

std::shared_ptr<Tile> OracleRod()
{
    return Weapon("OracleRod", 4, 3)
        .Texts(Texts::ORACLE_ROD, &Texts::ORACLE_ROD_DESCRIPTION, &Texts::ORACLE_ROD_FLAVOR)
        .Sprite(ItemAssetLoader::ORACLE_ROD)
        .AddEffect(std::make_shared<AddAttack>(5))
        .AddEffect(std::make_shared<game::OracleRod>())
        .Build();
}

std::shared_ptr<Tile> MysticDagger()
{
    return Weapon("MysticDagger", 2, 3)
        .Texts(Texts::MYSTIC_DAGGER, &Texts::MYSTIC_DAGGER_DESCRIPTION,
               &Texts::MYSTIC_DAGGER_FLAVOR)
        .Sprite(ItemAssetLoader::MYSTIC_DAGGER)
        .AddEffect(std::make_shared<game::MysticDagger>())
        .Build();
}

// The id and sprite say ChillStaff, while the texts are stored under FROZEN_STAFF.
std::shared_ptr<Tile> ChillStaff()
{
    return Weapon("ChillStaff", 3, 2)
        .Texts(Texts::FROZEN_STAFF, &Texts::FROZEN_STAFF_DESCRIPTION, &Texts::FROZEN_STAFF_FLAVOR)
        .Sprite(ItemAssetLoader::CHILL_STAFF)
        .AddEffect(std::make_shared<AddAttack>(5))
        .AddEffect(std::make_shared<game::ChillStaff>())
        .Build();
}

std::shared_ptr<Tile> PipeStaff()
{
    return Weapon("PipeStaff", 5, 3)
        .Texts(Texts::PIPE_STAFF, &Texts::PIPE_STAFF_DESCRIPTION, &Texts::PIPE_STAFF_FLAVOR)
        .Sprite(ItemAssetLoader::PIPE_STAFF)
        .AddEffect(std::make_shared<AddAttack>(4))
        .AddEffect(std::make_shared<game::PipeStaff>())
        .Build();
}

std::shared_ptr<Tile> DragonPaw()
{
    return Weapon("DragonPaw", 4, 3)
        .Texts(Texts::DRAGON_PAW, &Texts::DRAGON_PAW_DESCRIPTION, &Texts::DRAGON_PAW_FLAVOR)
        .Sprite(ItemAssetLoader::DRAGON_PAW)
        .AddEffect(std::make_shared<AddAttack>(3))
        .AddEffect(std::make_shared<game::DragonPaw>())
        .Build();
}

// Firestarter needs no game:: prefix because this function is called FirestarterStaff. Renaming
// the function to match the class would hide the class and break the make_shared line.
std::shared_ptr<Tile> FirestarterStaff()
{
    return Weapon("FirestarterStaff", 2, 2)
        .Texts(Texts::FIRESTARTER_STAFF, &Texts::FIRESTARTER_STAFF_DESCRIPTION,
               &Texts::FIRESTARTER_STAFF_FLAVOR)
        .Sprite(ItemAssetLoader::FIRESTARTER_STAFF)
        .AddEffect(std::make_shared<AddAttack>(3))
        .AddEffect(std::make_shared<Firestarter>())
        .Build();
}

// The cost of 16 is the highest in the table, against 10 for RoyalRapier and at most 5 for the
// rest.
std::shared_ptr<Tile> GreatAxe()
{
    return Weapon("GreatAxe", 16, 3)
        .Texts(Texts::GREAT_AXE, &Texts::GREAT_AXE_DESCRIPTION, &Texts::GREAT_AXE_FLAVOR)
        .Sprite(ItemAssetLoader::GREAT_AXE)
        .AddEffect(std::make_shared<AddAttack>(6))
        .AddEffect(std::make_shared<game::GreatAxe>())
        .Build();
}

// The sprite constant is BUTCHERS_HATCHET and the text constants are BUTCHER_CLEAVER, without the
// S of the id.
std::shared_ptr<Tile> ButchersCleaver()
{
    return Weapon("ButchersCleaver", 2, 3)
        .Texts(Texts::BUTCHER_CLEAVER, nullptr, &Texts::BUTCHER_CLEAVER_FLAVOR)
        .Sprite(ItemAssetLoader::BUTCHERS_HATCHET)
        .AddEffect(std::make_shared<game::ButchersCleaver>())
        .Build();
}

// Overrides the default type with ItemType::Ranged, as Crossbow also does. Aiming is put together
// from separate effects: TargetedEffect, a selector that names the allowed targets, then the
// visual effect and sound on the target. The row states no damage number, unlike Crossbow, because
// the weapon's own class takes no arguments.
std::shared_ptr<Tile> Longbow()
{
    return Weapon("Longbow", 2, 2, ItemType::Ranged)
        .Texts(Texts::LONGBOW, nullptr, &Texts::LONGBOW_FLAVOR)
        .Sprite(ItemAssetLoader::LONGBOW)
        .AddEffect(std::make_shared<game::Longbow>())
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeTopRowOnly>())
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::STAB))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::SHOOT_ARROW))
        .Build();
}

// Built like Longbow but with the general DirectDamage effect in place of a class of its own, and
// with a selector that leaves out the bottom row instead of allowing only the top one. The damage
// of 2 is repeated in the {2} list for the texts, so the two must change together.
std::shared_ptr<Tile> Crossbow()
{
    return Weapon("Crossbow", 2, 3, ItemType::Ranged)
        .Texts(Texts::CROSSBOW, &Texts::CROSSBOW_DESCRIPTION, &Texts::CROSSBOW_FLAVOR, {2})
        .Sprite(ItemAssetLoader::CROSSBOW)
        .AddEffect(std::make_shared<DirectDamage>(2, DamageType::Physical, true))
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeMonstersNotInBottomRow>())
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::STAB))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::SHOOT_BOLT))
        .Build();
}

// The name and description constants start with CRUSADER_STAFF, but the flavor constant is just
// CRUSADER_FLAVOR.
std::shared_ptr<Tile> CrusaderClub()
{
    return Weapon("CrusaderClub", 2, 2)
        .Texts(Texts::CRUSADER_STAFF, &Texts::CRUSADER_STAFF_DESCRIPTION, &Texts::CRUSADER_FLAVOR)
        .Sprite(ItemAssetLoader::CRUSADER_CLUB)
        .AddEffect(std::make_shared<AddAttack>(4))
        .AddEffect(std::make_shared<game::CrusaderClub>())
        .Build();
}

// Texts and sprite are filed under pirate names, so a search for the id alone will not find them.
std::shared_ptr<Tile> CaptainsCutlass()
{
    return Weapon("CaptainsCutlass", 3, 3)
        .Texts(Texts::PIRATES_SWORD, &Texts::PIRATES_SWORD_DESCRIPTION,
               &Texts::PIRATES_SWORD_FLAVOR)
        .Sprite(ItemAssetLoader::PIRATE_SWORD)
        .AddEffect(std::make_shared<AddAttack>(4))
        .AddEffect(std::make_shared<game::CaptainsCutlass>())
        .Build();
}

// The one row that passes neither description nor flavor. Its single effect is the plain 3 attack.
std::shared_ptr<Tile> Hammer()
{
    return Weapon("Hammer", 3, 2)
        .Texts(Texts::HAMMER, nullptr, nullptr)
        .Sprite(ItemAssetLoader::HAMMER)
        .AddEffect(std::make_shared<AddAttack>(3))
        .Build();
}

// The effect class is spelled Icepick and this function IcePick, so the two are distinct names to
// the compiler.
std::shared_ptr<Tile> IcePick()
{
    return Weapon("IcePick", 2, 3)
        .Texts(Texts::ICEPICK, nullptr, &Texts::ICEPICK_FLAVOR)
        .Sprite(ItemAssetLoader::ICE_PICK)
        .AddEffect(std::make_shared<AddAttack>(1))
        .AddEffect(std::make_shared<game::Icepick>())
        .Build();
}

std::shared_ptr<Tile> Dagger()
{
    return Weapon("Dagger", 2, 2)
        .Texts(Texts::DAGGER, nullptr, &Texts::DAGGER_FLAVOR)
        .Sprite(ItemAssetLoader::DAGGER)
        .AddEffect(std::make_shared<AddAttack>(2))
        .Build();
}

// Trades attack for durability against Dagger at the same cost of 2: 1 attack with durability 3,
// instead of 2 attack with durability 2.
std::shared_ptr<Tile> ShortSword()
{
    return Weapon("ShortSword", 2, 3)
        .Texts(Texts::SHORT_SWORD, nullptr, &Texts::SHORT_SWORD_FLAVOR)
        .Sprite(ItemAssetLoader::SHORT_SWORD)
        .AddEffect(std::make_shared<AddAttack>(1))
        .Build();
}

std::shared_ptr<Tile> PipeSword()
{
    return Weapon("PipeSword", 2, 3)
        .Texts(Texts::PIPE_SWORD, nullptr, &Texts::PIPE_SWORD_FLAVOR)
        .Sprite(ItemAssetLoader::PIPE_SWORD)
        .AddEffect(std::make_shared<AddAttack>(3))
        .Build();
}

// The price of 7 attack is the restriction on other items of ItemType::Attack. That is the type
// Weapon gives by default, while Longbow and Crossbow are built as Ranged and so do not carry it.
// Changing the type of a weapon therefore also changes whether it falls under this restriction.
std::shared_ptr<Tile> Claymore()
{
    return Weapon("Claymore", 3, 2)
        .Texts(Texts::CLAYMORE, &Texts::CLAYMORE_DESCRIPTION, &Texts::CLAYMORE_FLAVOR)
        .Sprite(ItemAssetLoader::CLAYMORE)
        .AddEffect(std::make_shared<AddAttack>(7))
        .AddEffect(std::make_shared<CantEquipOtherItemsOfType>(ItemType::Attack))
        .Build();
}

std::shared_ptr<Tile> Spear()
{
    return Weapon("Spear", 2, 2)
        .Texts(Texts::SPEAR, &Texts::SPEAR_DESCRIPTION, &Texts::SPEAR_FLAVOR)
        .Sprite(ItemAssetLoader::SPEAR)
        .AddEffect(std::make_shared<game::Piercing>())
        .AddEffect(std::make_shared<AddAttack>(4))
        .Build();
}

std::shared_ptr<Tile> Sword()
{
    return Weapon("Sword", 2, 2)
        .Texts(Texts::SWORD, nullptr, &Texts::SWORD_FLAVOR)
        .Sprite(ItemAssetLoader::SWORD)
        .AddEffect(std::make_shared<AddAttack>(2))
        .Build();
}

std::shared_ptr<Tile> IcicleDagger()
{
    return Weapon("IcicleDagger", 1, 3)
        .Texts(Texts::ICICLE_DAGGER, &Texts::ICICLE_DAGGER_DESCRIPTION,
               &Texts::ICICLE_DAGGER_FLAVOR)
        .Sprite(ItemAssetLoader::ICICLE_DAGGER)
        .AddEffect(std::make_shared<AddAttack>(2))
        .AddEffect(std::make_shared<game::IcicleDagger>())
        .Build();
}

// Gets its use from Quick rather than from damage: it adds 1 attack at a cost of 1. Quick is
// shared with PipeDagger.
std::shared_ptr<Tile> GoatAxe()
{
    return Weapon("GoatAxe", 1, 3)
        .Texts(Texts::GOAT_AXE, &Texts::GOAT_AXE_DESCRIPTION, &Texts::GOAT_AXE_FLAVOR)
        .Sprite(ItemAssetLoader::GOAT_AXE)
        .AddEffect(std::make_shared<AddAttack>(1))
        .AddEffect(std::make_shared<game::Quick>())
        .Build();
}

// The only weapon here with durability 1; all others have 2 or 3. Its sprite is named
// HIPPO_HAMMER.
std::shared_ptr<Tile> GregorysHammer()
{
    return Weapon("GregorysHammer", 3, 1)
        .Texts(Texts::GREGORYS_HAMMER, &Texts::GREGORYS_HAMMER_DESCRIPTION,
               &Texts::GREGORYS_HAMMER_FLAVOR)
        .Sprite(ItemAssetLoader::HIPPO_HAMMER)
        .AddEffect(std::make_shared<game::GregorysHammer>())
        .Build();
}

} // namespace
} // namespace rows

// Pairs each id with a pointer to its builder, so fetching the table creates no tiles. A tile and
// its effects are made when a builder is called, and each call makes new effect objects, so two
// copies of a weapon do not share them. To add a weapon, write its row function, add an entry here
// and raise the array size.
std::span<const TileBuilderEntry> BaseWeaponTable()
{
    // The size is written by hand and must equal the number of entries. With too many entries the
    // code does not compile, but with too few the array is still accepted and its tail is filled
    // with default entries. Each key repeats the id passed to Weapon in the matching row, and
    // nothing checks that the two agree. The outer braces are for std::array and the inner ones
    // for the array it wraps.
    static constexpr std::array<TileBuilderEntry, 44> TABLE{{
        {"WaggusHand", &rows::WaggusHand},
        {"BoneShardDagger", &rows::BoneShardDagger},
        {"DemonicDagger", &rows::DemonicDagger},
        {"SummoningStaff", &rows::SummoningStaff},
        {"Shovel", &rows::Shovel},
        {"KrisOfTheAbyss", &rows::KrisOfTheAbyss},
        {"Scythe", &rows::Scythe},
        {"GildedSai", &rows::GildedSai},
        {"RoyalRapier", &rows::RoyalRapier},
        {"CombatKnife", &rows::CombatKnife},
        {"ViperSting", &rows::ViperSting},
        {"Shredders", &rows::Shredders},
        {"DragonFang", &rows::DragonFang},
        {"BloodyDagger", &rows::BloodyDagger},
        {"BrassKnuckles", &rows::BrassKnuckles},
        {"PipeDagger", &rows::PipeDagger},
        {"RedbeardsGlove", &rows::RedbeardsGlove},
        {"DeathblowKatana", &rows::DeathblowKatana},
        {"SpikedClub", &rows::SpikedClub},
        {"Smashgud", &rows::Smashgud},
        {"Tentacle", &rows::Tentacle},
        {"OracleRod", &rows::OracleRod},
        {"MysticDagger", &rows::MysticDagger},
        {"ChillStaff", &rows::ChillStaff},
        {"PipeStaff", &rows::PipeStaff},
        {"DragonPaw", &rows::DragonPaw},
        {"FirestarterStaff", &rows::FirestarterStaff},
        {"GreatAxe", &rows::GreatAxe},
        {"ButchersCleaver", &rows::ButchersCleaver},
        {"Longbow", &rows::Longbow},
        {"Crossbow", &rows::Crossbow},
        {"CrusaderClub", &rows::CrusaderClub},
        {"CaptainsCutlass", &rows::CaptainsCutlass},
        {"Hammer", &rows::Hammer},
        {"IcePick", &rows::IcePick},
        {"Dagger", &rows::Dagger},
        {"ShortSword", &rows::ShortSword},
        {"PipeSword", &rows::PipeSword},
        {"Claymore", &rows::Claymore},
        {"Spear", &rows::Spear},
        {"Sword", &rows::Sword},
        {"IcicleDagger", &rows::IcicleDagger},
        {"GoatAxe", &rows::GoatAxe},
        {"GregorysHammer", &rows::GregorysHammer},
    }};
    // The span only points at the entries and does not own them. It stays valid after the return
    // because TABLE is static; with a plain local array it would dangle.
    return TABLE;
}

} // namespace game
