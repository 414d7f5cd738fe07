#include "effects/items/weapons/RoyalRapier.h"

#include "effects/items/attack/IncreaseBaseAttack.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "model/Monster.h"

namespace game
{

RoyalRapier::RoyalRapier() = default;

RoyalRapier::~RoyalRapier() = default;

void RoyalRapier::OnAfterAttackPhase()
{
    const Monster* monster = weapons::BattleMonster();
    if (monster != nullptr && monster->CurrentHp() == 0 && weapons::IsSelected(GetTile()))
    {
        IncreaseBaseAttack::Execute();
    }
}

} // namespace game
