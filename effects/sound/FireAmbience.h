#pragma once

#include "engine/audio/AudioTypes.h"
#include "model/Effect.h"

namespace game
{

// Keeps a crackling fire loop going while at least one burning monster is on the board. One
// is added to the dungeon's global effects at every dungeon start.
class FireAmbience final : public Effect
{
public:
    FireAmbience();

    void OnBuffRemovedFromMonster(Monster* monster, Buff* buff) override;

    engine::EventInstance FireLoop() const { return _fireAmbience; }

private:
    void StartLoop();
    void StopLoop();
    // Stops the loop unless a burning monster other than the updated one (whose burn is ending
    // or who is dying, and who may still count as burned) is on the board.
    void StopIfNecessary(Monster* updatedMonster);

    engine::EventInstance _fireAmbience;
};

} // namespace game
