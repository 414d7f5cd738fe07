#include "effects/abilities/defense/Dodge.h"

#include "audio/Sounds.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"

#include <memory>

namespace game
{

Dodge::Dodge() = default;

Dodge::~Dodge() = default;

bool Dodge::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    auto dodged = std::make_shared<Attack>();
    if (monster->CurrentAttack != nullptr)
    {
        dodged->Name = monster->CurrentAttack->Name;
        for (const auto& detail : monster->CurrentAttack->Details)
        {
            if (detail != nullptr && detail->Type != AttackDetail::DetailType::Damage)
            {
                dodged->AddDetail(detail);
            }
        }
    }
    dodged->Owner = monster;
    monster->CurrentAttack = dodged;
    ActionViews::Get().SyncAttackBubble(*monster);
    abilities::PlaySound(Sounds::DODGE);
    return true;
}

} // namespace game
