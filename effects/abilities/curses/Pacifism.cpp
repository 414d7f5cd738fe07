#include "effects/abilities/curses/Pacifism.h"

#include "core/Provider.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"

#include <memory>

namespace game
{

Pacifism::Passive::Passive()
{
    IsStackable = true;
}

void Pacifism::Passive::AfterAttack()
{
    // The buff may be its last owner's only hold on it.
    const std::shared_ptr<Buff> self = shared_from_this();
    Remove();
    const DungeonState* dungeon = CurrentRun::Dungeon();
    Monster* monster =
        dungeon != nullptr && dungeon->Battle != nullptr ? dungeon->Battle->Monster : nullptr;
    abilities::Hit(monster, nullptr, DAMAGE, true, DamageType::Holy);
}

void Pacifism::Passive::AfterLeaveBattle()
{
    Remove();
}

Pacifism::Pacifism() = default;

Pacifism::~Pacifism() = default;

void Pacifism::Apply()
{
    game::Tile* own = GetTile();
    const Provider* provider = own != nullptr ? own->Provider : nullptr;
    Hero* hero = provider != nullptr ? provider->GetHero() : abilities::HeroOf(own);
    if (hero != nullptr)
    {
        hero->ApplyBuff(std::make_shared<Passive>());
    }
}

} // namespace game
