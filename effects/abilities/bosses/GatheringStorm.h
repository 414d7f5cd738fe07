#pragma once

#include "engine/audio/AudioTypes.h"
#include "model/Effect.h"

namespace game
{

// The Perfect Storm tile's rule: while the storm is on the board, every counted acquisition
// costs the hero hit points and shocks the monsters next to the last tile selected on the
// board. When the storm reaches the bottom row it goes back into the deck while plenty of tiles
// remain, and leaves the board otherwise. The storm's ambience is the tile's own: it stops and
// is released whenever the storm leaves, the dungeon ends or the hero dies.
class GatheringStorm final : public Effect
{
public:
    static constexpr int HERO_DAMAGE_AMOUNT = 2;
    static constexpr int MONSTER_DAMAGE_AMOUNT = 2;
    // With at least this many tiles still to come the storm returns to the deck.
    static constexpr int MIN_REMAINING_TO_RETURN = 10;
    static constexpr float RETURN_PAUSE = 0.5f;

    GatheringStorm();
    ~GatheringStorm() override;

    void Describe(engine::ObjectMapper& mapper);

    void OnOtherTileAcquired(game::Tile* tile) override;
    std::string Description() const override;

    void ShowRain();
    void HideRain();
    // Whether acquiring the tile feeds the storm: spawned, drafted, cursed, blessed tiles and
    // tombstones do not.
    static bool ShouldApplyDamage(const game::Tile* tile);
    bool IsRaining() const { return static_cast<bool>(_loopingSound); }

private:
    bool IsOnBoard() const;
    void OnSpawned(game::Tile* tile);
    void OnMoved();

    int _lastSelectedTileBoardIndex = -1;
    bool _hasProcessedBottomRow = false;
    engine::EventInstance _loopingSound;
};

} // namespace game
