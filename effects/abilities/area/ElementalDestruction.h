#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Burns and freezes every monster on the board.
class ElementalDestruction final : public Effect
{
public:
    ElementalDestruction();
    ~ElementalDestruction() override;

    void Apply() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
    // Redraws the tile that entered.
    void OnAddedToDungeon(game::Tile* tile) override;

    // Shown one higher: buff levels count from 0.
    static constexpr int BURN_LEVEL = 2;
};

} // namespace game
