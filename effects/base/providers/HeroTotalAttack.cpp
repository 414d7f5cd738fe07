#include "effects/base/providers/HeroTotalAttack.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "model/BattleState.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "rules/BattleCalculator.h"

namespace game
{

ValueProvider::HeroTotalAttack::HeroTotalAttack() = default;

ValueProvider::HeroTotalAttack::HeroTotalAttack(game::Tile* context) : Context(context) {}

ValueProvider::HeroTotalAttack::~HeroTotalAttack() = default;

int ValueProvider::HeroTotalAttack::Value() const
{
    // The same number the hero card shows: against the monster being fought, none out of battle.
    const Provider* provider = Context != nullptr && Context->Provider != nullptr
                                   ? Context->Provider
                                   : &GlobalProvider::Provider();
    const DungeonState* dungeon = provider->Dungeon();
    Monster* monster =
        dungeon != nullptr && dungeon->Battle != nullptr ? dungeon->Battle->Monster : nullptr;
    return BattleCalculator::CalculateDamageDoneByHero(provider->GetHero(), monster,
                                                       provider->GetBelt());
}

} // namespace game
