#include "effects/abilities/defense/IronSkin.h"

#include "audio/Sounds.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Hero.h"
#include "rules/ParryUtil.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

#include <memory>

namespace game
{

IronSkin::IronSkinBuff::IronSkinBuff()
{
    Id = "IronSkinBuff";
    IsStackable = true;
}

int IronSkin::IronSkinBuff::BlockAdded() const
{
    return BLOCK * (Level() + 1);
}

void IronSkin::IronSkinBuff::AfterBattleRound()
{
    Remove();
}

void IronSkin::IronSkinBuff::AfterLeaveBattle()
{
    Remove();
}

IronSkin::IronSkin() = default;

IronSkin::~IronSkin() = default;

void IronSkin::Apply()
{
    Hero* hero = abilities::HeroOf(GetTile());
    if (hero == nullptr)
    {
        return;
    }
    const bool wouldHaveParried = ParryUtil::WillParryTrigger();
    hero->ApplyBuff(std::make_shared<IronSkinBuff>());
    // The will-occur sound only when this block is what makes the parry happen.
    abilities::PlaySound(!wouldHaveParried && ParryUtil::WillParryTrigger()
                             ? Sounds::PARRY_WILL_OCCUR
                             : Sounds::PARRY_PARTIAL);
    hero->RequestSync();
}

std::string IronSkin::Description() const
{
    return StringResource::Format(StringResource::Abilities::IRON_SKIN_DESCRIPTION, HEALTH_COST,
                                  BLOCK);
}

std::string IronSkin::PrimaryAttributeString() const
{
    return abilities::Plus(BLOCK);
}

} // namespace game
