#include "effects/abilities/strikes/GutPunch.h"

#include "core/Stat.h"
#include "effects/abilities/AbilitySupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

GutPunch::GutPunch() = default;

GutPunch::~GutPunch() = default;

void GutPunch::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_baseDamage", _baseDamage);
    mapper.Field("_bonusDamage", _bonusDamage);
}

int GutPunch::GetDamage(const Monster& monster) const
{
    return monster.Hp->IsMax() ? _baseDamage : _baseDamage + _bonusDamage;
}

bool GutPunch::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    abilities::Hit(monster, abilities::HeroOf(GetTile()), GetDamage(*monster), false,
                   DamageType::Physical);
    return true;
}

std::string GutPunch::PrimaryAttributeString() const
{
    const Monster* monster = abilities::BattleMonsterOf(GetTile());
    return std::to_string(monster != nullptr ? GetDamage(*monster) : _baseDamage);
}

std::string GutPunch::Description() const
{
    return StringResource::Format(StringResource::Abilities::GUT_PUNCH_DESCRIPTION, _baseDamage,
                                  _baseDamage + _bonusDamage);
}

} // namespace game
