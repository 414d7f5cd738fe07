#pragma once

#include "engine/audio/AudioTypes.h"
#include "model/Effect.h"

namespace game
{

// Runs a mixer snapshot while the player has chosen fast animations and a dungeon is being
// played. One lives in the run's global effects for the whole run.
class FastAnimationsAmbienceControl final : public Effect
{
public:
    // From this animation speed up, animations count as fast.
    static constexpr float FAST_ANIMATION_SPEED = 5.0f;

    FastAnimationsAmbienceControl();

    void OnFastAnimationToggled(bool value) override;
    void OnDungeonStarted() override;

    engine::EventInstance Snapshot() const { return _fastAnimationSnapshot; }

private:
    // Only when the profile's animation speed is fast.
    void StartSnapshot();
    void StopSnapshot();

    engine::EventInstance _fastAnimationSnapshot;
};

// Hands every new run its fast-animation ambience; whoever installs the sound device calls it.
void InstallFastAnimationsAmbience();

} // namespace game
