#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Marks a tile (armour a skeleton can wear, say) as usable in battle only by a fighting minion.
// It stays selected beside the minion that uses it and drops its selection once no minion is
// selected any more.
class MinionUseOnly final : public Effect
{
public:
    MinionUseOnly();
    ~MinionUseOnly() override;

    // Whether the tile has an effect of this kind.
    static bool IsIt(const game::Tile* tile);

    bool IsMinionUseOnly() const override { return true; }
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
    void OnBattleBegin() override;
    void OnTileEquipped(game::Tile* tile, bool isSelected) override;
    void OnActiveHeroSwitched() override;
};

} // namespace game
