#include "effects/items/weapons/ViperSting.h"

#include "audio/Sounds.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "model/Monster.h"
#include "model/buffs/Poison.h"
#include "presenters/ActionViews.h"
#include "tasks/ApplyBuffTask.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"

#include <memory>

namespace game
{

ViperSting::ViperSting() = default;

ViperSting::~ViperSting() = default;

void ViperSting::OnHeroFinishedAttack()
{
    ActionViews::Get().PlaySound(Sounds::IMPACT_POISON);
    if (Monster* monster = weapons::BattleMonster())
    {
        // Levels count from 0, so this level shows as poison 2.
        ApplyBuffTask::Execute(monster, std::make_shared<Poison>(POISON_SHOWN - 1));
    }
}

int ViperSting::WillApplyPoison() const
{
    return POISON_SHOWN;
}

std::string ViperSting::Description() const
{
    return StringResource::Format(StringResource::Items::VIPERS_STING_DESCRIPTION, POISON_SHOWN);
}

} // namespace game
