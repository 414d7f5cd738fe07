#include "effects/items/weapons/BloodyDagger.h"

#include "effects/items/weapons/WeaponSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"

namespace game
{

BloodyDagger::BloodyDagger() = default;

BloodyDagger::~BloodyDagger() = default;

void BloodyDagger::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_isEnemyDamaged", _isEnemyDamaged);
}

void BloodyDagger::OnHeroBeganAttack(Provider* /*provider*/)
{
    // Judged before the blow lands, so the dagger's own hit does not count.
    const Monster* monster = weapons::BattleMonster();
    _isEnemyDamaged = monster != nullptr && monster->CurrentHp() < monster->MaxHp();
}

void BloodyDagger::OnHeroFinishedAttack()
{
    if (_isEnemyDamaged)
    {
        weapons::HealHero(HEAL_AMOUNT, nullptr);
    }
}

std::string BloodyDagger::Description() const
{
    return StringResource::Format(StringResource::Items::BLOODY_DAGGER_DESCRIPTION, HEAL_AMOUNT);
}

} // namespace game
