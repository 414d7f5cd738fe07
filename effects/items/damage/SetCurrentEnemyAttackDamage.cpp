#include "effects/items/damage/SetCurrentEnemyAttackDamage.h"

#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "presenters/MonsterTraitViews.h"

#include <memory>

namespace game
{

SetCurrentEnemyAttackDamage::SetCurrentEnemyAttackDamage() = default;

SetCurrentEnemyAttackDamage::SetCurrentEnemyAttackDamage(int setAmount)
    : SetAmount(actions::Constant(setAmount))
{
}

SetCurrentEnemyAttackDamage::~SetCurrentEnemyAttackDamage() = default;

void SetCurrentEnemyAttackDamage::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("SetAmount", SetAmount);
}

void SetCurrentEnemyAttackDamage::Apply()
{
    Monster* monster = BattleMonsterOf(ProviderOf(GetTile()));
    if (monster == nullptr)
    {
        return;
    }
    auto replacement = std::make_shared<Attack>();
    replacement->Owner = monster;
    if (monster->CurrentAttack != nullptr)
    {
        for (const auto& detail : monster->CurrentAttack->Details)
        {
            if (detail != nullptr && detail->Type == AttackDetail::DetailType::Damage)
            {
                auto damage = AttackDetail::Attack(actions::ValueOr(SetAmount, 0));
                // It is the coming attack's part, so a freeze on the monster counts for it.
                damage->SetIsCurrentAttack(true);
                replacement->AddDetail(damage);
            }
            else
            {
                replacement->AddDetail(detail);
            }
        }
    }
    // The list of attacks keeps the old one, so the next attack in the cycle is unchanged.
    monster->CurrentAttack = replacement;
    ActionViews::Get().SyncAttackBubble(*monster);
    if (GetTile() != nullptr && GetTile()->GetView() != nullptr)
    {
        MonsterTraitViews::Get().SyncAttackPattern();
    }
}

} // namespace game
