#include "model/Belt.h"

#include "model/CurrentRun.h"
#include "model/Effect.h"
#include "model/Minion.h"
#include "model/RunSaveFields.h"
#include "model/Tile.h"
#include "model/ViewSync.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace game
{
namespace
{

void CheckSlot(int slot)
{
    if (slot < 0 || slot >= Belt::SLOT_COUNT)
    {
        throw std::out_of_range("Belt: slot " + std::to_string(slot) + " is off the belt of " +
                                std::to_string(Belt::SLOT_COUNT) + " slots");
    }
}

} // namespace

Belt::Belt() = default;

Belt::~Belt() = default;

void Belt::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("Tiles", Tiles);
}

int Belt::FindFirstEmptySlot() const
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        if (Tiles[static_cast<std::size_t>(slot)] == nullptr)
        {
            return slot;
        }
    }
    return -1;
}

int Belt::IndexOfTile(const Tile* tile) const
{
    if (tile == nullptr)
    {
        return -1;
    }
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        if (Tiles[static_cast<std::size_t>(slot)].get() == tile)
        {
            return slot;
        }
    }
    return -1;
}

std::shared_ptr<Tile> Belt::TileAt(int slot) const
{
    CheckSlot(slot);
    return Tiles[static_cast<std::size_t>(slot)];
}

void Belt::SetTileAt(int slot, std::shared_ptr<Tile> tile)
{
    CheckSlot(slot);
    Tiles[static_cast<std::size_t>(slot)] = std::move(tile);
}

std::vector<std::shared_ptr<Tile>> Belt::SafeTiles() const
{
    return {Tiles.begin(), Tiles.end()};
}

std::vector<std::shared_ptr<Tile>> Belt::SafeNonNullTiles() const
{
    std::vector<std::shared_ptr<Tile>> present;
    for (const auto& tile : Tiles)
    {
        if (tile != nullptr)
        {
            present.push_back(tile);
        }
    }
    return present;
}

std::vector<std::shared_ptr<Minion>> Belt::Minions() const
{
    std::vector<std::shared_ptr<Minion>> minions;
    for (const auto& tile : Tiles)
    {
        if (tile == nullptr)
        {
            continue;
        }
        if (Minion* minion = tile->AsMinion())
        {
            minions.push_back(std::shared_ptr<Minion>(tile, minion));
        }
    }
    return minions;
}

void Belt::SelectTile(const std::shared_ptr<Tile>& tile, bool isSelected)
{
    if (tile == nullptr)
    {
        return;
    }
    const auto it = std::find(_selectedTiles.begin(), _selectedTiles.end(), tile);
    if (isSelected && it == _selectedTiles.end())
    {
        _selectedTiles.push_back(tile);
    }
    else if (!isSelected && it != _selectedTiles.end())
    {
        _selectedTiles.erase(it);
    }
}

bool Belt::IsTileSelected(const Tile* tile) const
{
    return std::any_of(_selectedTiles.begin(), _selectedTiles.end(),
                       [tile](const auto& selected) { return selected.get() == tile; });
}

std::vector<std::shared_ptr<Tile>> Belt::SelectedMinions() const
{
    std::vector<std::shared_ptr<Tile>> minions;
    for (const auto& tile : _selectedTiles)
    {
        if (tile->AsMinion() != nullptr)
        {
            minions.push_back(tile);
        }
    }
    return minions;
}

void Belt::DoForOtherTiles(const Tile* exception,
                           const std::function<void(const std::shared_ptr<Tile>&)>& action) const
{
    if (!action)
    {
        return;
    }
    for (const auto& tile : SafeNonNullTiles())
    {
        if (tile.get() != exception)
        {
            action(tile);
        }
    }
}

void Belt::NotifyItemActiveStateChanged(Tile* item)
{
    ItemActivated.Raise(item);
    if (CurrentRun::Dungeon() != nullptr)
    {
        Effect::NotifyTileActivationChange(item);
    }
}

void Belt::SyncTiles() const
{
    for (const auto& tile : SafeNonNullTiles())
    {
        SyncViewOf(*tile);
    }
}

} // namespace game
