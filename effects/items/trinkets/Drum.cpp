#include "effects/items/trinkets/Drum.h"

#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"
#include "presenters/MonsterTraitViews.h"

#include <memory>

namespace game
{

Drum::Drum() = default;

Drum::~Drum() = default;

void Drum::Apply()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    Monster* monster =
        dungeon != nullptr && dungeon->Battle != nullptr ? dungeon->Battle->Monster : nullptr;
    if (monster == nullptr)
    {
        return;
    }
    auto attack = std::make_shared<Attack>();
    attack->AddDetail(AttackDetail::Attack(ATTACK_DAMAGE));
    for (const auto& detail : attack->Details)
    {
        detail->SetIsCurrentAttack(true);
    }
    monster->CurrentAttack = attack;
    attack->Owner = monster;
    ActionViews::Get().SyncAttackBubble(*monster);
    if (GetTile() != nullptr && GetTile()->GetView() != nullptr)
    {
        MonsterTraitViews::Get().SyncAttackPattern();
    }
}

} // namespace game
