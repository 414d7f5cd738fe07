#include "effects/items/armor/Lionguard.h"

#include "effects/items/ActionSupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Monster.h"
#include "rules/BattleCalculator.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"

#include <algorithm>

namespace game
{

Lionguard::Lionguard() = default;

Lionguard::~Lionguard() = default;

int Lionguard::BlockAdded() const
{
    Monster* monster = weapons::BattleMonster();
    if (monster == nullptr || monster->CurrentAttack == nullptr)
    {
        return BASE_ARMOR;
    }
    int strongest = 0;
    for (const auto& detail : monster->CurrentAttack->Details)
    {
        if (detail != nullptr)
        {
            strongest =
                std::max(strongest, BattleCalculator::CalculateMonsterDamage(monster, *detail));
        }
    }
    return ARMOR_TRESHOLD >= strongest ? 0 : BASE_ARMOR;
}

void Lionguard::OnAfterAttackPhase()
{
    actions::SyncTileView(GetTile());
}

std::string Lionguard::PrimaryAttributeString() const
{
    return std::to_string(BlockAdded());
}

std::string Lionguard::Description() const
{
    return StringResource::Format(StringResource::Items::LIONGUARD_DESCRIPTION, ARMOR_TRESHOLD);
}

} // namespace game
