#include "audio/DungeonMusicController.h"

#include "audio/Sounds.h"
#include "core/ListExt.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/SubDungeon.h"

namespace game
{

DungeonMusicController::DungeonMusicController()
    : _dungeonTracks{Sounds::MUSIC_A_DUNGEON, Sounds::MUSIC_B_DUNGEON}
{
}

std::string DungeonMusicController::CurrentTrack() const
{
    const GameState* meta = CurrentRun::Meta();
    const SubDungeon* dungeon = meta != nullptr ? meta->CurrentDungeon() : nullptr;
    if (_debugBossTrack || (dungeon != nullptr && dungeon->HasBoss()))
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
