#pragma once

namespace game
{

class DailyChallenge;

// The standard start of a run from the menu: a fresh run, then the hero selection.
class StandardMode
{
public:
    // customMods is the run modifier chosen in a mode dialog, none for a standard run.
    static void Begin(const DailyChallenge* customMods);
};

} // namespace game
