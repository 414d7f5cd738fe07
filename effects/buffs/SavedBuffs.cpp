#include "effects/abilities/boosts/Frenzy.h"
#include "effects/abilities/curses/Pacifism.h"
#include "effects/abilities/defense/DefensiveStance.h"
#include "effects/abilities/defense/IronSkin.h"
#include "effects/abilities/dungeons/Waggu.h"
#include "effects/buffs/Corrupted.h"
#include "effects/items/minions/ReduceCostOfNextSummon.h"
#include "effects/perks/CombatPerks.h"
#include "engine/json/ObjectMapping.h"
#include "model/Buff.h"
#include "model/buffs/Bleed.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Disarm.h"
#include "model/buffs/EnemyAttackOverride.h"
#include "model/buffs/Frozen.h"
#include "model/buffs/Marked.h"
#include "model/buffs/ModifyEnemyAttackOneRound.h"
#include "model/buffs/ModifyHealing.h"
#include "model/buffs/Poison.h"
#include "model/buffs/RangerMonsterAttackBuff.h"
#include "model/buffs/Regenerate.h"
#include "model/buffs/StealthBuff.h"
#include "model/buffs/Stunned.h"
#include "model/buffs/TempBlockBuff.h"
#include "model/buffs/Wounded.h"

namespace game
{

const engine::TypeRegistry<Buff>& SavedTypes(const Buff*)
{
    using Registry = engine::TypeRegistry<Buff>;
    static const Registry registry{
        Registry::Of<Bleed>("Bleed"),
        Registry::Of<Burn>("Burn"),
        Registry::Of<Corrupted>("Corrupted"),
        Registry::Of<Disarm>("Disarm"),
        Registry::Of<DefensiveStance::BlockBuff>("DefensiveStance.BlockBuff"),
        Registry::Of<Frenzy::FrenzyBuff>("Frenzy.FrenzyBuff"),
        Registry::Of<ScaredyCat::MyBuff>("ScaredyCat.MyBuff"),
        Registry::Of<EnemyAttackOverride>("EnemyAttackOverride"),
        Registry::Of<Frozen>("Frozen"),
        Registry::Of<IronSkin::IronSkinBuff>("IronSkin.IronSkinBuff"),
        Registry::Of<Marked>("Marked"),
        Registry::Of<ModifyEnemyAttackOneRound>("ModifyEnemyAttackOneRound"),
        Registry::Of<ModifyHealing>("ModifyHealing"),
        Registry::Of<Pacifism::Passive>("Pacifism.Passive"),
        Registry::Of<Poison>("Poison"),
        Registry::Of<RangerMonsterAttackBuff>("RangerMonsterAttackBuff"),
        Registry::Of<ReduceCostOfNextSummon::ReduceCostBuff>(
            "ReduceCostOfNextSummon.ReduceCostBuff"),
        Registry::Of<Regenerate>("Regenerate"),
        Registry::Of<StealthBuff>("StealthBuff"),
        Registry::Of<Stunned>("Stunned"),
        Registry::Of<TempBlockBuff>("TempBlockBuff"),
        Registry::Of<Waggu::WagguBuff>("Waggu.WagguBuff"),
        Registry::Of<Wounded>("Wounded"),
    };
    return registry;
}

} // namespace game
