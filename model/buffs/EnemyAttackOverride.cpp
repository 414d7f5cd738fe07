#include "model/buffs/EnemyAttackOverride.h"

#include "model/Attack.h"
#include "model/Monster.h"
#include "model/Unit.h"

#include <utility>

namespace game
{

EnemyAttackOverride::EnemyAttackOverride()
{
    Id = "EnemyAttackOverride";
    IsStackable = false;
}

EnemyAttackOverride::EnemyAttackOverride(std::shared_ptr<Attack> monsterAttack)
    : EnemyAttackOverride()
{
    _monsterAttack = std::move(monsterAttack);
}

EnemyAttackOverride::~EnemyAttackOverride() = default;

void EnemyAttackOverride::End()
{
    const auto keepAlive = weak_from_this().lock();
    Unit* unit = GetUnit();
    Remove();
    Tile* tile = unit != nullptr ? unit->AsTile() : nullptr;
    if (Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr)
    {
        monster->SyncCurrentAttack();
        // TODO: the monster view shows the current attack again once the HUD exists.
    }
}

} // namespace game
