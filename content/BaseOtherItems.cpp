// The base set's potions, treasure and other items: tools and charms used on a monster or a
// tile, chests that pay when taken, tomes and kits that open a draft, the two tombstones and a
// passive mask.

#include "audio/Sounds.h"
#include "content/CatalogueTables.h"
#include "content/ItemBuilder.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "core/assets/loaders/ItemAssetLoader.h"
#include "effects/abilities/creation/SleightOfHand.h"
#include "effects/abilities/reshuffle/Teleport.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/composites/DynamicDescription.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/composites/Select.h"
#include "effects/base/filters/CompoundFilter.h"
#include "effects/base/filters/FilterAbilityWithCostLessThan.h"
#include "effects/base/filters/FilterItemsForHero.h"
#include "effects/base/filters/NoTrapsFilter.h"
#include "effects/base/filters/PotionFilter.h"
#include "effects/base/providers/Greater.h"
#include "effects/base/providers/MissingHeroHealth.h"
#include "effects/base/providers/TombstoneSummonCostProvider.h"
#include "effects/base/selectors/TargetTypeAllAbilities.h"
#include "effects/base/selectors/TargetTypeAllItems.h"
#include "effects/base/selectors/TargetTypeAllMinions.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/base/triggers/WhenFatalDamage.h"
#include "effects/base/triggers/WhenTileDiscarded.h"
#include "effects/items/attack/SetPrimaryAttributeValue.h"
#include "effects/items/belt/ExhaustThis.h"
#include "effects/items/belt/Unique.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/damage/DirectDamage.h"
#include "effects/items/drafts/DraftCard.h"
#include "effects/items/forms/Tombstone.h"
#include "effects/items/forms/TransformIntoVadi.h"
#include "effects/items/gold/GainCoinsWhenAcquired.h"
#include "effects/items/gold/ModifyGoldFromDiscarding.h"
#include "effects/items/healing/Heal.h"
#include "effects/items/healing/HealTarget.h"
#include "effects/items/healing/SetHeroHealthToMax.h"
#include "effects/items/minions/ApplySummonMinion.h"
#include "effects/items/presentation/PlaySoundOnAcquired.h"
#include "effects/items/presentation/PlaySoundOnTarget.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/presentation/ShowFxOnHero.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
#include "effects/items/status/ApplyBuff.h"
#include "effects/items/trinkets/AmanitaEssence.h"
#include "effects/items/trinkets/AncientTome.h"
#include "effects/items/trinkets/ArchmagisAmulet.h"
#include "effects/items/trinkets/Blackjack.h"
#include "effects/items/trinkets/Crowbar.h"
#include "effects/items/trinkets/DartGun.h"
#include "effects/items/trinkets/DragonsGold.h"
#include "effects/items/trinkets/Drum.h"
#include "effects/items/trinkets/Firecracker.h"
#include "effects/items/trinkets/FrostbiteCharm.h"
#include "effects/items/trinkets/HolyGrenade.h"
#include "effects/items/trinkets/MisfitMask.h"
#include "effects/items/trinkets/PoisonPotion.h"
#include "effects/items/trinkets/PotionOfRehydration.h"
#include "effects/items/trinkets/RubyRing.h"
#include "effects/items/trinkets/Shuriken.h"
#include "effects/items/trinkets/SinisterCharm.h"
#include "effects/items/trinkets/SkeletonKey.h"
#include "effects/items/trinkets/SpellbenderBracers.h"
#include "effects/items/trinkets/StoneOfSouls.h"
#include "effects/items/trinkets/Tranquilizer.h"
#include "effects/items/trinkets/TransmogPotion.h"
#include "effects/items/trinkets/WitchesBroom.h"
#include "effects/items/usage/ActivateInBattleOnly.h"
#include "effects/items/usage/CanActivateIf.h"
#include "effects/items/usage/CantUseInBattle.h"
#include "effects/items/usage/Untargetable.h"
#include "model/DamageType.h"
#include "model/ItemType.h"
#include "model/PrimaryAttributeType.h"
#include "model/Tile.h"
#include "model/Unit.h"
#include "text/strings/Errors.h"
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
using Effects = std::vector<std::shared_ptr<Effect>>;

// Produces one finished tile for each call of a table entry. A builder starts from Other() or
// Potion(), which both go through Item(), adds texts and effects made with Make(), and ends with
// Build(); the tombstones share TombstoneItem(), and CowBell adds its effects after building. Rows
// that are neither instant nor passive carry exactly one of TargetedEffect and
// RequiresConfirmation, so keep that choice when adding one. The instant rows and the passive one
// have durability 1. The builders hold no state, and BaseOtherItemTable() repeats the id each
// builder passes on.
constexpr int SHURIKEN_DAMAGE = 4;
// Feeds the ring's text and nothing else: game::RubyRing is built without it. A change here alters
// the card, not the damage, so the effect's own number has to be changed with it.
constexpr int RUBY_RING_DAMAGE = 4;
// Shown in the lamp's text. The lamp itself only offers tiles by id, so what WishHealth really
// gives is not set by this number.
constexpr int WISHING_LAMP_HEALTH = 3;
// Coins paid on taking the chest. Its price is 0, so the hero ends up 2 coins ahead.
constexpr int TREASURE_CHEST_GOLD = 2;
// One coin more than the plain chest, also at price 0. The figure is not passed to the chest's
// text as an argument.
constexpr int GOLD_CHEST_GOLD = 3;
// Healing per use, shared by the vial and the potion, which also share a description. They differ
// in uses: 2 x 2 = 4 health in all from the vial, 3 x 2 = 6 from the potion.
constexpr int HEALTH_POTION_HEAL = 2;
// Healing per use of the flask, kept apart from the potions' amount so that either can change
// alone.
constexpr int REHYDRATION_HEAL = 1;
// Given to the builder as the gold cost of both tombstones, which also ask for that cost to be
// hidden. The price the player reads comes from TombstoneSummonCostProvider instead.
constexpr int TOMBSTONE_COST = -99;
// The elemental tome drafts abilities that cost less than this.
constexpr int ELEMENTAL_TOME_COST_LIMIT = 3;

