#pragma once

#include "core/Task.h"

namespace game
{

class DailyChallenge;

// The narrator opens his coat, the hero selection opens on its sleeves with the run's modifier
// (none for a standard run), and the camera swings onto him. The task completes once all of
// it has arrived, so whatever is queued behind it waits for the narrator.
class VelkinOpenCoatTask final : public Task
{
public:
    explicit VelkinOpenCoatTask(const DailyChallenge* customMods) : _customMods(customMods) {}

    void Play() override;

private:
    const DailyChallenge* _customMods;
};

} // namespace game
