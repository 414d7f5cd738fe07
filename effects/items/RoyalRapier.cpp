#include "effects/items/RoyalRapier.h"

#include "effects/items/IncreaseBaseAttack.h"
#include "effects/items/WeaponSupport.h"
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
