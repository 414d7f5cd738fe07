#include "effects/items/damage/SetEnemyAttack.h"

#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/buffs/ModifyEnemyAttackOneRound.h"
#include "presenters/ActionViews.h"

#include <memory>

namespace game
{

SetEnemyAttack::SetEnemyAttack() = default;

SetEnemyAttack::SetEnemyAttack(int amount) : Amount(amount) {}

SetEnemyAttack::~SetEnemyAttack() = default;

void SetEnemyAttack::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Amount", Amount);
}

void SetEnemyAttack::Apply()
{
    Monster* monster = BattleMonsterOf(ProviderOf(GetTile()));
    if (monster == nullptr || monster->CurrentAttack == nullptr)
    {
        return;
    }
    monster->ApplyBuff(std::make_shared<ModifyEnemyAttackOneRound>(Amount));
    ActionViews::Get().SyncAttackBubble(*monster);
}

} // namespace game
