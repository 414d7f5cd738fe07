#pragma once

#include "core/Task.h"

namespace game
{

// Plays the hero's death and ends the run. Queued once per hero.
class PlayerDeathTask : public Task
{
public:
    void Play() override;
};

} // namespace game
