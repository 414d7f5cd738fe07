#pragma once

#include "engine/Event.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class ObjectMapper;
} // namespace engine

namespace game
{

class Minion;
class Tile;
class View;

// The player's four inventory slots during a dungeon, and which of their tiles are selected
// (active, equipped). Slots are only overwritten, never inserted or removed, and a tile entering
// the belt takes the free slot with the lowest index. The selection is not saved. The dungeon
// state owns the hero's belt; a companion owns one of its own.
class Belt
{
public:
    static constexpr int SLOT_COUNT = 4;

    Belt();
    ~Belt();

    // -1 when all slots hold tiles.
    int FindFirstEmptySlot() const;
    int IndexOfTile(const Tile* tile) const;
    bool ContainsTile(const Tile* tile) const { return IndexOfTile(tile) >= 0; }
    // A slot off the belt is an error.
    std::shared_ptr<Tile> TileAt(int slot) const;
    void SetTileAt(int slot, std::shared_ptr<Tile> tile);
    std::vector<std::shared_ptr<Tile>> SafeTiles() const;
    std::vector<std::shared_ptr<Tile>> SafeNonNullTiles() const;
    std::vector<std::shared_ptr<Minion>> Minions() const;
    // Selecting appends unless already selected; deselecting removes if present. No hooks.
    void SelectTile(const std::shared_ptr<Tile>& tile, bool isSelected);
    bool IsTileSelected(const Tile* tile) const;
    // In selection order.
    std::vector<std::shared_ptr<Tile>> SelectedTiles() const { return _selectedTiles; }
    std::vector<std::shared_ptr<Tile>> SafeActiveTiles() const { return _selectedTiles; }
    // The selection itself, for walks that take their own copy.
    const std::vector<std::shared_ptr<Tile>>& SelectedTilesReadOnly() const
    {
        return _selectedTiles;
    }
    std::vector<std::shared_ptr<Tile>> SelectedMinions() const;
    void DoForOtherTiles(const Tile* exception,
                         const std::function<void(const std::shared_ptr<Tile>&)>& action) const;
    // Raises ItemActivated, then, during a dungeon, tells the belt tiles' effects.
    void NotifyItemActiveStateChanged(Tile* item);
    void SyncTiles() const;
    void SetView(game::View* beltView) { _beltView = beltView; }
    game::View* View() const { return _beltView; }

    // The four slots, empty ones as null; the selection is not saved.
    void Describe(engine::ObjectMapper& mapper);

    std::array<std::shared_ptr<Tile>, SLOT_COUNT> Tiles;
    engine::Event<Tile*> ItemActivated;

private:
    std::vector<std::shared_ptr<Tile>> _selectedTiles;
    game::View* _beltView = nullptr;
};

} // namespace game
