#pragma once

namespace game
{

// Continues the saved run from the main menu: in the dungeon being played, or between dungeons.
class ResumeGame
{
public:
    static void Resume();
    // The between-dungeon phase of the current run: the last cleared dungeon's rewards still
    // open, then the bottom bar of the between-dungeon screens.
    static void ResumePostDungeon();
    static void ResumeDungeon();
};

} // namespace game
