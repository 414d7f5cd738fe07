#include "effects/abilities/strikes/Slay.h"

#include "effects/abilities/AbilitySupport.h"
#include "effects/items/attack/IncreaseBaseAttack.h"
#include "model/Monster.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

Slay::Slay() = default;

Slay::~Slay() = default;

bool Slay::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    abilities::Hit(monster, nullptr, DAMAGE, true, DamageType::Physical);
    if (monster->CurrentHp() == 0)
    {
        IncreaseBaseAttack::Execute();
    }
    return true;
}

std::string Slay::PrimaryAttributeString() const
{
    return std::to_string(DAMAGE);
}

std::string Slay::Description() const
{
    return StringResource::Format(StringResource::Abilities::SLAY_DESCRIPTION, DAMAGE);
}

} // namespace game
