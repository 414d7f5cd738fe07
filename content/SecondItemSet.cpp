// The second item set: weapons, armour, potions and charms that serve minions, tombstones and
// missing health, and a blade that turns the priest back into her light form. They reach a run
// only through the card pools and the drafts that pick tiles by filter.

#include "audio/Sounds.h"
#include "content/CatalogueTables.h"
#include "content/ItemBuilder.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "core/assets/loaders/ItemAssetLoader.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/composites/DynamicDescription.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/composites/Select.h"
#include "effects/base/composites/WaitForBelt.h"
#include "effects/base/conditions/ConditionTileActiveInBelt.h"
#include "effects/base/conditions/IfInBelt.h"
#include "effects/base/conditions/IfOpponentIsNonBoss.h"
#include "effects/base/conditions/IfThisTile.h"
#include "effects/base/filters/TrashCanFilter.h"
#include "effects/base/providers/Hero.h"
#include "effects/base/providers/HeroTotalAttack.h"
#include "effects/base/providers/MissingHeroHealth.h"
#include "effects/base/selectors/TargetTypeAllMinions.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/selectors/targeted/TargetTypeTileWithId.h"
#include "effects/base/triggers/AfterAttacking.h"
#include "effects/base/triggers/TriggerDefeatEnemy.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/base/triggers/WhenHeroAttacked.h"
#include "effects/base/triggers/WhenParry.h"
#include "effects/base/triggers/WhenTakeDamage.h"
#include "effects/base/triggers/WhenTileAddedToDungeon.h"
#include "effects/base/triggers/WhenTileDiscarded.h"
#include "effects/items/armor/RattlebonesCuirass.h"
#include "effects/items/attack/AddAttack.h"
#include "effects/items/attack/UpdateHeroBaseAttack.h"
#include "effects/items/belt/PutTileInHand.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/board/RemoveTarget.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/damage/ApplyDamageTo.h"
#include "effects/items/damage/SelfDamage.h"
#include "effects/items/drafts/DraftCard.h"
#include "effects/items/forms/TransformIntoVadi.h"
#include "effects/items/gold/CostReduction.h"
#include "effects/items/gold/GainGold.h"
#include "effects/items/healing/Heal.h"
#include "effects/items/healing/IncreaseHeroMaxHp.h"
#include "effects/items/healing/IncreaseMaxHpForTarget.h"
#include "effects/items/healing/Lifesteal.h"
#include "effects/items/healing/SwapCurrentHealthWithTarget.h"
#include "effects/items/minions/ApplySummonMinion.h"
#include "effects/items/minions/IncreaseMinionAttackOnUse.h"
#include "effects/items/minions/MinionUseOnly.h"
#include "effects/items/presentation/PlaySoundOnTarget.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/presentation/ShowFxOnSelf.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
#include "effects/items/presentation/ShowSpinningSprites.h"
#include "effects/items/presentation/SyncTileView.h"
#include "effects/items/recharge/RestoreDurability.h"
#include "effects/items/trinkets/TrashCan.h"
#include "effects/items/trinkets/VoodooDoll.h"
#include "model/Item.h"
#include "model/ItemType.h"
#include "model/PrimaryAttributeType.h"
#include "model/Tile.h"
#include "text/strings/Items.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using Texts = StringResource::Items;
using Sprites = ItemAssetLoader;
using Fx = EffectsAssets;
using Attr = PrimaryAttributeType;

