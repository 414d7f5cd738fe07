#include "audio/MusicManager.h"

#include "audio/AudioHost.h"
#include "audio/MusicRunState.h"
#include "audio/Sounds.h"
#include "core/DelayedAction.h"
#include "engine/audio/AudioSystem.h"

namespace game
{
namespace
{

engine::AudioSystem& Audio()
{
    return AudioHost::Get();
}

void StartAfter(engine::EventInstance instance, float delay)
{
    DelayedAction([instance] { AudioHost::Get().Start(instance); }, delay)
        .Start(/*ignoreTimeScale=*/true);
}

} // namespace

void MusicManager::StartIntroMusic()
{
    engine::AudioSystem& audio = Audio();
    if (!_introTrack)
    {
        _introTrack = audio.CreateInstance(Sounds::MUSIC_MAP);
    }
    audio.SetParameter(*_introTrack, PROPERTY_MAP_END, 0.0f);
    if (audio.GetPlaybackState(*_introTrack) != engine::PlaybackState::Playing)
    {
        audio.Start(*_introTrack);
    }
}

void MusicManager::StopIntroMusic(bool immediately)
{
    if (!_introTrack)
    {
        return;
    }
    if (immediately)
    {
        Audio().Stop(*_introTrack, engine::StopMode::Immediate);
    }
    else
    {
        Audio().SetParameter(*_introTrack, PROPERTY_MAP_END, 1.0f);
    }
}

void MusicManager::StartShopMusic(float delay)
{
    _shopTrack = Audio().CreateInstance(Sounds::MUSIC_SHOP);
    Audio().SetParameter(*_shopTrack, PROPERTY_IS_SHOP_EXITED, 0.0f);
    StartAfter(*_shopTrack, delay);
}

void MusicManager::StopShopMusic(bool immediately)
{
    if (!_shopTrack)
    {
        return;
    }
    engine::AudioSystem& audio = Audio();
    if (immediately)
    {
        audio.Stop(*_shopTrack, engine::StopMode::AllowFadeOut);
    }
    else
    {
        audio.SetParameter(*_shopTrack, PROPERTY_IS_SHOP_EXITED, 1.0f);
    }
    audio.Release(*_shopTrack);
}

void MusicManager::StartDungeonMusic(float delay)
{
    engine::AudioSystem& audio = Audio();
    if (_primaryDungeonTrack)
    {
        // The replaced track plays on to its own end and is freed then; it hears nothing more.
        audio.Release(*_primaryDungeonTrack);
    }
    _primaryDungeonTrack = audio.CreateInstance(DungeonMusicController.CurrentTrack());
    for (const char* parameter :
         {PROPERTY_DUNGEON_IS_WON, PROPERTY_DUNGEON_IS_LOST, PROPERTY_DUNGEON_IN_BATTLE,
          PROPERTY_BOSS_APPEARS, PROPERTY_IS_BOSS_DEAD, PROPERTY_BOSS_BATTLE, PROPERTY_IS_VODUVAVO})
    {
        audio.SetParameter(*_primaryDungeonTrack, parameter, 0.0f);
    }
    StartAfter(*_primaryDungeonTrack, delay);
}

void MusicManager::SetStateDungeonVictory()
{
    SetDungeonParameter(PROPERTY_DUNGEON_IS_WON, 1.0f);
}

void MusicManager::SetStateBossDead()
{
    SetDungeonParameter(PROPERTY_IS_BOSS_DEAD, 1.0f);
    SetDungeonParameter(PROPERTY_BOSS_APPEARS, 0.0f);
    SetDungeonParameter(PROPERTY_BOSS_BATTLE, 0.0f);
    SetDungeonParameter(PROPERTY_IS_VODUVAVO, 0.0f);
}

void MusicManager::SetStateDungeonLoss(Monster* killedBy)
{
    if (MusicRunState::IdOf(killedBy) == VODUVAVO_ID)
    {
        SetDungeonParameter(PROPERTY_DUNGEON_IN_BATTLE, 1.0f);
        SetDungeonParameter(PROPERTY_IS_VODUVAVO, 1.0f);
        SetDungeonParameter(PROPERTY_BOSS_BATTLE, 1.0f);
        SetDungeonParameter(PROPERTY_BOSS_APPEARS, 1.0f);
    }
    SetDungeonParameter(PROPERTY_DUNGEON_IS_LOST, 1.0f);
}

void MusicManager::StopDungeonMusic()
{
    if (_primaryDungeonTrack)
    {
        Audio().Stop(*_primaryDungeonTrack, engine::StopMode::AllowFadeOut);
    }
}

void MusicManager::StartBossOverlay()
{
    SetDungeonParameter(PROPERTY_BOSS_APPEARS, 1.0f);
}

void MusicManager::StopBossOverlay()
{
    SetDungeonParameter(PROPERTY_BOSS_APPEARS, 0.0f);
}

void MusicManager::StartBattleOverlay()
{
    SetDungeonParameter(PROPERTY_DUNGEON_IN_BATTLE, 1.0f);
    if (MusicRunState::IsBattleAgainstBoss())
    {
        SetDungeonParameter(PROPERTY_BOSS_BATTLE, 1.0f);
    }
}

void MusicManager::StopBattleOverlay()
{
    SetDungeonParameter(PROPERTY_DUNGEON_IN_BATTLE, 0.0f);
    SetDungeonParameter(PROPERTY_BOSS_BATTLE, 0.0f);
    SetDungeonParameter(PROPERTY_IS_VODUVAVO, 0.0f);
}

void MusicManager::StopCurrentMusic()
{
    StopDungeonMusic();
}

void MusicManager::StartWinMusic()
{
    _winMusic = Audio().CreateInstance(Sounds::MUSIC_ETHEREAL);
    Audio().Start(_winMusic);
}

void MusicManager::StopWinMusic()
{
    Audio().Stop(_winMusic, engine::StopMode::AllowFadeOut);
    Audio().Release(_winMusic);
}

void MusicManager::StartLossMusic()
{
    _lossMusic = Audio().CreateInstance(Sounds::MUSIC_LOSS);
    Audio().Start(_lossMusic);
}

void MusicManager::StopLossMusic()
{
    Audio().Stop(_lossMusic, engine::StopMode::AllowFadeOut);
    Audio().Release(_lossMusic);
}

void MusicManager::SetDungeonParameter(const char* name, float value) const
{
    if (_primaryDungeonTrack)
    {
        Audio().SetParameter(*_primaryDungeonTrack, name, value);
    }
}

} // namespace game
