#include "effects/abilities/stealth/Vanish.h"

#include "audio/Sounds.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Belt.h"
#include "model/Tile.h"
#include "rules/StealthUtil.h"
#include "text/strings/Abilities.h"

#include <vector>

namespace game
{

Vanish::Vanish() = default;

Vanish::~Vanish() = default;

void Vanish::Apply()
{
    abilities::PlaySound(Sounds::GAIN_STEALTH);
    StealthUtil::ApplyStealthToHero();
    const Belt* belt = abilities::BeltOf(GetTile());
    if (belt == nullptr)
    {
        return;
    }
    for (const auto& tile : belt->SafeNonNullTiles())
    {
        for (const auto& effect : std::vector(tile->EffectsReadOnly()))
        {
            effect->Recharge();
        }
    }
}

std::string Vanish::Description() const
{
    return StringResource::Abilities::VANISH_DESCRIPTION;
}

} // namespace game
