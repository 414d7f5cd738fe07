#pragma once

#include "core/ViewModel.h"
#include "engine/Event.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace engine
{
class ObjectMapper;
} // namespace engine

namespace game
{

class Tile;

// The three-by-three grid the dungeon deals its tiles onto. Cell index = x + 3y, x the column
// from the left, y the row from the top, so the cell below i is i + 3. The board keeps the cell
// bookkeeping and the order of the notifications around removal and gravity; when to add,
// remove or settle is the business of the tasks and rules. One board belongs to each dungeon
// state; cells share their tiles with decks, views and tasks.
class Board : public ViewModel
{
public:
    static constexpr int BOARD_TILE_COUNT = 9;
    static constexpr int COLUMNS = 3;

    Board();
    ~Board() override;

    // A cell off the board (or a board not yet populated) is an error; the cell itself may be
    // empty.
    std::shared_ptr<Tile> TileAt(int x, int y) const;
    // The lowest cell holding this very tile, -1 if none.
    int IndexOfTile(const Tile* tile) const;
    // (index mod 3, index div 3); (-1, 0) for a tile not on the board.
    std::pair<float, float> TilePosition2D(const Tile* tile) const;
    // None for the bottom row, or any position whose cell below does not exist.
    std::shared_ptr<Tile> GetTileBelow(int position) const;
    std::array<std::shared_ptr<Tile>, 3> TopRow() const;
    std::array<std::shared_ptr<Tile>, 3> BottomRow() const;
    // The present tiles of the tile's row, left to right, or column, top to bottom, the tile
    // included; empty for a tile not on the board.
    std::vector<std::shared_ptr<Tile>> TilesInRow(const Tile* tile) const;
    std::vector<std::shared_ptr<Tile>> TilesInColumn(const Tile* tile) const;
    // Left, right, above, below, where those cells exist; empty neighbour cells are empty
    // entries. Empty for a negative index; an index past the board is an error.
    std::vector<std::shared_ptr<Tile>> AdjacentTiles(int tileIndex) const;
    std::vector<std::shared_ptr<Tile>> AdjacentTiles(const Tile* tile) const;
    std::vector<int> GetEmptyIndices() const;
    // Where a tile entering the column of tileIndex from the top comes to rest.
    int GetPositionAfterGravity(int tileIndex) const;
    std::vector<std::shared_ptr<Tile>> SafeTiles() const { return Tiles; }
    std::vector<std::shared_ptr<Tile>> SafeNonNullTiles() const;
    std::vector<std::shared_ptr<Tile>> AllMonsters() const;
    std::vector<std::shared_ptr<Tile>> AllItems() const;
    // Items of type Attack only.
    std::vector<std::shared_ptr<Tile>> AllWeapons() const;
    std::vector<std::shared_ptr<Tile>> AllAbilities() const;

    // Overwrites the cell without any notification for what was there, then raises TileAdded.
    void AddTile(std::shared_ptr<Tile> tile, int position);
    // Tells the perks and run-wide effects (even for a tile not on the board), then for each
    // cell holding the tile tells its own effects, empties the cell and raises TileRemoved.
    // Other tiles do not move: the caller settles gravity afterwards.
    void RemoveTile(Tile* tile);
    // One row down into the empty cell below; a monster's buffs hear the move. The tile must be
    // on the board, above the bottom row, with the cell below empty.
    void MoveDown(Tile* tile);
    // Two bottom-up passes over cells 5 to 0 (enough for three rows), then the after-gravity
    // rules, the belt views, and each move's OnThisTileDidMove, once per row fallen.
    void SettleGravity();

    // The nine cells in index order, empty ones as null; a board read back holds nine cells or,
    // when it was never populated, none.
    void Describe(engine::ObjectMapper& mapper);

    Tile* SelectedTile = nullptr;
    // Nine entries once the dungeon has populated the board; none marks an empty cell.
    std::vector<std::shared_ptr<Tile>> Tiles;

    engine::Event<Tile*> TileAdded;
    engine::Event<Tile*> TileRemoved;

private:
    void CheckCell(int index, const char* operation) const;
};

} // namespace game
