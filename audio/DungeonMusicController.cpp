#include "audio/DungeonMusicController.h"

#include "audio/MusicRunState.h"
#include "audio/Sounds.h"
#include "core/ListExt.h"

namespace game
{

DungeonMusicController::DungeonMusicController()
    : _dungeonTracks{Sounds::MUSIC_A_DUNGEON, Sounds::MUSIC_B_DUNGEON}
{
}

std::string DungeonMusicController::CurrentTrack() const
{
    if (_debugBossTrack || MusicRunState::CurrentDungeonHasBoss())
    {
        return Sounds::MUSIC_BOSS;
    }
    return _dungeonTracks[static_cast<std::size_t>(_currentDungeonTrackIndex)];
}

void DungeonMusicController::NextTrack()
{
    ++_currentDungeonTrackIndex;
    if (_currentDungeonTrackIndex >= static_cast<int>(_dungeonTracks.size()))
    {
        _currentDungeonTrackIndex = 0;
    }
}

void DungeonMusicController::ShuffleTracks()
{
    ListExt::Shuffle(_dungeonTracks);
}

} // namespace game
