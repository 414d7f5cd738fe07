#include "effects/items/trinkets/MisfitMask.h"

#include "effects/items/ActionSupport.h"
#include "model/Hero.h"
#include "rules/HeroUtil.h"
#include "rules/StealthUtil.h"
#include "text/strings/Errors.h"

namespace game
{

MisfitMask::MisfitMask() = default;

MisfitMask::~MisfitMask() = default;

void MisfitMask::Apply()
{
    StealthUtil::ApplyStealthToHero();
}

bool MisfitMask::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const Hero* hero = actions::DungeonHero();
    return hero == nullptr || !HeroUtil::HasStealth(hero);
}

std::string MisfitMask::GetCantActivateReason() const
{
    return StringResource::Errors::ALREADY_HAVE_STEALTH;
}

} // namespace game
