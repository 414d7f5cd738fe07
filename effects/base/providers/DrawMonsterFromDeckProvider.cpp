#include "effects/base/providers/DrawMonsterFromDeckProvider.h"

#include "core/GlobalProvider.h"
#include "core/ListExt.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Tile.h"

#include <vector>

namespace game
{

std::shared_ptr<Tile> DrawMonsterFromDeckProvider::Value() const
{
    DungeonState* dungeon = GlobalProvider::Provider().Dungeon();
    GameState* meta = GlobalProvider::Provider().Meta();
    if (dungeon == nullptr)
    {
        return nullptr;
    }
    std::vector<std::shared_ptr<Tile>> monsters;
    for (const auto& card : dungeon->DungeonDeck.CardsReadOnly())
    {
        if (card != nullptr && card->AsMonster() != nullptr)
        {
            monsters.push_back(card);
        }
    }
    if (monsters.empty())
    {
        return nullptr;
    }
    ListExt::Shuffle(monsters, meta != nullptr ? &meta->Rng : nullptr);
    std::shared_ptr<Tile> drawn = monsters.front();
    dungeon->DungeonDeck.RemoveCard(drawn);
    return drawn;
}

} // namespace game
