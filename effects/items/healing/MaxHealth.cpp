#include "effects/items/healing/MaxHealth.h"

#include "core/Stat.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "tasks/HealTask.h"

#include <string>

namespace game
{

MaxHealth::MaxHealth() = default;

MaxHealth::MaxHealth(int hpAmount) : _amount(hpAmount) {}

MaxHealth::~MaxHealth() = default;

void MaxHealth::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_amount", _amount);
    mapper.Field("_bookedAmount", _bookedAmount);
}

void MaxHealth::OnThisTileAcquired()
{
    Hero* hero = actions::DungeonHero();
    // Booked at most once: a second acquisition announcement must not raise it again.
    if (hero == nullptr || hero->Hp == nullptr || _bookedAmount != 0)
    {
        return;
    }
    hero->Hp->UpdateBonusMax(_amount);
    _bookedAmount = _amount;
    HealTask::Execute(hero, _amount, GetTile(), std::string());
}

void MaxHealth::OnRemovedFromBelt()
{
    Hero* hero = actions::DungeonHero();
    if (hero == nullptr || hero->Hp == nullptr || _bookedAmount == 0)
    {
        return;
    }
    hero->Hp->UpdateBonusMax(-_bookedAmount);
    _bookedAmount = 0;
    // Pulls current hit points down to the lowered maximum.
    hero->Hp->SetBonusMax(hero->Hp->BonusMax);
}

} // namespace game
