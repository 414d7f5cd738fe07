#include "effects/abilities/stealth/Hide.h"

#include "effects/abilities/AbilitySupport.h"
#include "model/Hero.h"
#include "rules/HeroUtil.h"
#include "rules/StealthUtil.h"
#include "text/strings/Errors.h"

namespace game
{

Hide::Hide() = default;

Hide::~Hide() = default;

void Hide::Apply()
{
    StealthUtil::ApplyStealthToHero();
}

bool Hide::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !HeroUtil::HasStealth(abilities::HeroOf(GetTile()));
}

std::string Hide::GetCantActivateReason() const
{
    return StringResource::Errors::STEALTH_ERROR;
}

} // namespace game