// The columns every item of this table shares: its id and kind, price, uses and picture.
ItemBuilder Item(const char* id, ItemType type, int cost, int durability, std::string sprite)
{
    // A named local is filled and returned, so callers can chain further setters on the returned
    // object. The sprite string is taken by value and moved on, which spares a copy when the
    // caller passes a temporary.
    ItemBuilder builder(id);
    builder.Type(type).Cost(cost).Durability(durability).Sprite(std::move(sprite));
    return builder;
}

// Fixes the type so that a row cannot forget it. The rest of the chain is the same as for a
// potion.
ItemBuilder Other(const char* id, int cost, int durability, std::string sprite)
{
    return Item(id, ItemType::Other, cost, durability, std::move(sprite));
}

// The type matters beyond the card: AlchemistTable drafts through PotionFilter, so think of that
// draft before moving an item between Potion() and Other().
ItemBuilder Potion(const char* id, int cost, int durability, std::string sprite)
{
    return Item(id, ItemType::Potion, cost, durability, std::move(sprite));
}

// Returns the base pointer, so results of different classes fit in one Effects list. Since
// arguments are deduced, a bare braced list cannot be passed, and callers spell out the vector
// type. Code that must call a method or set a field of the concrete class, such as Select or
// WhenTileDiscarded, uses std::make_shared directly, as do filters and value providers, which are
// not effects.
template <class T, class... Args> std::shared_ptr<Effect> Make(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// Sound tied to the use of the item as a whole; compare OnTarget(), which is tied to the target. A
// row can carry both, as UnicornPotion does.
std::shared_ptr<Effect> OnUse(const std::string& sound)
{
    return Make<PlaySoundOnUse>(sound);
}

// Mostly paired with TargetedEffect in the rows below, often next to a visual from FxOnTarget().
std::shared_ptr<Effect> OnTarget(const std::string& sound)
{
    return Make<PlaySoundOnTarget>(sound);
}

// Takes the name of a visual effect from EffectsAssets, not a sprite from ItemAssetLoader; the two
// aliases Fx and Sprites keep them apart in the rows.
std::shared_ptr<Effect> FxOnTarget(const char* fx)
{
    return Make<ShowFxOnTarget>(fx);
}

// Draft from whatever the filter lets through. The callers here all pass 0 as the rarity bound.
// Use DraftOf() when the choices are a fixed list.
std::shared_ptr<Effect> Draft(std::shared_ptr<TileFilter> filter, int minRarity)
{
    return Make<DraftCard>(std::move(filter), minRarity);
}

// Draft from named tiles. The ids are plain strings, so renaming a tile elsewhere breaks the offer
// without a compile error.
std::shared_ptr<Effect> DraftOf(const std::vector<std::string>& tileIds)
{
    return Make<DraftCard>(tileIds);
}

// A tombstone raises the minion named when it is taken, costs health instead of gold, pays no
// gold when discarded and heals every minion by one when it is.
ItemBuilder TombstoneItem(const char* id, const std::string& name, const std::string& description,
                          const std::string& flavor, std::string sprite, const char* minionId)
{
    // AndApply() is called on a temporary pointer that is gone after this statement, so what is
    // kept is its return value, which has to hold the selection. The typed null is needed because
    // Make would forward a bare nullptr as nullptr_t; the cast gives the constructor a Unit
    // pointer with no unit chosen, and Select supplies the minions.
    auto healMinions = std::make_shared<Select>(Make<TargetTypeAllMinions>())
                           ->AndApply(Make<HealTarget>(1, static_cast<Unit*>(nullptr)));
    // Kept as the concrete type, since Make would return a plain Effect pointer and the flag below
    // could not be set through it.
    auto onDiscard = std::make_shared<WhenTileDiscarded>(healMinions);
    // Limits the trigger to the discard of this very tombstone. Without it the healing would not
    // be tied to this tile.
    onDiscard->ShouldTriggerOnlyIfTileIsthis = true;
    // Durability 1 and the placeholder gold cost are the same for both tombstones; the differences
    // all come in through the parameters.
    ItemBuilder builder = Other(id, TOMBSTONE_COST, 1, std::move(sprite));
    // The description and flavour go to the builder as addresses of the caller's strings, so pass
    // constants that outlive it, as the Texts members do. The health price is turned into a string
    // here, once, so the text keeps the value read at building time. ApplySummonMinion sits inside
    // TriggerThisAcquired to run on taking the tile, whereas BoneNecklace adds it bare.
    // Untargetable and the zero discard gold complete the set.
    builder.Instant()
        .GoldCostHidden()
        .Texts(name, &description, &flavor)
        .DescriptionArgs({std::to_string(ValueProvider::TombstoneSummonCostProvider().Value())})
        .AddEffect(Make<TriggerThisAcquired>(Make<ApplySummonMinion>(minionId)))
        .AddEffect(Make<game::Tombstone>())
        .AddEffect(Make<PlaySoundOnAcquired>(Sounds::TOMBSTONE_USE))
        .AddEffect(Make<ModifyGoldFromDiscarding>(0))
        .AddEffect(onDiscard)
        .AddEffect(Make<Untargetable>());
    return builder;
}

// The builders, each named by its id. Inside them the effect classes that share an id's name
// are written with their namespace.
struct BaseOtherItemBuilders
{
    // Built in two stages, unlike the other rows: its value providers need a pointer to the tile,
    // which exists only after Build(). The tile is finished first without a description, and the
    // effects are then added to it directly.
    static std::shared_ptr<Tile> CowBell()
    {
        // No description is given at this point because DynamicDescription supplies it below.
        std::shared_ptr<Tile> tile = Other("CowBell", 3, 2, Sprites::COWBELL)
                                         .Attribute(PrimaryAttributeType::Attack)
                                         .Texts(Texts::COWBELL, nullptr, &Texts::COWBELL_FLAVOR)
                                         .Build();
        // The missing health is read afresh each time, for the text, the number and the blow.
        auto missing = [&]
        { return std::make_shared<ValueProvider::MissingHeroHealth>(tile.get()); };
        // Greater compares the health lost with 0. With 3 health lost, 3 > 0 holds and the bell
        // can be rung for 3; at full health 0 > 0 fails and the error text is shown instead. Each
        // call of the lambda makes a new provider holding a raw pointer; a shared one would let
        // the tile and its own effects keep each other alive.
        auto hurt = std::make_shared<ValueProvider::Greater>(missing())->Than(0);
        tile->AddEffect(Make<DynamicDescription>(Texts::COWBELL_DESCRIPTION,
                                                 std::vector<DynamicDescription::Arg>{missing()}));
        // Puts the same figure on the card's Attack attribute, so the card, the text and the
        // damage agree as the hero's health changes.
        tile->AddEffect(Make<SetPrimaryAttributeValue>(missing(), ""));
        tile->AddEffect(Make<TargetedEffect>());
        tile->AddEffect(Make<TargetTypeAllMonsters>());
        tile->AddEffect(OnTarget(Sounds::HAUNTING_BELL));
        tile->AddEffect(FxOnTarget(Fx::SoulBlast));
        // Blocks use at full health, when the blow would be for 0 and a use would be spent for
        // nothing.
        tile->AddEffect(std::make_shared<CanActivateIf>(hurt)->OnFailShowError(
            StringResource::Errors::CANT_USE_FULL_HEALTH));
        // Damage comes from a provider rather than a fixed number, so it follows the hero's health
        // when the bell is used, not when the tile was built.
        tile->AddEffect(Make<DirectDamage>(missing(), true));
        return tile;
    }

    // Being instant, the card works when taken. MultiEffect bundles the sound and the sleight of
    // hand so that one TriggerThisAcquired drives both; added straight to the tile, they would lie
    // outside that trigger.
    static std::shared_ptr<Tile> LuckyAce()
    {
        return Other("LuckyAce", 2, 1, Sprites::LUCKY_ACE)
            .Instant()
            .Texts(Texts::LUCKY_ACE, &Texts::LUCKY_ACE_DESCRIPTION, &Texts::LUCKY_ACE_FLAVOR)
            .AddEffect(Make<TriggerThisAcquired>(
                Make<MultiEffect>(Effects{OnUse(Sounds::MAGIC_TOME), Make<game::SleightOfHand>()})))
            .Build();
    }

    // Needs no target, so it asks for confirmation instead, which guards against spending one of
    // its 2 uses by a stray click.
    static std::shared_ptr<Tile> AncientTome()
    {
        return Other("AncientTome", 4, 2, Sprites::ANCIENT_TOME)
            .Texts(Texts::ANCIENT_TOME, &Texts::ANCIENT_TOME_DESCRIPTION,
                   &Texts::ANCIENT_TOME_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::MAGIC_TOME))
            .AddEffect(Make<game::AncientTome>())
            .Build();
    }

    // Targeted, but with no target type added in this row, so look in game::Crowbar and
    // TargetedEffect for what may be chosen.
    static std::shared_ptr<Tile> Crowbar()
    {
        return Other("Crowbar", 3, 3, Sprites::CROWBAR)
            .Texts(Texts::CROWBAR, &Texts::CROWBAR_DESCRIPTION, &Texts::CROWBAR_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(FxOnTarget(Fx::STAB))
            .AddEffect(OnTarget(Sounds::CROWBAR))
            .AddEffect(Make<game::Crowbar>())
            .Build();
    }

    // Raises the same MinionSkeleton as the plain tombstone, but for gold, on confirmation and up
    // to 3 times, where the tombstone does it once on being taken.
    static std::shared_ptr<Tile> BoneNecklace()
    {
        return Other("BoneNecklace", 4, 3, Sprites::BONE_NECKLACE)
            .Texts(Texts::BONE_NECKLACE, &Texts::BONE_NECKLACE_DESCRIPTION,
                   &Texts::BONE_NECKLACE_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::SUMMON_MINION_SKELETON))
            .AddEffect(Make<ApplySummonMinion>("MinionSkeleton"))
            .Build();
    }

    // The minion is named by a string that must match its id exactly; the compiler does not check
    // it.
    static std::shared_ptr<Tile> Tombstone()
    {
        return TombstoneItem("Tombstone", Texts::TOMBSTONE, Texts::TOMBSTONE_DESCRIPTION,
                             Texts::TOMBSTONE_FLAVOR, Sprites::TOMBSTONE, "MinionSkeleton")
            .Build();
    }

    // Shares all behaviour with the plain tombstone through TombstoneItem(), so a change there
    // reaches both. Only the texts, sprite and minion are its own.
    static std::shared_ptr<Tile> RoyalTombstone()
    {
        return TombstoneItem("RoyalTombstone", Texts::ROYAL_TOMBSTONE,
                             Texts::ROYAL_TOMBSTONE_DESCRIPTION, Texts::ROYAL_TOMBSTONE_FLAVOR,
                             Sprites::ROYAL_TOMBSTONE, "MinionAncientSkeleton")
            .Build();
    }

    // Carries both a battle restriction and a confirmation: the first decides whether it can be
    // used, the second asks before it is.
    static std::shared_ptr<Tile> Firecracker()
    {
        return Other("Firecracker", 1, 3, Sprites::FIRECRACKER)
            .Texts(Texts::FIRECRACKER, &Texts::FIRECRACKER_DESCRIPTION, &Texts::FIRECRACKER_FLAVOR)
            .AddEffect(Make<ActivateInBattleOnly>())
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<game::Firecracker>())
            .AddEffect(OnUse(Sounds::FIRECRACKER))
            .Build();
    }

    // Targets monsters, with the sound and the poison visual both played on the target.
    static std::shared_ptr<Tile> SinisterCharm()
    {
        return Other("SinisterCharm", 2, 3, Sprites::SINISTER_CHARM)
            .Texts(Texts::SINISTER_CHARM, &Texts::SINISTER_CHARM_DESCRIPTION,
                   &Texts::SINISTER_CHARM_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<game::SinisterCharm>())
            .AddEffect(FxOnTarget(Fx::POISON))
            .AddEffect(OnTarget(Sounds::SINISTER_CHARM))
            .AddEffect(Make<TargetTypeAllMonsters>())
            .Build();
    }

    // The one row that is barred from battle; Firecracker, Blackjack, Tranquilizer and Drums have
    // the opposite restriction.
    static std::shared_ptr<Tile> MisfitMask()
    {
        return Other("MisfitMask", 2, 3, Sprites::MISFIT_MASK)
            .Texts(Texts::MISFIT_MASK, &Texts::MISFIT_MASK_DESCRIPTION, &Texts::MISFIT_MASK_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<game::MisfitMask>())
            .AddEffect(Make<CantUseInBattle>())
            .Build();
    }

    // Offers whatever PotionFilter accepts, so a potion added to the catalogue can turn up here
    // without any change to this row.
    static std::shared_ptr<Tile> AlchemistTable()
    {
        return Other("AlchemistTable", 3, 3, Sprites::ALCHEMIST_TABLE)
            .Texts(Texts::ALCHEMIST_TABLE, &Texts::ALCHEMIST_TABLE_DESCRIPTION,
                   &Texts::ALCHEMIST_TABLE_FLAVOR)
            .AddEffect(OnUse(Sounds::ALCHEMIST_BENCH))
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Draft(std::make_shared<PotionFilter>(), 0))
            .Build();
    }

    static std::shared_ptr<Tile> DartGun()
    {
        // Its text is the dart gun effect's own description.
        return Other("DartGun", 2, 3, Sprites::DART_GUN)
            .Attribute(PrimaryAttributeType::Poison)
            .Texts(Texts::DART_GUN, nullptr, &Texts::DART_GUN_FLAVOR)
            .AddEffect(OnUse(Sounds::TRANQUILIZER))
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<game::DartGun>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .Build();
    }

    // PoisonPotion and Blackjack are rows of this same table, so renaming either one means editing
    // this list as well.
    static std::shared_ptr<Tile> ThiefsBelt()
    {
        return Other("ThiefsBelt", 2, 2, Sprites::THIEFS_BELT)
            .Texts(Texts::THIEFS_BELT, &Texts::THIEFS_BELT_DESCRIPTION, &Texts::THIEFS_BELT_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::COMBAT_MEDITATE))
            .AddEffect(DraftOf({"PoisonPotion", "HiddenBlades", "Blackjack"}))
            .Build();
    }

    // The constant goes both to the text and to DirectDamage, so the card and the blow of 4 cannot
    // drift apart. What else the weapon does lies in game::Shuriken.
    static std::shared_ptr<Tile> Shuriken()
    {
        return Other("Shuriken", 3, 3, Sprites::SHUIRKEN)
            .Attribute(PrimaryAttributeType::Attack)
            .Texts(Texts::SHURIKEN, &Texts::SHURIKEN_DESCRIPTION, &Texts::SHURIKEN_FLAVOR,
                   {SHURIKEN_DAMAGE})
            .AddEffect(Make<DirectDamage>(SHURIKEN_DAMAGE, DamageType::Physical, false))
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(FxOnTarget(Fx::STAB))
            .AddEffect(OnTarget(Sounds::SHURIKEN))
            .AddEffect(Make<game::Shuriken>())
            .Build();
    }

    // Costs nothing and carries the Coin attribute; this row sets neither a sound nor a visual.
    static std::shared_ptr<Tile> SkeletonKey()
    {
        return Other("SkeletonKey", 0, 3, Sprites::SKELETON_KEY)
            .Attribute(PrimaryAttributeType::Coin)
            .Texts(Texts::SKELETON_KEY, &Texts::SKELETON_KEY_DESCRIPTION,
                   &Texts::SKELETON_KEY_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<game::SkeletonKey>())
            .Build();
    }

    // Besides being sold on its own it is one of the ThiefsBelt choices, so a change of price or
    // effect is felt in both places.
    static std::shared_ptr<Tile> Blackjack()
    {
        return Other("Blackjack", 1, 3, Sprites::BLACKJACK)
            .Texts(Texts::BLACKJACK, &Texts::BLACKJACK_DESCRIPTION, &Texts::BLACKJACK_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<ActivateInBattleOnly>())
            .AddEffect(Make<game::Blackjack>())
            .AddEffect(OnTarget(Sounds::COMBAT_BLUNT))
            .Build();
    }

    // Heals 1 per use, less than the 2 of the health potions at the same price of 0;
    // PotionOfRehydration adds the rest of its behaviour.
    static std::shared_ptr<Tile> FlaskOfRehydration()
    {
        return Potion("FlaskOfRehydration", 0, 3, Sprites::REHYDRATION_FLASK)
            .Attribute(PrimaryAttributeType::Heal)
            .Texts(Texts::FLASK_OF_REHYDRATION, &Texts::FLASK_OF_REHYDRATION_DESCRIPTION,
                   &Texts::FLASK_OF_REHYDRATION_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<game::Heal>(REHYDRATION_HEAL))
            .AddEffect(OnUse(Sounds::COMBAT_POTION))
            .AddEffect(Make<PotionOfRehydration>())
            .Build();
    }

    // Reuses Teleport from the ability effects, as LuckyAce does with SleightOfHand, so a change
    // to that class touches abilities as well as this item.
    static std::shared_ptr<Tile> JeweledSlippers()
    {
        return Other("JeweledSlippers", 2, 3, Sprites::JEWELED_SLIPPERS)
            .Texts(Texts::JEWELED_SLIPPERS, &Texts::JEWELED_SLIPPERS_DESCRIPTION,
                   &Texts::JEWELED_SLIPPERS_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnTarget(Sounds::TRANSFORM))
            .AddEffect(Make<game::Teleport>())
            .Build();
    }

    static std::shared_ptr<Tile> FrostbiteCharm()
    {
        return Other("FrostbiteCharm", 2, 3, Sprites::FROSTBITE_CHARM)
            .Texts(Texts::FROSTBITE_CHARM, &Texts::FROSTBITE_CHARM_DESCRIPTION,
                   &Texts::FROSTBITE_CHARM_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(OnTarget(Sounds::TRANSFORM_SKELETON))
            .AddEffect(FxOnTarget(Fx::ICE))
            .AddEffect(Make<game::FrostbiteCharm>())
            .Build();
    }

    // Limited to battle as well as targeted. Its use sound is not set here, although DartGun plays
    // one named TRANQUILIZER.
    static std::shared_ptr<Tile> Tranquilizer()
    {
        return Other("Tranquilizer", 3, 3, Sprites::NEEDLE)
            .Texts(Texts::TRANQUILIZER, &Texts::TRANQUILIZER_DESCRIPTION,
                   &Texts::TRANQUILIZER_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<ActivateInBattleOnly>())
            .AddEffect(Make<game::Tranquilizer>())
            .Build();
    }

    // The effect class is the singular Drum, so it needs no namespace prefix beside the builder
    // Drums.
    static std::shared_ptr<Tile> Drums()
    {
        return Other("Drums", 2, 3, Sprites::DRUM)
            .Texts(Texts::DRUMS, &Texts::DRUMS_DESCRIPTION, &Texts::DRUMS_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::WARDRUMS))
            .AddEffect(Make<ActivateInBattleOnly>())
            .AddEffect(Make<Drum>())
            .Build();
    }

    static std::shared_ptr<Tile> RubyRing()
    {
        // The text's number is filled in here as well, so the tile never shows a bare
        // placeholder (the ring's effect shows the same text, filled).
        return Other("RubyRing", 6, 3, Sprites::RUBY_RING)
            .Attribute(PrimaryAttributeType::Attack)
            .Texts(Texts::RUBY_RING, &Texts::RUBY_RING_DESCRIPTION, &Texts::RUBY_RING_FLAVOR,
                   {RUBY_RING_DAMAGE})
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(FxOnTarget(Fx::FIREBALL))
            .AddEffect(Make<game::RubyRing>())
            .Build();
    }

    // Damage or status numbers do not appear in this row; they belong to game::SpellbenderBracers.
    // The row fixes who can be hit and what is heard.
    static std::shared_ptr<Tile> SpellbenderBracers()
    {
        return Other("SpellbenderBracers", 2, 3, Sprites::SPELLBENDER_BRACERS)
            .Texts(Texts::SPELLBENDER_BRACERS, &Texts::SPELLBENDER_BRACERS_DESCRIPTION,
                   &Texts::SPELLBENDER_BRACERS_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_FIRE_AND_ICE))
            .AddEffect(Make<game::SpellbenderBracers>())
            .Build();
    }

    // The only row that targets abilities rather than monsters or items.
    static std::shared_ptr<Tile> WitchesBroom()
    {
        return Other("WitchesBroom", 3, 2, Sprites::WITCHES_BROOM)
            .Texts(Texts::WITCHES_BROOM, &Texts::WITCHES_BROOM_DESCRIPTION,
                   &Texts::WITCHES_BROOM_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllAbilities>())
            .AddEffect(Make<game::WitchesBroom>())
            .Build();
    }

    // Applies a buff named by string, like Snowball with Frozen. The name must match a known buff,
    // and a typing mistake would still compile.
    static std::shared_ptr<Tile> Matches()
    {
        return Other("Matches", 0, 3, Sprites::MATCHES)
            .Texts(Texts::MATCHES, &Texts::MATCHES_DESCRIPTION, &Texts::MATCHES_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_FIRE))
            .AddEffect(FxOnTarget(Fx::FIREBALL))
            .AddEffect(Make<ApplyBuff>("Burn", 0, false))
            .Build();
    }

    static std::shared_ptr<Tile> ArchmagisAmulet()
    {
        return Other("ArchmagisAmulet", 5, 2, Sprites::ARCHMAGIS_AMULET)
            .Texts(Texts::ARCHMAGIS_AMULET, &Texts::ARCHMAGIS_AMULET_DESCRIPTION,
                   &Texts::ARCHMAGIS_AMULET_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(OnTarget(Sounds::TRANSFORM))
            .AddEffect(Make<game::ArchmagisAmulet>())
            .Build();
    }

    // Id and texts say Unicorn while the sprite and the effect class say Transmog, so search for
    // both names when changing it. It plays two sounds, one for the drinking and one for the item
    // it changes.
    static std::shared_ptr<Tile> UnicornPotion()
    {
        return Potion("UnicornPotion", 3, 3, Sprites::TRANSMOG_POTION)
            .Texts(Texts::UNICORN_POTION, &Texts::UNICORN_POTION_DESCRIPTION,
                   &Texts::UNICORN_POTION_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllItems>())
            .AddEffect(OnTarget(Sounds::TRANSFORM))
            .AddEffect(FxOnTarget(Fx::UPGRADE))
            .AddEffect(OnUse(Sounds::COMBAT_POTION))
            .AddEffect(Make<TransmogPotion>())
            .Build();
    }

    static std::shared_ptr<Tile> DragonsGold()
    {
        // Its text is the gold effect's own description.
        return Potion("DragonsGold", 3, 3, Sprites::DRAGONS_GOLD)
            .Texts(Texts::DRAGONS_GOLD, nullptr, &Texts::DRAGONS_GOLD_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllItems>())
            .AddEffect(FxOnTarget(Fx::UPGRADE))
            .AddEffect(OnTarget(Sounds::TRANSFORM))
            .AddEffect(OnUse(Sounds::COMBAT_POTION))
            .AddEffect(Make<game::DragonsGold>())
            .Build();
    }

    // Free to take, with 3 uses. The use sound is the common potion one, while the target gets the
    // sound for a reduced cost.
    static std::shared_ptr<Tile> AmanitaEssence()
    {
        return Potion("AmanitaEssence", 0, 3, Sprites::AMANITA_ESSENCE)
            .Texts(Texts::AMANITA_ESSENCE, &Texts::AMANITA_ESSENCE_DESCRIPTION,
                   &Texts::AMANITA_ESSENCE_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(OnTarget(Sounds::BUFF_COST_REDUCED))
            .AddEffect(OnUse(Sounds::COMBAT_POTION))
            .AddEffect(Make<game::AmanitaEssence>())
            .Build();
    }

    // CompoundFilter joins the hero filter and the trap filter into the single filter DraftCard
    // takes. The vector type is written out because make_shared cannot deduce a type from a bare
    // braced list. One use at price 2 buys one draft.
    static std::shared_ptr<Tile> PirateLockbox()
    {
        return Other("PirateLockbox", 2, 1, Sprites::PIRATE_LOCKBOX)
            .Texts(Texts::PIRATE_LOCKBOX, &Texts::PIRATE_LOCKBOX_DESCRIPTION,
                   &Texts::PIRATE_LOCKBOX_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::PIRATE_LOCKBOX))
            .AddEffect(Draft(
                std::make_shared<CompoundFilter>(std::vector<std::shared_ptr<TileFilter>>{
                    std::make_shared<FilterItemsForHero>(), std::make_shared<NoTrapsFilter>()}),
                0))
            .Build();
    }

    // The three wishes are tiles of their own, offered by id. The opening sound is borrowed from
    // the pirate lockbox.
    static std::shared_ptr<Tile> WishingLamp()
    {
        return Other("WishingLamp", 1, 3, Sprites::WishingLamp)
            .Texts(Texts::WishingLamp, &Texts::WishingLampDescription, &Texts::WishingLampFlavor,
                   {WISHING_LAMP_HEALTH})
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::PIRATE_LOCKBOX))
            .AddEffect(DraftOf({"WishHealth", "WishGold", "WishStrength"}))
            .Build();
    }

    // Instant, so it pays out on being taken and has no use effect, target or confirmation.
    static std::shared_ptr<Tile> TreasureChest()
    {
        return Other("TreasureChest", 0, 1, Sprites::TREASURE_CHEST)
            .Attribute(PrimaryAttributeType::Coin)
            .Instant()
            .Texts(Texts::TREASURE_CHEST, &Texts::TREASURE_CHEST_DESCRIPTION,
                   &Texts::TREASURE_CHEST_FLAVOR)
            .AddEffect(Make<PlaySoundOnAcquired>(Sounds::TREASURE_CHEST))
            .AddEffect(Make<GainCoinsWhenAcquired>(TREASURE_CHEST_GOLD))
            .Build();
    }

    // Built like the plain chest down to the sound; the texts, sprite and payout differ.
    static std::shared_ptr<Tile> GoldChest()
    {
        return Other("GoldChest", 0, 1, Sprites::GOLD_CHEST)
            .Attribute(PrimaryAttributeType::Coin)
            .Instant()
            .Texts(Texts::GOLD_TREASURE_CHEST, &Texts::GOLD_TREASURE_CHEST_DESCRIPTION,
                   &Texts::GOLD_TREASURE_CHEST_FLAVOR)
            .AddEffect(Make<PlaySoundOnAcquired>(Sounds::TREASURE_CHEST))
            .AddEffect(Make<GainCoinsWhenAcquired>(GOLD_CHEST_GOLD))
            .Build();
    }

    // The item goes by three names: SpiritStone as id, SOUL_STONE in texts and sprite,
    // StoneOfSouls as effect. It has one sound for being acquired and another for being used.
    static std::shared_ptr<Tile> SpiritStone()
    {
        return Other("SpiritStone", 4, 3, Sprites::SOUL_STONE)
            .Attribute(PrimaryAttributeType::Heal)
            .Texts(Texts::SOUL_STONE, &Texts::SOUL_STONE_DESCRIPTION, &Texts::SOUL_STONE_FLAVOR)
            .AddEffect(Make<PlaySoundOnAcquired>(Sounds::SPIRITSTONE_GET))
            .AddEffect(OnUse(Sounds::SPIRITSTONE_USE))
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<StoneOfSouls>())
            .Build();
    }

    // The limit of 3 is strict: abilities costing 0, 1 or 2 can be offered and one costing 3
    // cannot.
    static std::shared_ptr<Tile> TomeOfElementalMagic()
    {
        return Other("TomeOfElementalMagic", 3, 3, Sprites::TOME_OF_ELEMENTAL_MAGIC)
            .Texts(Texts::TOME_OF_ELEMENTAL_MAGIC, &Texts::TOME_OF_ELEMENTAL_MAGIC_DESCRIPTION,
                   &Texts::TOME_OF_ELEMENTAL_MAGIC_FLAVOR)
            .AddEffect(OnUse(Sounds::MAGIC_TOME))
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Draft(
                std::make_shared<FilterAbilityWithCostLessThan>(ELEMENTAL_TOME_COST_LIMIT), 0))
            .Build();
    }

    static std::shared_ptr<Tile> Snowball()
    {
        return Other("Snowball", 2, 3, Sprites::SNOWBALL)
            .Texts(Texts::SNOWBALL, &Texts::SNOWBALL_DESCRIPTION, &Texts::SNOWBALL_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<ApplyBuff>("Frozen", 0, false))
            .AddEffect(FxOnTarget(Fx::ICE))
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_ICE))
            .Build();
    }

    // Reachable both as a row of the table and through ThiefsBelt, which names it by this id.
    static std::shared_ptr<Tile> PoisonPotion()
    {
        return Potion("PoisonPotion", 1, 2, Sprites::POISON_POTION)
            .Attribute(PrimaryAttributeType::Poison)
            .Texts(Texts::POISON_POTION, &Texts::POISON_POTION_DESCRIPTION,
                   &Texts::POISON_POTION_FLAVOR)
            .AddEffect(Make<game::PoisonPotion>())
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(OnUse(Sounds::COMBAT_POTION_POISON))
            .Build();
    }

    static std::shared_ptr<Tile> HolyGrenade()
    {
        // Its text is the grenade effect's own description.
        return Other("HolyGrenade", 3, 1, Sprites::HOLY_GRENADE)
            .Texts(Texts::HOLY_GRENADE, nullptr, &Texts::HOLY_GRENADE_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<game::HolyGrenade>())
            .AddEffect(FxOnTarget(Fx::SMITE))
            .AddEffect(OnTarget(Sounds::HOLY_GRENADE))
            .Build();
    }

    // Same price and healing as the potion below, with 2 uses instead of 3.
    static std::shared_ptr<Tile> MinorHealth()
    {
        // The vial shares the potion's description.
        return Potion("MinorHealth", 0, 2, Sprites::MINOR_HEALTH)
            .Attribute(PrimaryAttributeType::Heal)
            .Texts(Texts::HEALTH_VIAL, &Texts::HEALTH_POTION_DESCRIPTION,
                   &Texts::HEALTH_VIAL_FLAVOR)
            .AddEffect(Make<game::Heal>(HEALTH_POTION_HEAL))
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::COMBAT_POTION))
            .Build();
    }

    static std::shared_ptr<Tile> HealthPotion()
    {
        return Potion("HealthPotion", 0, 3, Sprites::HEALTH_POTION)
            .Attribute(PrimaryAttributeType::Heal)
            .Texts(Texts::HEALTH_POTION, &Texts::HEALTH_POTION_DESCRIPTION,
                   &Texts::HEALTH_POTION_FLAVOR)
            .AddEffect(Make<game::Heal>(HEALTH_POTION_HEAL))
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::COMBAT_POTION))
            .Build();
    }

    // Passive, so the player never activates it; WhenFatalDamage sets it off. MultiEffect holds
    // the list as one unit: the sound, the mask exhausting itself, health back to maximum, the
    // transformation and the visual. Exhausting sits in the same list as the rescue, so the mask
    // is spent whenever it saves the hero.
    static std::shared_ptr<Tile> DeathMask()
    {
        return Other("DeathMask", 2, 1, Sprites::DEATH_MASK)
            .Passive()
            .Texts(Texts::DEATH_MASK, &Texts::DEATH_MASK_DESCRIPTION, &Texts::DEATH_MASK_FLAVOR)
            .AddEffect(Make<WhenFatalDamage>(Make<MultiEffect>(
                Effects{OnUse(Sounds::REVIVE), Make<ExhaustThis>(), Make<SetHeroHealthToMax>(),
                        Make<TransformIntoVadi>(), Make<ShowFxOnHero>(Fx::SMITE)})))
            .AddEffect(Make<Unique>())
            .Build();
    }
};

} // namespace

