#include "effects/items/weapons/Tentacle.h"

#include "effects/items/ActionSupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"

namespace game
{

Tentacle::Tentacle() = default;

Tentacle::~Tentacle() = default;

void Tentacle::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_damageBonus", _damageBonus);
}

int Tentacle::DamageAmount() const
{
    return BASE_DAMAGE + _damageBonus;
}

void Tentacle::OnAfterAttackPhase()
{
    if (!weapons::IsSelected(GetTile()))
    {
        return;
    }
    _damageBonus += DAMAGE_BONUS_AMOUNT;
    weapons::AfterHalfSecond(*this,
                             [](Effect& self)
                             {
                                 // A slain monster ends the battle, which takes the growth back.
                                 const Monster* monster = weapons::BattleMonster();
                                 if (monster != nullptr && monster->CurrentHp() == 0)
                                 {
                                     return;
                                 }
                                 weapons::ShowAttackGrowth(self);
                             });
}

void Tentacle::OnBattleEnd()
{
    _damageBonus = 0;
    actions::SyncTileView(GetTile());
}

std::string Tentacle::Description() const
{
    return StringResource::Format(StringResource::Items::TENTACLE_DESCRIPTION, DAMAGE_BONUS_AMOUNT);
}

std::string Tentacle::PrimaryAttributeString() const
{
    return std::to_string(DamageAmount());
}

} // namespace game
