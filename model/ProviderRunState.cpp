#include "core/Provider.h"
#include "model/ProviderShortcuts.h"

namespace game
{

DungeonState* Provider::Dungeon() const
{
    return ProviderDungeon(this);
}
GameState* Provider::Meta() const
{
    return ProviderMeta(this);
}
Board* Provider::GetBoard() const
{
    return ProviderBoard(this);
}
Hero* Provider::GetHero() const
{
    return ProviderHero(this);
}
Belt* Provider::GetBelt() const
{
    return ProviderBelt(this);
}
BattleState* Provider::Battle() const
{
    return ProviderBattle(this);
}

} // namespace game
