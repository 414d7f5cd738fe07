#include "effects/abilities/dungeons/ToxicVault.h"

#include "audio/Sounds.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/buffs/Poison.h"
#include "presenters/ActionViews.h"
#include "presenters/DungeonRuleViews.h"

#include <memory>

namespace game
{

ToxicVault::ToxicVault() = default;

ToxicVault::~ToxicVault() = default;

void ToxicVault::ModifyMonsterAttack(Provider* /*context*/, Monster* monster, Attack* /*attack*/)
{
    if (monster == nullptr || monster->Id != SLIME || monster->Attacks.empty())
    {
        return;
    }
    Attack* first = monster->Attacks.front().get();
    if (first != nullptr && first->Details.size() == 1)
    {
        first->AddDetail(AttackDetail::Poison(SLIME_POISON));
    }
}

void ToxicVault::OnAddedToDungeon(game::Tile* tile)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (tile == nullptr || tile->AsMonster() == nullptr || dungeon == nullptr ||
        !dungeon->AreInitialTasksCompleted || dungeon->Hero == nullptr)
    {
        return;
    }
    ActionViews::Get().PlaySound(Sounds::IMPACT_POISON);
    DungeonRuleViews::Get().ShowPoisonAtHeroBubble();
    dungeon->Hero->ApplyBuff(std::make_shared<Poison>(0));
}

} // namespace game
