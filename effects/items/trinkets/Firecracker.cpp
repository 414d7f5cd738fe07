#include "effects/items/trinkets/Firecracker.h"

#include "effects/items/ActionSupport.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/buffs/Stunned.h"
#include "presenters/ActionViews.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{
namespace
{

Monster* BattleMonster()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr ? dungeon->Battle->Monster : nullptr;
}

} // namespace

Firecracker::Firecracker() = default;

Firecracker::~Firecracker() = default;

void Firecracker::Apply()
{
    if (Monster* monster = BattleMonster())
    {
        monster->ApplyBuff(std::make_shared<Stunned>(0));
        ActionViews::Get().SyncAttackBubble(*monster);
    }
}

void Firecracker::OnAfterAttackPhase()
{
    actions::SyncTileView(GetTile());
}

bool Firecracker::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const Monster* monster = BattleMonster();
    if (monster == nullptr || monster->CurrentAttack == nullptr)
    {
        return false;
    }
    for (const auto& detail : monster->CurrentAttack->Details)
    {
        if (detail != nullptr && detail->Type == AttackDetail::DetailType::Damage &&
            detail->CurrentValue() >= DAMAGE_THRESHOLD)
        {
            return true;
        }
    }
    return false;
}

std::string Firecracker::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ITEM;
}

} // namespace game
