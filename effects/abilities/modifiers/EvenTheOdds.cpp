#include "effects/abilities/modifiers/EvenTheOdds.h"

#include "model/Attack.h"
#include "model/AttackDetail.h"

namespace game
{

EvenTheOdds::EvenTheOdds() = default;

EvenTheOdds::~EvenTheOdds() = default;

int EvenTheOdds::ModifyCost(Tile* /*tileToCheck*/, int cost) const
{
    // Remainder semantics: a negative odd price has remainder -1 and stays as it is.
    return cost % 2 == 1 ? cost - 1 : cost;
}

void EvenTheOdds::ModifyMonsterAttack(Provider* /*context*/, Monster* /*monster*/, Attack* attack)
{
    if (attack == nullptr)
    {
        return;
    }
    for (const auto& detail : attack->Details)
    {
        if (detail != nullptr && detail->Type == AttackDetail::DetailType::Damage &&
            detail->Damage % 2 == 1)
        {
            detail->Damage += 1;
        }
    }
}

} // namespace game
