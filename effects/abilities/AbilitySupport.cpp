#include "effects/abilities/AbilitySupport.h"

#include "core/Provider.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/board/BoardActionSupport.h"
#include "model/BattleState.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "tasks/DealDamageTask.h"

namespace game::abilities
{

DungeonState* DungeonOf(const Tile* tile)
{
    return boardactions::DungeonOf(tile);
}

Board* BoardOf(const Tile* tile)
{
    return boardactions::BoardOf(tile);
}

Belt* BeltOf(const Tile* tile)
{
    DungeonState* dungeon = DungeonOf(tile);
    return dungeon != nullptr ? dungeon->Belt.get() : nullptr;
}

Hero* HeroOf(const Tile* tile)
{
    DungeonState* dungeon = DungeonOf(tile);
    return dungeon != nullptr ? dungeon->Hero.get() : nullptr;
}

Deck<Tile>* DeckOf(const Tile* tile)
{
    DungeonState* dungeon = DungeonOf(tile);
    return dungeon != nullptr ? &dungeon->DungeonDeck : nullptr;
}

BattleState* BattleOf(const Tile* tile)
{
    DungeonState* dungeon = DungeonOf(tile);
    return dungeon != nullptr ? dungeon->Battle.get() : nullptr;
}

Monster* BattleMonsterOf(const Tile* tile)
{
    BattleState* battle = BattleOf(tile);
    return battle != nullptr ? battle->Monster : nullptr;
}

void Hit(Unit* defender, Unit* attacker, int amount, bool isPiercing, DamageType type)
{
    if (defender != nullptr)
    {
        DealDamageTask::Execute(defender, attacker, amount, isPiercing, type, true);
    }
}

void PlaySound(const std::string& path)
{
    ActionViews::Get().PlaySound(path);
}

void ShowFx(Tile* tile, const std::string& effectsAsset)
{
    if (tile != nullptr)
    {
        ActionViews::Get().ShowFxOnTile(*tile, effectsAsset);
    }
}

void Sync(const Tile* tile)
{
    actions::SyncTileView(tile);
}

std::vector<std::shared_ptr<Tile>> MonstersAmong(const std::vector<std::shared_ptr<Tile>>& tiles)
{
    std::vector<std::shared_ptr<Tile>> monsters;
    for (const auto& tile : tiles)
    {
        if (tile != nullptr && tile->AsMonster() != nullptr)
        {
            monsters.push_back(tile);
        }
    }
    return monsters;
}

std::vector<std::shared_ptr<Tile>> AdjacentMonsters(const Board& board, const Tile* tile)
{
    if (tile == nullptr || board.IndexOfTile(tile) < 0)
    {
        return {};
    }
    return MonstersAmong(board.AdjacentTiles(tile));
}

std::vector<std::shared_ptr<Tile>> BottomRowMonsters(const Board& board)
{
    std::vector<std::shared_ptr<Tile>> monsters;
    if (board.Tiles.size() < static_cast<std::size_t>(Board::BOARD_TILE_COUNT))
    {
        return monsters;
    }
    for (const auto& tile : board.BottomRow())
    {
        if (tile != nullptr && tile->AsMonster() != nullptr)
        {
            monsters.push_back(tile);
        }
    }
    return monsters;
}

bool HasMonster(const Board* board)
{
    return board != nullptr && !board->AllMonsters().empty();
}

std::string Plus(int amount)
{
    return "+" + std::to_string(amount);
}

} // namespace game::abilities
