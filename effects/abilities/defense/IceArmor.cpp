#include "effects/abilities/defense/IceArmor.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Belt.h"
#include "model/Monster.h"
#include "model/buffs/Frozen.h"
#include "tasks/SelectTileInBeltTask.h"

#include <memory>

namespace game
{

IceArmor::IceArmor() = default;

IceArmor::~IceArmor() = default;

std::string IceArmor::PrimaryAttributeString() const
{
    return std::to_string(BLOCK);
}

void IceArmor::OnBeforeExhaust()
{
    const Belt* belt = abilities::BeltOf(GetTile());
    if (belt == nullptr || !belt->IsTileSelected(GetTile()))
    {
        return;
    }
    Monster* monster = abilities::BattleMonsterOf(GetTile());
    abilities::ShowFx(monster, EffectsAssets::ICE);
    abilities::PlaySound(Sounds::COMBAT_SPELL_ICE);
    if (monster != nullptr)
    {
        monster->ApplyBuff(std::make_shared<Frozen>());
    }
}

void IceArmor::OnExhausted()
{
    SelectTileInBeltTask::Execute(GetTile(), abilities::BeltOf(GetTile()), false);
}

} // namespace game
