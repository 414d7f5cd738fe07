#pragma once

namespace game
{

class BattleState;
class Belt;
class Board;
class DungeonState;
class GameState;
class Hero;
class Provider;

// What a provider reaches of the run at the moment of asking: each is null when the provider,
// the run, the dungeon or the battle is missing.
DungeonState* ProviderDungeon(const Provider* provider);
GameState* ProviderMeta(const Provider* provider);
Board* ProviderBoard(const Provider* provider);
Hero* ProviderHero(const Provider* provider);
Belt* ProviderBelt(const Provider* provider);
BattleState* ProviderBattle(const Provider* provider);

} // namespace game
