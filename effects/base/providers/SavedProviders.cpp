// The closed lists of provider classes a save may hold, one per kind of value, each class
// tagged with its name. Providers of units, belts and tile lists are never kept by a saved
// effect, so they have no list.

#include "effects/base/providers/AcquiredShotCountProvider.h"
#include "effects/base/providers/BlessingCount.h"
#include "effects/base/providers/BlockOfThisTile.h"
#include "effects/base/providers/CanRepentProvider.h"
#include "effects/base/providers/ConditionalConstant.h"
#include "effects/base/providers/ConstantMinusHealthLostThisDungeon.h"
#include "effects/base/providers/ConstantSupplier.h"
#include "effects/base/providers/CountMinionsInInventory.h"
#include "effects/base/providers/CurrentAttackOfThisMinion.h"
#include "effects/base/providers/CurrentGoldProvider.h"
#include "effects/base/providers/CurrentHealthOfThisMinion.h"
#include "effects/base/providers/CurrentOpponent.h"
#include "effects/base/providers/CurseCount.h"
#include "effects/base/providers/DiscardedTileCount.h"
#include "effects/base/providers/DrawMonsterFromDeckProvider.h"
#include "effects/base/providers/EmptyBeltSlotCount.h"
#include "effects/base/providers/FirstMinionAsTileProvider.h"
#include "effects/base/providers/FirstMinionProvider.h"
#include "effects/base/providers/Greater.h"
#include "effects/base/providers/HealthLostAmount.h"
#include "effects/base/providers/Hero.h"
#include "effects/base/providers/HeroTotalAttack.h"
#include "effects/base/providers/IProvidesValue.h"
#include "effects/base/providers/IfHasPerk.h"
#include "effects/base/providers/IfOverwhelmed.h"
#include "effects/base/providers/IfValueGreater.h"
#include "effects/base/providers/IsFullHealthProvider.h"
#include "effects/base/providers/MissingHeroHealth.h"
#include "effects/base/providers/MonsterCountProvider.h"
#include "effects/base/providers/Multiplier.h"
#include "effects/base/providers/OpponentHasBuffTypeProvider.h"
#include "effects/base/providers/RandomAbilityForHero.h"
#include "effects/base/providers/RandomArmorForHero.h"
#include "effects/base/providers/RandomBlessing.h"
#include "effects/base/providers/RandomCurseProvider.h"
#include "effects/base/providers/RandomTileForHeroProvider.h"
#include "effects/base/providers/RandomTrap.h"
#include "effects/base/providers/RandomWeaponForHero.h"
#include "effects/base/providers/StringLiteral.h"
#include "effects/base/providers/Subtraction.h"
#include "effects/base/providers/ThornAmountForTileProvider.h"
#include "effects/base/providers/TileBlockProvider.h"
#include "effects/base/providers/TileByNameProvider.h"
#include "effects/base/providers/TilesMatchingFilterCountProvider.h"
#include "effects/base/providers/TombstoneSummonCostProvider.h"
#include "effects/base/providers/TotalBlockProvider.h"
#include "effects/base/providers/TotalCorruptedEnemyCount.h"
#include "effects/base/providers/ValidTargetCountProvider.h"
#include "engine/json/ObjectMapping.h"

namespace game
{

const engine::TypeRegistry<IProvidesValue<int>>& SavedTypes(const IProvidesValue<int>*)
{
    using Registry = engine::TypeRegistry<IProvidesValue<int>>;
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
    return registry;
}

const engine::TypeRegistry<IProvidesValue<bool>>& SavedTypes(const IProvidesValue<bool>*)
{
    using Registry = engine::TypeRegistry<IProvidesValue<bool>>;
    static const Registry registry{
        Registry::Of<CanRepentProvider>("CanRepentProvider"),
        Registry::Of<IfHasPerk>("IfHasPerk"),
        Registry::Of<IfOverwhelmed>("IfOverwhelmed"),
        Registry::Of<IfValueGreater>("IfValueGreater"),
        Registry::Of<IsFullHealthProvider>("IsFullHealthProvider"),
        Registry::Of<OpponentHasBuffTypeProvider>("OpponentHasBuffTypeProvider"),
        Registry::Of<ValueProvider::Greater>("ValueProvider.Greater"),
    };
    return registry;
}

const engine::TypeRegistry<IProvidesValue<std::string>>&
SavedTypes(const IProvidesValue<std::string>*)
{
    using Registry = engine::TypeRegistry<IProvidesValue<std::string>>;
    static const Registry registry{
        Registry::Of<RandomAbilityForHero>("RandomAbilityForHero"),
        Registry::Of<RandomArmorForHero>("RandomArmorForHero"),
        Registry::Of<RandomBlessing>("RandomBlessing"),
        Registry::Of<RandomTrap>("RandomTrap"),
        Registry::Of<RandomWeaponForHero>("RandomWeaponForHero"),
        Registry::Of<StringLiteral>("StringLiteral"),
    };
    return registry;
}

const engine::TypeRegistry<IProvidesValue<std::shared_ptr<Tile>>>&
SavedTypes(const IProvidesValue<std::shared_ptr<Tile>>*)
{
    using Registry = engine::TypeRegistry<IProvidesValue<std::shared_ptr<Tile>>>;
    static const Registry registry{
        Registry::Of<DrawMonsterFromDeckProvider>("DrawMonsterFromDeckProvider"),
        Registry::Of<FirstMinionAsTileProvider>("FirstMinionAsTileProvider"),
        Registry::Of<RandomCurseProvider>("RandomCurseProvider"),
        Registry::Of<RandomTileForHeroProvider>("RandomTileForHeroProvider"),
        Registry::Of<TileByNameProvider>("TileByNameProvider"),
        Registry::Of<ValueProvider::CurrentOpponent>("ValueProvider.CurrentOpponent"),
    };
    return registry;
}

const engine::TypeRegistry<IProvidesValue<Unit*>>& SavedTypes(const IProvidesValue<Unit*>*)
{
    using Registry = engine::TypeRegistry<IProvidesValue<Unit*>>;
    static const Registry registry{
        Registry::Of<FirstMinionProvider>("FirstMinionProvider"),
        Registry::Of<ValueProvider::Hero>("ValueProvider.Hero"),
    };
    return registry;
}

} // namespace game
