#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Gold: one, plus one for every two monsters on the board.
class DesperatePrayer final : public Effect
{
public:
    DesperatePrayer();
    ~DesperatePrayer() override;

    void Apply() override;
    // The amount follows the board.
    void OnTileSpawned(game::Tile* tile) override;
    std::string PrimaryAttributeString() const override;

    // 0 outside a dungeon.
    int GetCoinAmount() const;
};

} // namespace game
