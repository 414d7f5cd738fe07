#pragma once

#include "engine/audio/AudioTypes.h"
#include "model/Effect.h"

namespace game
{

// The Doom tile's own rule: every Doom taken sounds the count of Dooms the hero holds, and the
// fourth one ends the run in a storm of explosions. The count's sound belongs to this tile: it
// is stopped and released when a newer count replaces it, when the tile leaves the belt and
// when the tile goes away.
class Doom final : public Effect
{
public:
    static constexpr const char* DOOM_TILE_ID = "Doom";
    static constexpr const char* DOOM_COUNTER_PARAMETER = "doomCounter";
    static constexpr int FATAL_COUNT = 4;
    static constexpr int EXPLOSIONS = 15;
    static constexpr float EXPLOSION_PAUSE = 0.2f;
    static constexpr float SHAKE_SECONDS = 5.0f;
    static constexpr int FINAL_DAMAGE = 99;

    Doom();
    ~Doom() override;

    void OnRemovedFromBelt() override;

    // One explosion of the final sequence, at a board cell drawn with the run's generator.
    static void DelayedExplosion();

private:
    void OnAcquired(game::Tile* tile);
    void StopCounterSound();

    engine::EventInstance _counterSound;
};

} // namespace game
