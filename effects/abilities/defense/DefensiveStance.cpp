#include "effects/abilities/defense/DefensiveStance.h"

#include "effects/abilities/AbilitySupport.h"
#include "model/Hero.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Buffs.h"

#include <memory>

namespace game
{

DefensiveStance::BlockBuff::BlockBuff()
{
    Id = "BlockBuff";
    Name = StringResource::Buffs::DEFENSIVE_STANCE;
    Description = StringResource::Buffs::DEFENSIVE_STANCE_DESCRIPTION;
    IsStackable = false;
}

void DefensiveStance::BlockBuff::AfterLeaveBattle()
{
    Remove();
}

DefensiveStance::DefensiveStance() = default;

DefensiveStance::~DefensiveStance() = default;

void DefensiveStance::Apply()
{
    if (Hero* hero = abilities::HeroOf(GetTile()))
    {
        hero->ApplyBuff(std::make_shared<BlockBuff>());
    }
}

std::string DefensiveStance::Description() const
{
    return StringResource::Format(StringResource::Abilities::DEFENSIVE_STANCE_DESCRIPTION, BLOCK);
}

std::string DefensiveStance::PrimaryAttributeString() const
{
    return std::to_string(BLOCK);
}

} // namespace game
