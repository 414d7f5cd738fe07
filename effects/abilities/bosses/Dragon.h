#pragma once

#include "model/Effect.h"

#include <array>

namespace game
{

class Monster;
class Task;

// Bartholomew's rule, on the dragon's own effects: each time a blow takes him down to one of
// his thresholds he is stunned (in battle) and set alight, and if he survives he flies off the
// board back into the dungeon deck, ending the battle. While the player chooses, his attack
// shows as harmless when the hero's next blow would reach the next threshold, since he would
// leave before striking. Every return to the board starts his attack cycle afresh.
class Dragon final : public Effect
{
public:
    static constexpr std::array<int, 3> FLYAWAY_THRESHOLDS{20, 40, 60};
    static constexpr int BURN_LEVEL = 2;
    // The attack shown while the hero's next blow would send him away.
    static constexpr int HARMLESS_DAMAGE = -99;
    static constexpr float FLY_AWAY_PAUSE = 0.1f;

    Dragon();
    ~Dragon() override;

    void Describe(engine::ObjectMapper& mapper);

    void OnDamageTaken(int amount) override;
    void OnTileEquipped(game::Tile* equippedTile, bool isSelected) override;
    int DamageAmount() const override;

    // The largest threshold strictly below hp, or -1 when there is none.
    static int NextFlyAwayThresholdForHpValue(int hp);
    bool IsFlyAwayTriggered() const { return _isFlyAwayTriggered; }

private:
    Monster* OwnMonster() const;
    void OnSpawned(game::Tile* tile);
    // The flight: the battle is left without a result, then the dragon goes back into the
    // deck. Completes the task once the dragon is on its way.
    void StartFlyAway(Task& task);

    bool _isFlyAwayTriggered = false;
};

} // namespace game