// Of the figures below, only those also handed to Texts or DynamicDescription reach an item's
// description. Changing one that goes to an effect alone, such as CHAPEAU_BLOCK, leaves the text
// as it was.
constexpr int VOODOO_DAMAGE = 4;
constexpr int CHAPEAU_BLOCK = 5;
constexpr int ARMAMENTS_ATTACK = 2;
constexpr int ARMAMENTS_BLOCK = 2;
constexpr int CAPTAINS_HAT_BLOCK = 2;
constexpr int CAPTAINS_HAT_MINION_ATTACK = 1;
// Enough to fill any hero's health.
constexpr int DJINN_HEAL = 99;
constexpr int PENANCE_ATTACK = 5;
// Written as a positive amount, since SelfDamage takes damage to deal. It is also the one number
// Penance passes to its text; the 5 attack is not passed.
constexpr int PENANCE_SELF_DAMAGE = 2;
constexpr int KLADENETS_ATTACK = 5;
constexpr int KLADENETS_GOLD = 3;
// Negative because UpdateHeroBaseAttack takes a signed change: -1 lowers the base attack by one,
// and a plain 1 would turn the price into a gift.
constexpr int KLADENETS_BASE_ATTACK_LOSS = -1;
constexpr int HAUNTED_BLADE_ATTACK = 5;
// Positive, unlike the other two losses in this list, because it goes to ApplyDamageTo as an
// amount of damage and not to an effect that adds a signed change.
constexpr int HAUNTED_BLADE_HEALTH_LOSS = 1;
constexpr int MORTAL_COIL_ATTACK = 5;
constexpr int RATTLEBONES_BLOCK = 6;
constexpr int SCYTHE_ATTACK = 9;
// Negative because it is fed to IncreaseHeroMaxHp, the same effect that gives Reaper's Razor its
// +1. The sign alone makes the scythe a cost.
constexpr int SCYTHE_MAX_HP_LOSS = -1;
constexpr int RAZOR_ATTACK = 3;
constexpr int RAZOR_MAX_HP_GAIN = 1;
constexpr int SICKLE_ATTACK = 6;
constexpr int NECRODUDES_CAP_BLOCK = 4;
constexpr int NECRODUDES_CAP_MINION_HP = 2;
constexpr int PICKLED_HEAL = 2;
constexpr int PICKLED_DURABILITY_GAIN = 1;
// The fixed part of the attack. MementoMori adds the hero's missing health through a second
// AddAttack.
constexpr int MEMENTO_MORI_ATTACK = 1;

