#pragma once

#include "model/Effect.h"

namespace game
{

class Monster;

// The Voduvavo's ritual, carried by the one special part its ritual attacks share: when such an
// attack begins it counts the Doom tiles the hero holds and sounds the count, and after the
// exchange, if the Voduvavo was able to strike, one more Doom is handed to the belt. It lives on
// the attack, so it hears only what the battle sends to the current attack's parts.
class Voduvavo final : public Effect
{
public:
    static constexpr const char* DOOM_TILE_ID = "Doom";
    static constexpr const char* DOOM_COUNTER_PARAMETER = "doomCounter";

    Voduvavo();
    ~Voduvavo() override;

    void Describe(engine::ObjectMapper& mapper);

    void OnMonsterBeginAttack(Provider* context) override;
    // The ritual part has no immediate action.
    void Apply() override {}
    void OnAfterAttackPhase() override;

private:
    bool _shouldAddDoomTile = false;
};

} // namespace game
