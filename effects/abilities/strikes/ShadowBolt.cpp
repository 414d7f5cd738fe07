#include "effects/abilities/strikes/ShadowBolt.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

ShadowBolt::ShadowBolt() = default;

ShadowBolt::~ShadowBolt() = default;

bool ShadowBolt::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    abilities::Hit(monster, nullptr, DAMAGE_AMOUNT, false, DamageType::Shadow);
    abilities::ShowFx(monster, EffectsAssets::SHADOWBOLT);
    abilities::PlaySound(Sounds::COMBAT_SPELL_DARK);
    if (monster->CurrentHp() > 0)
    {
        abilities::PlaySound(Sounds::COMBAT_SELF_DAMAGE);
        abilities::Hit(abilities::HeroOf(GetTile()), nullptr, SELF_DAMAGE_AMOUNT, false,
                       DamageType::None);
    }
    return true;
}

std::string ShadowBolt::PrimaryAttributeString() const
{
    return std::to_string(DAMAGE_AMOUNT);
}

std::string ShadowBolt::Description() const
{
    return StringResource::Format(StringResource::Abilities::SHADOW_BOLT_DESCRIPTION, DAMAGE_AMOUNT,
                                  SELF_DAMAGE_AMOUNT);
}

} // namespace game
