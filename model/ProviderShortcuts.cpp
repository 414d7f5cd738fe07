#include "model/ProviderShortcuts.h"

#include "core/Provider.h"
#include "model/DungeonState.h"
#include "model/GameState.h"

namespace game
{

DungeonState* ProviderDungeon(const Provider* provider)
{
    return provider != nullptr ? provider->Get<DungeonState>() : nullptr;
}

GameState* ProviderMeta(const Provider* provider)
{
    return provider != nullptr ? provider->Get<GameState>() : nullptr;
}

Board* ProviderBoard(const Provider* provider)
{
    DungeonState* dungeon = ProviderDungeon(provider);
    return dungeon != nullptr ? dungeon->Board.get() : nullptr;
}

Hero* ProviderHero(const Provider* provider)
{
    DungeonState* dungeon = ProviderDungeon(provider);
    return dungeon != nullptr ? dungeon->Hero.get() : nullptr;
}

Belt* ProviderBelt(const Provider* provider)
{
    DungeonState* dungeon = ProviderDungeon(provider);
    return dungeon != nullptr ? dungeon->Belt.get() : nullptr;
}

BattleState* ProviderBattle(const Provider* provider)
{
    DungeonState* dungeon = ProviderDungeon(provider);
    return dungeon != nullptr ? dungeon->Battle.get() : nullptr;
}

} // namespace game