// Gives back the base type, so that effects nest inside one another and go to AddEffect without
// casts. Value providers, filters and a Select still to be chained need their own type, so the
// builders create those with std::make_shared directly. A bare braced list cannot be deduced
// through Args, which is why vectors are spelled out in full at the calls.
template <class T, class... Args> std::shared_ptr<Effect> Make(Args&&... args)
{
    // Forwarding keeps temporaries as rvalues, so an inner effect is handed on to its wrapper's
    // constructor as something it can move from.
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// Gives only the sound effect. When it plays is decided by what the caller wraps round it: added
// bare it belongs to the item's own use, and inside a trigger it goes with that trigger. Builders
// therefore repeat the same wrapper for the deed and for its sound.
std::shared_ptr<Effect> OnUse(const std::string& sound)
{
    return Make<PlaySoundOnUse>(sound);
}

// Common start of the builders, directly or through Weapon and Armor. Cost comes before durability
// and both are ints, so swapped numbers still compile: ("NecroTome", ..., 4, 2, ...) costs 4 and
// lasts 2. Inside this namespace the function hides the class of the same name, so the class has
// to be written game::Item. No attribute is set here.
ItemBuilder Item(const char* id, ItemType type, int cost, int durability, std::string sprite)
{
    ItemBuilder builder(id);
    // The result of the chain is dropped and the local builder returned, so this relies on the
    // setters changing the builder in place.
    builder.Type(type).Cost(cost).Durability(durability).Sprite(std::move(sprite));
    return builder;
}

// Sets the type and the Attack attribute together, but adds no attack. Each weapon still needs its
// own AddAttack for its strength.
ItemBuilder Weapon(const char* id, int cost, int durability, std::string sprite)
{
    ItemBuilder builder = Item(id, ItemType::Attack, cost, durability, std::move(sprite));
    builder.Attribute(Attr::Attack);
    return builder;
}

// The armour twin of Weapon: the attribute is set here, while the block comes from the AddBlock
// that each builder adds.
ItemBuilder Armor(const char* id, int cost, int durability, std::string sprite)
{
    ItemBuilder builder = Item(id, ItemType::Armor, cost, durability, std::move(sprite));
    builder.Attribute(Attr::Armor);
    return builder;
}

// A parry made while the item is the one selected in the belt, against anything but a boss.
std::shared_ptr<Effect> OnOwnParryAgainstNonBoss(std::shared_ptr<Effect> effect)
{
    // The checks sit inside the trigger, so they are made when a parry happens and not when the
    // item is built. Both must pass before the effect runs.
    return Make<WhenParry>(
        Make<ConditionTileActiveInBelt>(Make<IfOpponentIsNonBoss>(std::move(effect))), true);
}

// The builders, each named by its id. Inside them the effect classes that share an id's name
// are written with their namespace.
struct SecondItemBuilders
{
    // Inside this struct the plain name VoodooDoll means this function, so the effect class has to
    // be written game::VoodooDoll or the template argument would not name a type. TrashCan and
    // RattlebonesCuirass are in the same position.
    static std::shared_ptr<Tile> VoodooDoll()
    {
        // VOODOO_DAMAGE goes both to the text and to the effect, so the number shown and the
        // number used change together.
        return Item("VoodooDoll", ItemType::Other, 2, 3, Sprites::VOODOO_DOLL)
            .Texts(Texts::VOODOO_DOLL, &Texts::VOODOO_DOLL_DESCRIPTION, &Texts::VOODOO_DOLL_FLAVOR,
                   {VOODOO_DAMAGE})
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<PlaySoundOnTarget>(Sounds::COMBAT_SPELL_DARK))
            .AddEffect(Make<ShowFxOnTarget>(Fx::SoulBlast))
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<game::VoodooDoll>(VOODOO_DAMAGE))
            .Build();
    }

    // Eats a plain tombstone (not a royal one) for a draft of three necromancer abilities.
    static std::shared_ptr<Tile> NecroTome()
    {
        // The target is narrowed by the tile type's name, and that string is what keeps royal
        // tombstones out. The draft lists its three cards by id instead of using a filter as
        // TrashCan does, so renaming one of those cards means changing it here too.
        return Item("NecroTome", ItemType::Other, 4, 2, Sprites::NECROTOME)
            .Texts(Texts::NECROTOME, &Texts::NECROTOME_DESCRIPTION, &Texts::NECROTOME_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetedEffect::TargetTypeSpecificTileType>("Tombstone"))
            .AddEffect(Make<RemoveTarget>())
            .AddEffect(OnUse(Sounds::MAGIC_TOME))
            .AddEffect(Make<DraftCard>(
                std::vector<std::string>{"HeartyBones", "SoulFeast", "SkeletonParty"}))
            .Build();
    }

    static std::shared_ptr<Tile> CardososChapeau()
    {
        // The health swap and its sound are wrapped separately but in the same conditions, so a
        // parry against a boss, or with another item selected, brings neither. The block is
        // outside those conditions.
        return Armor("CardososChapeau", 3, 3, Sprites::CARDOSOS_CHAPEAU)
            .Texts(Texts::CARDOSOS_CHAPEAU, &Texts::CARDOSOS_CHAPEAU_DESCRIPTION,
                   &Texts::CARDOSOS_CHAPEAU_FLAVOR)
            .AddEffect(Make<AddBlock>(CHAPEAU_BLOCK))
            .AddEffect(OnOwnParryAgainstNonBoss(Make<SwapCurrentHealthWithTarget>()))
            .AddEffect(OnOwnParryAgainstNonBoss(OnUse(Sounds::TRANSFORM)))
            .Build();
    }

    static std::shared_ptr<Tile> SkeletalArmaments()
    {
        // The minion rule is stated twice, by MinionUse on the builder and by the MinionUseOnly
        // effect; keep the two in step. The text takes attack first and block second. Both are 2
        // today, so a swapped order would show only once one of them changes.
        return Weapon("SkeletalArmaments", 2, 3, Sprites::SKELETAL_ARMAMENTS)
            .MinionUse()
            .Texts(Texts::SKELETAL_ARMAMENTS, &Texts::SKELETAL_ARMAMENTS_DESCRIPTION,
                   &Texts::SKELETAL_ARMAMENTS_FLAVOR, {ARMAMENTS_ATTACK, ARMAMENTS_BLOCK})
            .EquipSound(Sounds::COMBAT_EQUIP_WEAPONBUFF)
            .AddEffect(Make<AddAttack>(ARMAMENTS_ATTACK))
            .AddEffect(Make<AddBlock>(ARMAMENTS_BLOCK))
            .AddEffect(Make<MinionUseOnly>())
            .Build();
    }

    // Drafts a tile discarded this dungeon; its view follows the discards.
    static std::shared_ptr<Tile> TrashCan()
    {
        // The draft is given a filter and not a list of ids, so what it offers depends on the
        // discards at that time. That is also why the view is synced on each discard: what the
        // tile shows could otherwise lag behind.
        return Item("TrashCan", ItemType::Other, 4, 3, Sprites::TRASH_CAN)
            .Texts(Texts::TRASH_CAN, &Texts::TRASH_CAN_DESCRIPTION, &Texts::TRASH_CAN_FLAVOR)
            .AddEffect(OnUse(Sounds::SALVAGE))
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<DraftCard>(std::make_shared<TrashCanFilter>(), -1))
            .AddEffect(Make<WhenTileDiscarded>(Make<SyncTileView>()))
            .AddEffect(Make<game::TrashCan>())
            .Build();
    }

    // Its gift to the minions comes when it is taken, not when it blocks.
    static std::shared_ptr<Tile> CaptainsHat()
    {
        // TriggerThisAcquired is narrowed by IfThisTile, so that the bonus of 1 attack and its
        // sound answer to this hat being taken. The sound repeats both wrappers to stay tied to
        // the bonus.
        return Armor("CaptainsHat", 2, 2, Sprites::CAPTAINS_HAT)
            .Texts(Texts::CAPTAINS_HAT, &Texts::CAPTAINS_HAT_DESCRIPTION,
                   &Texts::CAPTAINS_HAT_FLAVOR)
            .AddEffect(Make<AddBlock>(CAPTAINS_HAT_BLOCK))
            .AddEffect(Make<TriggerThisAcquired>(
                Make<IfThisTile>(Make<IncreaseMinionAttackOnUse>(CAPTAINS_HAT_MINION_ATTACK))))
            .AddEffect(
                Make<TriggerThisAcquired>(Make<IfThisTile>(OnUse(Sounds::COMBAT_BUFF_OFFENSIVE))))
            .Build();
    }

    static std::shared_ptr<Tile> BarrelAgedDjinn()
    {
        // The full heal is paid for with a tile called Stupidity put into the hand, and the player
        // is asked to confirm first. No attribute is set, unlike PickledMonster, the other potion
        // here.
        return Item("BarrelAgedDjinn", ItemType::Potion, 2, 3, Sprites::BOTTLE_OF_DJINN)
            .Texts(Texts::BARREL_AGED_DJINN, &Texts::BARREL_AGED_DJINN_DESCRIPTION,
                   &Texts::BARREL_AGED_DJINN_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<Heal>(DJINN_HEAL))
            .AddEffect(OnUse(Sounds::BARREL_AGED_DJINN))
            .AddEffect(Make<PutTileInHand>(std::string("Stupidity")))
            .Build();
    }

    // The keys keep their old spelling: saves and the language files name them so.
    static std::shared_ptr<Tile> Penance()
    {
        // The change of form is wrapped in AfterAttacking, so it waits until the attack is over,
        // while the attack bonus and the self damage are added without that delay.
        return Weapon("Penance", 2, 2, Sprites::Penance)
            .Texts(Texts::Penanace, &Texts::PenanaceDescription, &Texts::PenanaceFlavor,
                   {PENANCE_SELF_DAMAGE})
            .AddEffect(Make<AddAttack>(PENANCE_ATTACK))
            .AddEffect(Make<SelfDamage>(PENANCE_SELF_DAMAGE))
            .AddEffect(Make<AfterAttacking>(Make<TransformIntoVadi>()))
            .Build();
    }

    // Free to take; taking it trades a point of base attack for gold, at once.
    static std::shared_ptr<Tile> Kladenets()
    {
        // One MultiEffect under a single trigger keeps the whole bargain together: 3 gold gained,
        // base attack down by 1, then the sound and the sprites. KLADENETS_GOLD also sets the
        // number passed to the sprites and the text, so all three agree.
        return Weapon("Kladenets", 0, 3, Sprites::Kladenets)
            .Texts(Texts::Kladenets, &Texts::KladenetsDescription, &Texts::KladenetsFlavor,
                   {KLADENETS_GOLD})
            .AddEffect(Make<AddAttack>(KLADENETS_ATTACK))
            .AddEffect(
                Make<TriggerThisAcquired>(Make<MultiEffect>(std::vector<std::shared_ptr<Effect>>{
                    Make<GainGold>(KLADENETS_GOLD),
                    Make<UpdateHeroBaseAttack>(KLADENETS_BASE_ATTACK_LOSS),
                    OnUse(Sounds::COIN_SPEND),
                    Make<ShowSpinningSprites>(KLADENETS_GOLD),
                })))
            .Build();
    }

    // Every tile the deck adds to the dungeon costs the hero a point of health while the blade
    // is carried.
    static std::shared_ptr<Tile> HauntedBlade()
    {
        // Built before its last effects are added, because the Hero provider below needs the
        // address of the finished tile, which does not exist until Build returns.
        std::shared_ptr<Tile> tile =
            Weapon("HauntedBlade", 2, 3, Sprites::CURSED_BLADE)
                .Texts(Texts::HAUNTED_BLADE, &Texts::HAUNTED_BLADE_DESCRIPTION,
                       &Texts::HAUNTED_BLADE_FLAVOR)
                .AddEffect(Make<AddAttack>(HAUNTED_BLADE_ATTACK))
                .Build();
        // The provider gets a raw pointer because the tile owns this effect and, through it, the
        // provider. A shared pointer held there would close a circle and the tile would never be
        // freed. IfInBelt is what stops the damage while the blade is not carried.
        tile->AddEffect(Make<WhenTileAddedToDungeon>(Make<IfInBelt>(Make<ApplyDamageTo>(
            std::make_shared<ValueProvider::Hero>(tile.get()), HAUNTED_BLADE_HEALTH_LOSS))));
        // Wrapped just like the damage, so the sound is not heard when IfInBelt holds the damage
        // back.
        tile->AddEffect(
            Make<WhenTileAddedToDungeon>(Make<IfInBelt>(OnUse(Sounds::COMBAT_SELF_DAMAGE))));
        return tile;
    }

    // Only foes slain while the weapon is among the battle's used tiles raise a skeleton.
    static std::shared_ptr<Tile> MortalCoil()
    {
        // The false passed to both triggers is what limits them to battles where this weapon was
        // used; PickledMonster passes true to hear of any enemy's death. Give the sound and the
        // summoning the same flag, or one will come without the other.
        return Weapon("MortalCoil", 3, 2, Sprites::MORTAL_COIL)
            .Texts(Texts::MORTAL_COIL, &Texts::MORTAL_COIL_DESCRIPTION, &Texts::MORTAL_COIL_FLAVOR)
            .AddEffect(Make<AddAttack>(MORTAL_COIL_ATTACK))
            .AddEffect(Make<TriggerDefeatEnemy>(OnUse(Sounds::SUMMON_MINION_SKELETON), false))
            .AddEffect(Make<TriggerDefeatEnemy>(
                Make<ApplySummonMinion>(std::string("MinionSkeleton")), false))
            .Build();
    }

    static std::shared_ptr<Tile> RattlebonesCuirass()
    {
        return Armor("RattlebonesCuirass", 2, 3, Sprites::RATTLEBONES_CUIRASS)
            .Texts(Texts::RATTLEBONES_CUIRASS, &Texts::RATTLEBONES_CUIRASS_DESCRIPTION,
                   &Texts::RATTLEBONES_CUIRASS_FLAVOR)
            .AddEffect(Make<AddBlock>(RATTLEBONES_BLOCK))
            .AddEffect(Make<game::RattlebonesCuirass>())
            .Build();
    }

    // Steals as much life as the hero's whole attack, and every swing costs maximum health.
    static std::shared_ptr<Tile> CardososScythe()
    {
        // Texts gets nullptr for the description because the DynamicDescription added below
        // supplies it, with a number that changes during play. The tile is built first since the
        // attack provider needs its address.
        std::shared_ptr<Tile> tile =
            Weapon("CardososScythe", 4, 3, Sprites::CARDOSOS_SCYTHE)
                .Texts(Texts::CARDOSOS_SCYTHE, nullptr, &Texts::CARDOSOS_SCYTHE_FLAVOR)
                .AddEffect(Make<AddAttack>(SCYTHE_ATTACK))
                .Build();
        // Makes a new provider at each call, one for the text and one for the lifesteal, so both
        // read the same kind of value and the text matches the effect. It captures the local tile
        // by reference, so it may be called only inside this function and must not be stored in an
        // effect.
        auto attack = [&] { return std::make_shared<ValueProvider::HeroTotalAttack>(tile.get()); };
        tile->AddEffect(Make<DynamicDescription>(Texts::CARDOSOS_SCYTHE_DESCRIPTION,
                                                 std::vector<DynamicDescription::Arg>{attack()}));
        tile->AddEffect(Make<Lifesteal>(attack()));
        // A separate trigger from the lifesteal: the loss of 1 maximum health hangs on the hero's
        // attack itself and does not depend on how much life was stolen.
        tile->AddEffect(Make<WhenHeroAttacked>(Make<IncreaseHeroMaxHp>(SCYTHE_MAX_HP_LOSS)));
        tile->AddEffect(Make<WhenHeroAttacked>(OnUse(Sounds::CARDOSOS_SCYTHE)));
        return tile;
    }

    static std::shared_ptr<Tile> ReapersRazor()
    {
        // With false the reward is limited to foes slain with the razor among the battle's used
        // tiles, as for MortalCoil. Each such kill adds 1, so three of them raise maximum health
        // by 3.
        return Weapon("ReapersRazor", 3, 3, Sprites::REAPERS_RAZOR)
            .Texts(Texts::REAPERS_RAZOR, &Texts::REAPERS_RAZOR_DESCRIPTION,
                   &Texts::REAPERS_RAZOR_FLAVOR, {RAZOR_MAX_HP_GAIN})
            .AddEffect(Make<AddAttack>(RAZOR_ATTACK))
            .AddEffect(Make<TriggerDefeatEnemy>(Make<IncreaseHeroMaxHp>(RAZOR_MAX_HP_GAIN), false))
            .AddEffect(Make<TriggerDefeatEnemy>(OnUse(Sounds::INCREASE_BASE_HEALTH), false))
            .Build();
    }

    // Its price falls by the hero's missing health, read afresh each time it is asked.
    static std::shared_ptr<Tile> StarvingSickle()
    {
        // The text and the price each get their own provider of the same value, so the reduction
        // described is the one applied.
        auto missing = [] { return std::make_shared<ValueProvider::MissingHeroHealth>(); };
        // The 9 is the price at full health. A hero missing 4 health pays 9 - 4 = 5, and healing
        // before buying raises the price again.
        return Weapon("StarvingSickle", 9, 3, Sprites::STARVING_SICKLE)
            .Texts(Texts::STARVING_SICKLE, nullptr, &Texts::STARVING_SICKLE_FLAVOR)
            .AddEffect(Make<DynamicDescription>(Texts::STARVING_SICKLE_DESCRIPTION,
                                                std::vector<DynamicDescription::Arg>{missing()}))
            .AddEffect(Make<CostReduction>(missing()))
            .AddEffect(Make<AddAttack>(SICKLE_ATTACK))
            .Build();
    }

    static std::shared_ptr<Tile> NecrodudesCap()
    {
        // Select is made with std::make_shared, not Make, so that it keeps its own type and
        // AndApply can be called on it. The parry effects here have neither the selected-item
        // check nor the boss check that CardososChapeau uses, so a parry against a boss is not
        // ruled out by them.
        return Armor("NecrodudesCap", 2, 2, Sprites::NECRODUDES_CAP)
            .Texts(Texts::NECRODUDES_CAP, nullptr, &Texts::NECRODUDES_CAP_FLAVOR)
            .AddEffect(Make<DynamicDescription>(
                Texts::NECRODUDES_CAP_DESCRIPTION,
                std::vector<DynamicDescription::Arg>{NECRODUDES_CAP_MINION_HP}))
            .AddEffect(Make<AddBlock>(NECRODUDES_CAP_BLOCK))
            .AddEffect(Make<WhenParry>(
                std::make_shared<Select>(Make<TargetTypeAllMinions>())
                    ->AndApply(Make<IncreaseMaxHpForTarget>(NECRODUDES_CAP_MINION_HP)),
                true))
            .AddEffect(Make<WhenParry>(OnUse(Sounds::COMBAT_BUFF_DEFENSIVE), true))
            .Build();
    }

    // Any enemy's death while it is carried gives back a use, not only those it helped slay.
    static std::shared_ptr<Tile> PickledMonster()
    {
        // One wrapper for the repair, its sound and its glow, so the three share the same
        // conditions. The true makes the trigger answer to any enemy's death, where MortalCoil and
        // ReapersRazor pass false.
        auto whenAnyEnemyDies = [](std::shared_ptr<Effect> effect)
        { return Make<TriggerDefeatEnemy>(Make<WaitForBelt>(std::move(effect)), true); };
        // Starts from the plain Item helper, so it has to set its own Heal attribute. With 3 uses,
        // drinking twice leaves 1, and one enemy's death then brings it back to 2.
        return Item("PickledMonster", ItemType::Potion, 1, 3, Sprites::PICKLED_MONSTER)
            .Attribute(Attr::Heal)
            .Texts(Texts::PICKLED_MONSTER, &Texts::PICKLED_MONSTER_DESCRIPTION,
                   &Texts::PICKLED_MONSTER_FLAVOR)
            .EquipSound(Sounds::EQUIP_POTION)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<Heal>(PICKLED_HEAL))
            .AddEffect(OnUse(Sounds::COMBAT_POTION))
            // No item named: the potion mends itself.
            .AddEffect(whenAnyEnemyDies(
                Make<RestoreDurability>(std::shared_ptr<game::Item>(), PICKLED_DURABILITY_GAIN)))
            .AddEffect(whenAnyEnemyDies(OnUse(Sounds::BUFF_RESTORE_DURABILITY)))
            .AddEffect(whenAnyEnemyDies(Make<ShowFxOnSelf>(Fx::UPGRADE)))
            .Build();
    }

    // Its shown attack (1 plus the missing health) follows every blow the hero takes.
    static std::shared_ptr<Tile> MementoMori()
    {
        // Built in two steps, like HauntedBlade, because the health provider added below takes the
        // tile's address.
        std::shared_ptr<Tile> tile =
            Weapon("MementoMori", 3, 3, Sprites::MEMENTO_MORI)
                .Texts(Texts::MEMENTO_MORI, &Texts::MEMENTO_MORI_DESCRIPTION,
                       &Texts::MEMENTO_MORI_FLAVOR)
                .AddEffect(Make<AddAttack>(MEMENTO_MORI_ATTACK))
                .Build();
        // A second AddAttack on top of the fixed one, fed by a provider in place of a number. With
        // 6 health missing the weapon gives 1 + 6 = 7, and at full health only 1.
        tile->AddEffect(
            Make<AddAttack>(std::make_shared<ValueProvider::MissingHeroHealth>(tile.get())));
        // Only refreshes what the tile shows. The attack itself comes from the provider, so this
        // adds no strength.
        tile->AddEffect(Make<WhenTakeDamage>(Make<SyncTileView>()));
        return tile;
    }
};

} // namespace

