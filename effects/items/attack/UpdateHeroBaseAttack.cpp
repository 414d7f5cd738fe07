#include "effects/items/attack/UpdateHeroBaseAttack.h"

#include "audio/Sounds.h"
#include "core/Stat.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "presenters/ActionViews.h"

namespace game
{

UpdateHeroBaseAttack::UpdateHeroBaseAttack() = default;

UpdateHeroBaseAttack::UpdateHeroBaseAttack(int amount) : Amount(amount) {}

UpdateHeroBaseAttack::~UpdateHeroBaseAttack() = default;

void UpdateHeroBaseAttack::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Amount", Amount);
}

void UpdateHeroBaseAttack::Apply()
{
    ActionViews& views = ActionViews::Get();
    if (Amount <= 0)
    {
        views.PlaySound(Sounds::CURSE_APPEAR);
    }
    else
    {
        views.PlaySound(Sounds::INCREASE_BASE_ATK);
        views.PlayNarratorLine(Sounds::Velkin::VO_INCREASE_BASE_STAT);
    }
    Hero* hero = actions::DungeonHero();
    if (hero == nullptr || hero->Attack == nullptr || hero->Attack->Max() == 0)
    {
        return;
    }
    hero->Attack->UpdateBonusMax(Amount);
    hero->Attack->SetToMax();
}

} // namespace game
