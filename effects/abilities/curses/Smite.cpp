#include "effects/abilities/curses/Smite.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/items/ActionSupport.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

Smite::Smite() = default;

Smite::Smite(int damage) : DirectDamage(damage, false) {}

Smite::~Smite() = default;

void Smite::OnHealed()
{
    abilities::ShowFx(GetTile(), EffectsAssets::AttackUp);
    abilities::PlaySound(Sounds::COMBAT_BUFF_OFFENSIVE);
}

std::string Smite::Description() const
{
    return StringResource::Format(StringResource::Abilities::SMITE_DESCRIPTION,
                                  actions::ValueOr(_damageAmount, 0), FULL_HEALTH_BONUS);
}

} // namespace game
