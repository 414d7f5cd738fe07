#include "effects/items/status/ApplyStealthToHero.h"

#include "rules/StealthUtil.h"

namespace game
{

ApplyStealthToHero::ApplyStealthToHero() = default;

ApplyStealthToHero::~ApplyStealthToHero() = default;

void ApplyStealthToHero::Apply()
{
    StealthUtil::ApplyStealthToHero();
}

} // namespace game
