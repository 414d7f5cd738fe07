#include "effects/abilities/defense/Hamstring.h"

#include "effects/abilities/AbilitySupport.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Monster.h"
#include "model/buffs/EnemyAttackOverride.h"
#include "presenters/ActionViews.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

Hamstring::Hamstring() = default;

Hamstring::~Hamstring() = default;

void Hamstring::Apply()
{
    Monster* monster = abilities::BattleMonsterOf(GetTile());
    if (monster == nullptr || monster->CurrentAttack == nullptr)
    {
        return;
    }
    auto kept = std::make_shared<Attack>();
    kept->SetName(monster->CurrentAttack->Name);
    for (const auto& detail : monster->CurrentAttack->Details)
    {
        if (detail != nullptr && detail->Type == AttackDetail::DetailType::Damage)
        {
            kept->AddDetail(detail);
        }
    }
    if (kept->Details.empty())
    {
        kept->AddDetail(AttackDetail::Noop());
    }
    monster->ApplyBuff(std::make_shared<EnemyAttackOverride>(kept));
    ActionViews::Get().SyncAttackBubble(*monster);
}

bool Hamstring::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const Monster* monster = abilities::BattleMonsterOf(GetTile());
    return monster != nullptr && monster->CurrentAttack != nullptr &&
           monster->CurrentAttack->HasNonAttackComponent();
}

std::string Hamstring::GetCantActivateReason() const
{
    return StringResource::Errors::HAMSTRING_NOT_QUICK;
}

} // namespace game
