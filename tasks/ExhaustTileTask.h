#pragma once

#include "core/Task.h"

#include <string>

namespace game
{

class Belt;
class Tile;

// Uses up one charge of a belt tile after use. An item spends its durability use and an ability
// one charge; a tile with no charge left leaves the belt (an item before its depletion is
// announced, an ability after it). Every tile's effects hear that it was exhausted.
class ExhaustTileTask final : public Task
{
public:
    // An empty channel means "main".
    ExhaustTileTask(std::shared_ptr<Tile> tile, Belt* belt, std::string channel);

    void Play() override;

    // The removal of a spent tile runs on the channel; the depletion broadcast and the views'
    // re-sync are queued on "main".
    static void Execute(Tile* tile, Belt* belt, const std::string& channel);

private:
    std::shared_ptr<Tile> _tile;
    Belt* _belt;
    std::string _channel;
};

} // namespace game
