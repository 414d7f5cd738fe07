#pragma once

#include "model/Buff.h"

#include <string>

namespace game
{

// While wounded the hero may have one tile active at a time; deselecting is always allowed and a
// minion's turn is not limited. Healing cures it.
class Wounded final : public Buff
{
public:
    Wounded();

    std::string CantActivateReason() const override;
    void AfterHeal(int amount) override;
    bool CanTileActivate(Tile* tile) const override;
};

} // namespace game