// Pairs each id with the function that builds it; no tile is made until an entry's function is
// called. The span points into a static array, so it stays valid after the return. Each key
// repeats the id written inside its builder, and nothing here checks that the two agree.
std::span<const TileBuilderEntry> SecondItemTable()
{
    using B = SecondItemBuilders;
    // The size is written by hand. A nineteenth entry without raising it fails to compile, but
    // removing one without lowering it leaves an empty entry at the end with no error. A builder
    // that is not listed here is not reachable through the table.
    static constexpr std::array<TileBuilderEntry, 18> TABLE{{
        {"VoodooDoll", &B::VoodooDoll},
        {"NecroTome", &B::NecroTome},
        {"CardososChapeau", &B::CardososChapeau},
        {"SkeletalArmaments", &B::SkeletalArmaments},
        {"TrashCan", &B::TrashCan},
        {"CaptainsHat", &B::CaptainsHat},
        {"BarrelAgedDjinn", &B::BarrelAgedDjinn},
        {"Penance", &B::Penance},
        {"Kladenets", &B::Kladenets},
        {"HauntedBlade", &B::HauntedBlade},
        {"MortalCoil", &B::MortalCoil},
        {"RattlebonesCuirass", &B::RattlebonesCuirass},
        {"CardososScythe", &B::CardososScythe},
        {"ReapersRazor", &B::ReapersRazor},
        {"StarvingSickle", &B::StarvingSickle},
        {"NecrodudesCap", &B::NecrodudesCap},
        {"PickledMonster", &B::PickledMonster},
        {"MementoMori", &B::MementoMori},
    }};
    return TABLE;
}

} // namespace game
