#pragma once

#include "core/Task.h"

namespace game
{

// A pause between steps: completes after this many seconds of game time, so it stands still
// while the game is paused (time scale 0).
class WaitTask final : public Task
{
public:
    explicit WaitTask(float duration) : _duration(duration) {}
    void Play() override;

private:
    float _duration;
};

} // namespace game
