// The closed lists of provider classes a save may hold, one per kind of value, each class
// tagged with its name. Providers of units, belts and tile lists are never kept by a saved
// effect, so they have no list.

#include "effects/engine/providers/AcquiredShotCountProvider.h"
#include "effects/engine/providers/BlessingCount.h"
#include "effects/engine/providers/BlockOfThisTile.h"
#include "effects/engine/providers/CanRepentProvider.h"
#include "effects/engine/providers/ConditionalConstant.h"
#include "effects/engine/providers/ConstantMinusHealthLostThisDungeon.h"
#include "effects/engine/providers/ConstantSupplier.h"
#include "effects/engine/providers/CountMinionsInInventory.h"
#include "effects/engine/providers/CurrentAttackOfThisMinion.h"
#include "effects/engine/providers/CurrentGoldProvider.h"
#include "effects/engine/providers/CurrentHealthOfThisMinion.h"
#include "effects/engine/providers/CurrentOpponent.h"
#include "effects/engine/providers/CurseCount.h"
#include "effects/engine/providers/DiscardedTileCount.h"
#include "effects/engine/providers/DrawMonsterFromDeckProvider.h"
#include "effects/engine/providers/EmptyBeltSlotCount.h"
#include "effects/engine/providers/FirstMinionAsTileProvider.h"
#include "effects/engine/providers/Greater.h"
#include "effects/engine/providers/HealthLostAmount.h"
#include "effects/engine/providers/HeroTotalAttack.h"
#include "effects/engine/providers/IProvidesValue.h"
#include "effects/engine/providers/IfHasPerk.h"
#include "effects/engine/providers/IfOverwhelmed.h"
#include "effects/engine/providers/IfValueGreater.h"
#include "effects/engine/providers/IsFullHealthProvider.h"
#include "effects/engine/providers/MissingHeroHealth.h"
#include "effects/engine/providers/MonsterCountProvider.h"
#include "effects/engine/providers/Multiplier.h"
#include "effects/engine/providers/OpponentHasBuffTypeProvider.h"
#include "effects/engine/providers/RandomAbilityForHero.h"
#include "effects/engine/providers/RandomArmorForHero.h"
#include "effects/engine/providers/RandomBlessing.h"
#include "effects/engine/providers/RandomCurseProvider.h"
#include "effects/engine/providers/RandomTileForHeroProvider.h"
#include "effects/engine/providers/RandomTrap.h"
#include "effects/engine/providers/RandomWeaponForHero.h"
#include "effects/engine/providers/StringLiteral.h"
#include "effects/engine/providers/Subtraction.h"
#include "effects/engine/providers/ThornAmountForTileProvider.h"
#include "effects/engine/providers/TileBlockProvider.h"
#include "effects/engine/providers/TileByNameProvider.h"
#include "effects/engine/providers/TilesMatchingFilterCountProvider.h"
#include "effects/engine/providers/TombstoneSummonCostProvider.h"
#include "effects/engine/providers/TotalBlockProvider.h"
#include "effects/engine/providers/TotalCorruptedEnemyCount.h"
#include "effects/engine/providers/ValidTargetCountProvider.h"
#include "engine/json/ObjectMapping.h"

