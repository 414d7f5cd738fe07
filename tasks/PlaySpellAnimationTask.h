#pragma once

#include "core/Task.h"

#include <string>

namespace game
{

class Tile;

// Plays a named spell effect over a tile's view and completes when it has played. Callers make
// it without arguments and call Execute themselves; a task never queued completes harmlessly.
class PlaySpellAnimationTask : public Task
{
public:
    PlaySpellAnimationTask() = default;
    PlaySpellAnimationTask(Tile* tile, std::string effectName);

    void Play() override;
    void Execute(Tile* tile, const std::string& effectName);

private:
    Tile* _tile = nullptr;
    std::string _effectName;
};

} // namespace game
