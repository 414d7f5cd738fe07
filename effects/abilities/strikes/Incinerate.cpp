#include "effects/abilities/strikes/Incinerate.h"

#include "effects/abilities/AbilitySupport.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

Incinerate::Incinerate() = default;

Incinerate::~Incinerate() = default;

bool Incinerate::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    const int amount = BASE_DAMAGE + (monster->IsBurned() ? EXTRA_DAMAGE : 0);
    abilities::Hit(monster, abilities::HeroOf(GetTile()), amount, true, DamageType::Fire);
    return true;
}

std::string Incinerate::PrimaryAttributeString() const
{
    return std::to_string(BASE_DAMAGE);
}

std::string Incinerate::Description() const
{
    return StringResource::Format(StringResource::Abilities::INCINERATE_DESCRIPTION, BASE_DAMAGE,
                                  EXTRA_DAMAGE);
}

} // namespace game
