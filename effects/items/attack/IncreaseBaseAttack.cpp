#include "effects/items/attack/IncreaseBaseAttack.h"

#include "audio/Sounds.h"
#include "core/Stat.h"
#include "effects/items/ActionSupport.h"
#include "model/Hero.h"
#include "presenters/ActionViews.h"

namespace game
{

void IncreaseBaseAttack::Execute()
{
    ActionViews& views = ActionViews::Get();
    views.PlaySound(Sounds::INCREASE_BASE_ATK);
    views.PlayNarratorLine(Sounds::Velkin::VO_INCREASE_BASE_STAT);
    Hero* hero = actions::DungeonHero();
    if (hero == nullptr || hero->Attack == nullptr)
    {
        return;
    }
    hero->Attack->UpdateBonusMax(1);
    hero->Attack->SetToMax();
}

} // namespace game
