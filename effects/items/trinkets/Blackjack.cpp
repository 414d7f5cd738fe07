#include "effects/items/trinkets/Blackjack.h"

#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/buffs/Stunned.h"
#include "presenters/ActionViews.h"
#include "rules/StealthUtil.h"
#include "rules/TileUtil.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

Blackjack::Blackjack() = default;

Blackjack::~Blackjack() = default;

bool Blackjack::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    monster->ApplyBuff(std::make_shared<Stunned>(0));
    // A stunned monster's bubble no longer shows its coming attack.
    ActionViews::Get().SyncAttackBubble(*monster);
    return true;
}

void Blackjack::OnThisTileAcquired()
{
    StealthUtil::ApplyStealthToHero();
}

bool Blackjack::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Battle == nullptr)
    {
        return false;
    }
    return TileUtil::IsMonsterSolitary(dungeon->Battle->Monster);
}

std::string Blackjack::GetCantActivateReason() const
{
    return StringResource::Errors::NO_ADJACENT_ENEMIES;
}

} // namespace game
