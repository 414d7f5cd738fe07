#pragma once

#include "model/Effect.h"

namespace game
{

// The mark a defender leaves on a monster of its row: the monster cannot be picked on the board
// for a battle (targeted abilities still reach it). The mark takes itself off once no defender
// is left in the row.
class DefendedEffect final : public Effect
{
public:
    DefendedEffect();
    ~DefendedEffect() override;

    void OnTileAttached() override;
    void OnMonsterDeath(Monster* monster) override;
    void OnGravityFinished() override;
    void OnTargeted(game::Tile* targetedTile, game::Tile* targetedBy) override;

private:
    void Sync();
};

} // namespace game