// Returns a view of a static array, so it remains valid after the call. Entries hold function
// pointers, so no tile exists until someone calls one, and every call makes a new set of effects.
std::span<const TileBuilderEntry> BaseOtherItemTable()
{
    using B = BaseOtherItemBuilders;
    // Keep 41 equal to the number of rows: too small fails to compile, too large leaves a last
    // entry without an id or builder of its own.
    static constexpr std::array<TileBuilderEntry, 41> TABLE{{
        {"CowBell", &B::CowBell},
        {"LuckyAce", &B::LuckyAce},
        {"AncientTome", &B::AncientTome},
        {"Crowbar", &B::Crowbar},
        {"BoneNecklace", &B::BoneNecklace},
        {"Tombstone", &B::Tombstone},
        {"RoyalTombstone", &B::RoyalTombstone},
        {"Firecracker", &B::Firecracker},
        {"SinisterCharm", &B::SinisterCharm},
        {"MisfitMask", &B::MisfitMask},
        {"AlchemistTable", &B::AlchemistTable},
        {"DartGun", &B::DartGun},
        {"ThiefsBelt", &B::ThiefsBelt},
        {"Shuriken", &B::Shuriken},
        {"SkeletonKey", &B::SkeletonKey},
        {"Blackjack", &B::Blackjack},
        {"FlaskOfRehydration", &B::FlaskOfRehydration},
        {"JeweledSlippers", &B::JeweledSlippers},
        {"FrostbiteCharm", &B::FrostbiteCharm},
        {"Tranquilizer", &B::Tranquilizer},
        {"Drums", &B::Drums},
        {"RubyRing", &B::RubyRing},
        {"SpellbenderBracers", &B::SpellbenderBracers},
        {"WitchesBroom", &B::WitchesBroom},
        {"Matches", &B::Matches},
        {"ArchmagisAmulet", &B::ArchmagisAmulet},
        {"UnicornPotion", &B::UnicornPotion},
        {"DragonsGold", &B::DragonsGold},
        {"AmanitaEssence", &B::AmanitaEssence},
        {"PirateLockbox", &B::PirateLockbox},
        {"WishingLamp", &B::WishingLamp},
        {"TreasureChest", &B::TreasureChest},
        {"GoldChest", &B::GoldChest},
        {"SpiritStone", &B::SpiritStone},
        {"TomeOfElementalMagic", &B::TomeOfElementalMagic},
        {"Snowball", &B::Snowball},
        {"PoisonPotion", &B::PoisonPotion},
        {"HolyGrenade", &B::HolyGrenade},
        {"MinorHealth", &B::MinorHealth},
        {"HealthPotion", &B::HealthPotion},
        {"DeathMask", &B::DeathMask},
    }};
    return TABLE;
}

} // namespace game
