#pragma once

#include <string>
#include <vector>

namespace game
{

// Chooses each dungeon's track: the two ordinary tracks in turn, from a random first one, and
// the boss track for a dungeon that holds a boss (the turn still moves on). Nothing here is
// saved; a new process starts at the first entry of the list as built.
class DungeonMusicController
{
public:
    DungeonMusicController();

    // The boss track when debugging it or when the run's current dungeon has a boss, else the
    // ordinary track whose turn it is.
    std::string CurrentTrack() const;
    void NextTrack();
    // Shuffles the ordinary tracks with the list shuffle's own generator, not the run's.
    void ShuffleTracks();
    void DebugBossTrack(bool value) { _debugBossTrack = value; }

private:
    bool _debugBossTrack = false;
    std::vector<std::string> _dungeonTracks;
    int _currentDungeonTrackIndex = 0;
};

} // namespace game