namespace game
{

// Four overloads in this file share the name SavedTypes and differ in the pointer type they take;
// the pointer itself is never read. IProvidesValue<int> and IProvidesValue<bool> are unrelated
// types to the compiler, so a null const IProvidesValue<int>* lands here and a null const
// IProvidesValue<bool>* lands in the next function. A bare nullptr would fit all four equally and
// not compile, so the caller must give the pointer its type.
const engine::TypeRegistry<IProvidesValue<int>>& SavedTypes(const IProvidesValue<int>*)
{
    using Registry = engine::TypeRegistry<IProvidesValue<int>>;
    // Built once, on the first call for this kind of value; the other three lists are separate
    // statics and are built when they are first asked for. A class nested in ValueProvider is
    // tagged with a dot, not with C++'s double colon: ValueProvider::BlockOfThisTile is saved as
    // "ValueProvider.BlockOfThisTile". Classes outside it, such as Multiplier and Subtraction,
    // have bare tags. Moving a class into or out of ValueProvider must not change its tag, or
    // saves that hold the old spelling no longer match an entry.
    static const Registry registry{
        Registry::Of<AcquiredShotCountProvider>("AcquiredShotCountProvider"),
        Registry::Of<BlessingCount>("BlessingCount"),
        Registry::Of<ConditionalConstant>("ConditionalConstant"),
        Registry::Of<CurrentGoldProvider>("CurrentGoldProvider"),
        Registry::Of<CurseCount>("CurseCount"),
        Registry::Of<MonsterCountProvider>("MonsterCountProvider"),
        Registry::Of<Multiplier>("Multiplier"),
        Registry::Of<Subtraction>("Subtraction"),
        Registry::Of<ThornAmountForTileProvider>("ThornAmountForTileProvider"),
        Registry::Of<TileBlockProvider>("TileBlockProvider"),
        Registry::Of<TilesMatchingFilterCountProvider>("TilesMatchingFilterCountProvider"),
        Registry::Of<TotalBlockProvider>("TotalBlockProvider"),
        Registry::Of<TotalCorruptedEnemyCount>("TotalCorruptedEnemyCount"),
        Registry::Of<ValidTargetCountProvider>("ValidTargetCountProvider"),
        Registry::Of<ValueProvider::BlockOfThisTile>("ValueProvider.BlockOfThisTile"),
        Registry::Of<ValueProvider::ConstantMinusHealthLostThisDungeon>(
            "ValueProvider.ConstantMinusHealthLostThisDungeon"),
        Registry::Of<ValueProvider::ConstantSupplier>("ValueProvider.ConstantSupplier"),
        Registry::Of<ValueProvider::CountMinionsInInventory>(
            "ValueProvider.CountMinionsInInventory"),
        Registry::Of<ValueProvider::CurrentAttackOfThisMinion>(
            "ValueProvider.CurrentAttackOfThisMinion"),
        Registry::Of<ValueProvider::CurrentHealthOfThisMinion>(
            "ValueProvider.CurrentHealthOfThisMinion"),
        Registry::Of<ValueProvider::DiscardedTileCount>("ValueProvider.DiscardedTileCount"),
        Registry::Of<ValueProvider::EmptyBeltSlotCount>("ValueProvider.EmptyBeltSlotCount"),
        Registry::Of<ValueProvider::HealthLostAmount>("ValueProvider.HealthLostAmount"),
        Registry::Of<ValueProvider::HeroTotalAttack>("ValueProvider.HeroTotalAttack"),
        Registry::Of<ValueProvider::MissingHeroHealth>("ValueProvider.MissingHeroHealth"),
        Registry::Of<ValueProvider::TombstoneSummonCostProvider>(
            "ValueProvider.TombstoneSummonCostProvider"),
    };
    // Callers share this one const object, so they can look types up but cannot add any at run
    // time.
    return registry;
}

// Providers that answer true or false. What decides the list is the type a class provides, not
// what it works on: IfValueGreater belongs here because its answer is a bool, while
// ConditionalConstant answers with an int and is in the list above.
const engine::TypeRegistry<IProvidesValue<bool>>& SavedTypes(const IProvidesValue<bool>*)
{
    using Registry = engine::TypeRegistry<IProvidesValue<bool>>;
    // IfValueGreater and ValueProvider.Greater are two classes with two tags. They are not
    // aliases, so a save that names one cannot be read as the other.
    static const Registry registry{
        Registry::Of<CanRepentProvider>("CanRepentProvider"),
        Registry::Of<IfHasPerk>("IfHasPerk"),
        Registry::Of<IfOverwhelmed>("IfOverwhelmed"),
        Registry::Of<IfValueGreater>("IfValueGreater"),
        Registry::Of<IsFullHealthProvider>("IsFullHealthProvider"),
        Registry::Of<OpponentHasBuffTypeProvider>("OpponentHasBuffTypeProvider"),
        Registry::Of<ValueProvider::Greater>("ValueProvider.Greater"),
    };
    // As with the int list, the reference outlives the call because the registry is static.
    return registry;
}

// Providers that answer with a string. The names alone do not show which list a class is in:
// RandomBlessing and RandomTrap provide strings and are listed here, but RandomCurseProvider and
// RandomTileForHeroProvider provide a tile and are in the next list. Check the base class before
// adding an entry.
const engine::TypeRegistry<IProvidesValue<std::string>>&
SavedTypes(const IProvidesValue<std::string>*)
{
    using Registry = engine::TypeRegistry<IProvidesValue<std::string>>;
    // StringLiteral is listed beside the random providers, so a field of this kind can be saved
    // with either sort behind it.
    static const Registry registry{
        Registry::Of<RandomAbilityForHero>("RandomAbilityForHero"),
        Registry::Of<RandomArmorForHero>("RandomArmorForHero"),
        Registry::Of<RandomBlessing>("RandomBlessing"),
        Registry::Of<RandomTrap>("RandomTrap"),
        Registry::Of<RandomWeaponForHero>("RandomWeaponForHero"),
        Registry::Of<StringLiteral>("StringLiteral"),
    };
    // Returned by reference, so asking for the list on each load or save costs no rebuild.
    return registry;
}

// Providers that answer with a shared pointer to a tile. The value type must match exactly: a
// provider of a raw Tile* or of a list of tiles has a different base class and would not select
// this overload. ValueProvider::CurrentOpponent is listed because it provides the opponent as a
// tile; a provider of units would not fit.
const engine::TypeRegistry<IProvidesValue<std::shared_ptr<Tile>>>&
SavedTypes(const IProvidesValue<std::shared_ptr<Tile>>*)
{
    using Registry = engine::TypeRegistry<IProvidesValue<std::shared_ptr<Tile>>>;
    // Adding a class takes its header at the top and one line here, with a tag not yet used in
    // this list. A wholly new kind of value needs another SavedTypes overload with its own static
    // registry.
    static const Registry registry{
        Registry::Of<DrawMonsterFromDeckProvider>("DrawMonsterFromDeckProvider"),
        Registry::Of<FirstMinionAsTileProvider>("FirstMinionAsTileProvider"),
        Registry::Of<RandomCurseProvider>("RandomCurseProvider"),
        Registry::Of<RandomTileForHeroProvider>("RandomTileForHeroProvider"),
        Registry::Of<TileByNameProvider>("TileByNameProvider"),
        Registry::Of<ValueProvider::CurrentOpponent>("ValueProvider.CurrentOpponent"),
    };
    // The registry holds types and tags, not tiles, so keeping this reference keeps no tile alive.
    return registry;
}

} // namespace game
