#pragma once

#include "effects/abilities/monsters/OnMoveToBottomRowAction.h"

namespace game
{

// A monster that warns while it stands in the middle row and, on reaching the bottom row while
// the dungeon deck still holds cards, swoops at the hero for piercing damage. It swoops at most
// once in its life: a new spawn does not arm it again.
class Harpy final : public OnMoveToBottomRowAction
{
public:
    static constexpr int BOTTOM_ROW_DAMAGE = 2;

    Harpy();
    ~Harpy() override;

    void OnBattleEnd() override;
    void OnThisTileSpawned() override;

    void ShowWarningIfNecessary();
    void HandleTileReachedBottom(game::Tile* tile);
};

} // namespace game
