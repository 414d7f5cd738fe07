#include "effects/items/armor/OniguardHelm.h"

#include "effects/items/ActionSupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "model/Hero.h"
#include "rules/HeroUtil.h"

namespace game
{

OniguardHelm::OniguardHelm()
{
    AfterEnemyAttackAction = [](Monster* /*monster*/)
    {
        if (const Hero* hero = actions::DungeonHero())
        {
            weapons::HealHero(HeroUtil::GetBaseAttack(*hero), nullptr);
        }
    };
}

OniguardHelm::~OniguardHelm() = default;

} // namespace game
