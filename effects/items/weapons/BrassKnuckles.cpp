#include "effects/items/weapons/BrassKnuckles.h"

#include "effects/items/weapons/WeaponSupport.h"
#include "model/Monster.h"
#include "model/buffs/Stunned.h"
#include "rules/HeroUtil.h"
#include "tasks/ApplyBuffTask.h"
#include "text/strings/Items.h"

#include <memory>

namespace game
{

BrassKnuckles::BrassKnuckles() = default;

BrassKnuckles::~BrassKnuckles() = default;

void BrassKnuckles::OnHeroBeganAttack(Provider* provider)
{
    Monster* monster = weapons::BattleMonster();
    if (monster != nullptr && HeroUtil::IsQuick(provider))
    {
        ApplyBuffTask::Execute(monster, std::make_shared<Stunned>(0));
    }
}

bool BrassKnuckles::WillApplyStunOnAttack(Provider* provider) const
{
    return HeroUtil::IsQuick(provider);
}

std::string BrassKnuckles::Description() const
{
    return StringResource::Items::BRASS_KNUCKLES_DESCRIPTION;
}

} // namespace game
