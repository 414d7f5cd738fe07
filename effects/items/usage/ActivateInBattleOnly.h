#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Lets a tile be selected only while a battle is on; when the battle ends the tile is put
// away.
class ActivateInBattleOnly final : public Effect
{
public:
    ActivateInBattleOnly();
    ~ActivateInBattleOnly() override;

    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    void OnBattleEnd() override;
};

} // namespace game
