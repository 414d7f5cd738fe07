#include "model/Board.h"

#include "core/GlobalProvider.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/Effect.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/RunSaveFields.h"
#include "model/Snapshot.h"
#include "model/Tile.h"
#include "rules/BeltManager.h"
#include "rules/ProcessorPipeline.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace game
{
namespace
{

template <class Keep>
std::vector<std::shared_ptr<Tile>> PresentTiles(const std::vector<std::shared_ptr<Tile>>& cells,
                                                Keep&& keep)
{
    std::vector<std::shared_ptr<Tile>> tiles;
    for (const auto& tile : cells)
    {
        if (tile != nullptr && keep(*tile))
        {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

} // namespace

void Board::Describe(engine::ObjectMapper& mapper)
{
    if (mapper.Field("Tiles", Tiles) && mapper.IsReading() && !Tiles.empty() &&
        Tiles.size() != static_cast<std::size_t>(BOARD_TILE_COUNT))
    {
        throw engine::JsonMappingError("Tiles: a board has " + std::to_string(BOARD_TILE_COUNT) +
                                       " cells, the save holds " + std::to_string(Tiles.size()));
    }
}

Board::Board()
{
    Tiles.reserve(BOARD_TILE_COUNT);
}

Board::~Board() = default;

void Board::CheckCell(int index, const char* operation) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= Tiles.size())
    {
        throw std::out_of_range(std::string("Board: cannot ") + operation + " cell " +
                                std::to_string(index) + " of a board of " +
                                std::to_string(Tiles.size()) + " cells");
    }
}

std::shared_ptr<Tile> Board::TileAt(int x, int y) const
{
    if (x < 0 || x >= COLUMNS)
    {
        throw std::out_of_range("Board: column " + std::to_string(x) + " is off the board");
    }
    const int index = x + COLUMNS * y;
    CheckCell(index, "read");
    return Tiles[static_cast<std::size_t>(index)];
}

int Board::IndexOfTile(const Tile* tile) const
{
    if (tile == nullptr)
    {
        return -1;
    }
    for (std::size_t i = 0; i < Tiles.size(); ++i)
    {
        if (Tiles[i].get() == tile)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::pair<float, float> Board::TilePosition2D(const Tile* tile) const
{
    const int index = IndexOfTile(tile);
    if (index < 0)
    {
        return {-1.0f, 0.0f};
    }
    return {static_cast<float>(index % COLUMNS), static_cast<float>(index / COLUMNS)};
}

std::shared_ptr<Tile> Board::GetTileBelow(int position) const
{
    if (position < 0 || position > BOARD_TILE_COUNT)
    {
        return nullptr;
    }
    const std::size_t below = static_cast<std::size_t>(position) + COLUMNS;
    return below < Tiles.size() ? Tiles[below] : nullptr;
}

std::array<std::shared_ptr<Tile>, 3> Board::TopRow() const
{
    CheckCell(2, "read the top row through");
    return {Tiles[0], Tiles[1], Tiles[2]};
}

std::array<std::shared_ptr<Tile>, 3> Board::BottomRow() const
{
    CheckCell(8, "read the bottom row through");
    return {Tiles[6], Tiles[7], Tiles[8]};
}

std::vector<std::shared_ptr<Tile>> Board::TilesInRow(const Tile* tile) const
{
    std::vector<std::shared_ptr<Tile>> row;
    const int index = IndexOfTile(tile);
    if (index < 0)
    {
        return row;
    }
    const int first = index - index % COLUMNS;
    for (int cell = first; cell < first + COLUMNS && static_cast<std::size_t>(cell) < Tiles.size();
         ++cell)
    {
        if (const auto& present = Tiles[static_cast<std::size_t>(cell)])
        {
            row.push_back(present);
        }
    }
    return row;
}

std::vector<std::shared_ptr<Tile>> Board::TilesInColumn(const Tile* tile) const
{
    std::vector<std::shared_ptr<Tile>> column;
    const int index = IndexOfTile(tile);
    if (index < 0)
    {
        return column;
    }
    for (std::size_t cell = static_cast<std::size_t>(index % COLUMNS); cell < Tiles.size();
         cell += COLUMNS)
    {
        if (const auto& present = Tiles[cell])
        {
            column.push_back(present);
        }
    }
    return column;
}

std::vector<std::shared_ptr<Tile>> Board::AdjacentTiles(int tileIndex) const
{
    std::vector<std::shared_ptr<Tile>> neighbours;
    if (tileIndex < 0)
    {
        return neighbours;
    }
    CheckCell(tileIndex, "list the neighbours of");
    const int x = tileIndex % COLUMNS;
    const int y = tileIndex / COLUMNS;
    const auto cell = [this](int index)
    {
        return static_cast<std::size_t>(index) < Tiles.size()
                   ? Tiles[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    if (x > 0)
    {
        neighbours.push_back(cell(tileIndex - 1));
    }
    if (x < COLUMNS - 1)
    {
        neighbours.push_back(cell(tileIndex + 1));
    }
    if (y > 0)
    {
        neighbours.push_back(cell(tileIndex - COLUMNS));
    }
    if (y < 2)
    {
        neighbours.push_back(cell(tileIndex + COLUMNS));
    }
    return neighbours;
}

std::vector<std::shared_ptr<Tile>> Board::AdjacentTiles(const Tile* tile) const
{
    const int index = IndexOfTile(tile);
    return index < 0 ? std::vector<std::shared_ptr<Tile>>{} : AdjacentTiles(index);
}

std::vector<int> Board::GetEmptyIndices() const
{
    std::vector<int> empty;
    for (std::size_t i = 0; i < Tiles.size(); ++i)
    {
        if (Tiles[i] == nullptr)
        {
            empty.push_back(static_cast<int>(i));
        }
    }
    return empty;
}

int Board::GetPositionAfterGravity(int tileIndex) const
{
    CheckCell(tileIndex, "drop a tile into the column of");
    int cell = tileIndex % COLUMNS;
    while (static_cast<std::size_t>(cell + COLUMNS) < Tiles.size() &&
           Tiles[static_cast<std::size_t>(cell + COLUMNS)] == nullptr)
    {
        cell += COLUMNS;
    }
    return cell;
}

std::vector<std::shared_ptr<Tile>> Board::SafeNonNullTiles() const
{
    return PresentTiles(Tiles, [](const Tile&) { return true; });
}

std::vector<std::shared_ptr<Tile>> Board::AllMonsters() const
{
    return PresentTiles(Tiles, [](const Tile& tile) { return tile.AsMonster() != nullptr; });
}

std::vector<std::shared_ptr<Tile>> Board::AllItems() const
{
    return PresentTiles(Tiles, [](const Tile& tile) { return tile.AsItem() != nullptr; });
}

std::vector<std::shared_ptr<Tile>> Board::AllWeapons() const
{
    return PresentTiles(Tiles,
                        [](const Tile& tile)
                        {
                            const Item* item = tile.AsItem();
                            return item != nullptr && item->ItemType == ItemType::Attack;
                        });
}

std::vector<std::shared_ptr<Tile>> Board::AllAbilities() const
{
    return PresentTiles(Tiles, [](const Tile& tile) { return tile.AsAbility() != nullptr; });
}

void Board::AddTile(std::shared_ptr<Tile> tile, int position)
{
    CheckCell(position, "add a tile to");
    Tiles[static_cast<std::size_t>(position)] = tile;
    TileAdded.Raise(tile.get());
}

void Board::RemoveTile(Tile* tile)
{
    if (tile == nullptr)
    {
        return;
    }
    // The cell may hold the last reference to the tile; keep it until its removal is told.
    const auto keepAlive = tile->weak_from_this().lock();
    // A tile that leaves the board is no longer the one picked up on it.
    if (SelectedTile == tile)
    {
        SelectedTile = nullptr;
    }
    Effect::NotifyOtherTileRemovedFromBoard(tile->Provider, tile);
    for (auto& cell : Tiles)
    {
        if (cell.get() == tile)
        {
            Effect::NotifyThisTileRemovedFromBoard(tile);
            cell.reset();
            TileRemoved.Raise(tile);
        }
    }
}

void Board::MoveDown(Tile* tile)
{
    const int index = IndexOfTile(tile);
    if (index < 0)
    {
        throw std::logic_error("Board: cannot move down a tile that is not on the board");
    }
    const int below = index + COLUMNS;
    if (static_cast<std::size_t>(below) >= Tiles.size() ||
        Tiles[static_cast<std::size_t>(below)] != nullptr)
    {
        throw std::logic_error("Board: cannot move the tile in cell " + std::to_string(index) +
                               " down: the cell below is missing or taken");
    }
    Tiles[static_cast<std::size_t>(below)] = std::move(Tiles[static_cast<std::size_t>(index)]);
    Tiles[static_cast<std::size_t>(index)].reset();
    if (Monster* monster = tile->AsMonster())
    {
        for (const auto& buff : monster->SafeBuffList())
        {
            buff->OnMove(monster);
        }
    }
}

void Board::SettleGravity()
{
    std::vector<std::shared_ptr<Tile>> moved;
    Effect::NotifyPreGravity(&GlobalProvider::Provider());
    for (int pass = 0; pass < 2; ++pass)
    {
        for (int index = 5; index >= 0; --index)
        {
            if (static_cast<std::size_t>(index + COLUMNS) >= Tiles.size())
            {
                continue;
            }
            const std::shared_ptr<Tile> tile = Tiles[static_cast<std::size_t>(index)];
            if (tile != nullptr && Tiles[static_cast<std::size_t>(index + COLUMNS)] == nullptr)
            {
                MoveDown(tile.get());
                moved.push_back(tile);
            }
        }
    }
    ProcessorPipeline::Instance().OnPostGravity();
    if (const Belt* belt = BeltManager::Instance().CurrentBelt())
    {
        belt->SyncTiles();
    }
    for (const auto& tile : moved)
    {
        ForEachInSnapshot(tile->EffectsReadOnly(),
                          [](const auto& effect)
                          {
                              if (effect->OnThisTileDidMove)
                              {
                                  effect->OnThisTileDidMove();
                              }
                          });
    }
}

} // namespace game
