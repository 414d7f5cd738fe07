#include "effects/items/weapons/GregorysHammer.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"

namespace game
{

GregorysHammer::GregorysHammer() : AddAttack(ATTACK_AMOUNT) {}

GregorysHammer::~GregorysHammer() = default;

int GregorysHammer::DamageAmount() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Board != nullptr && dungeon->Board->SelectedTile != nullptr)
    {
        const Monster* monster = dungeon->Board->SelectedTile->AsMonster();
        if (monster != nullptr && monster->MaxHp() < MIN_TARGET_MAX_HP)
        {
            return 0;
        }
    }
    return AddAttack::DamageAmount();
}

} // namespace game
