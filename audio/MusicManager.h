#pragma once

#include "audio/DungeonMusicController.h"
#include "core/Singleton.h"
#include "engine/audio/AudioTypes.h"

#include <optional>

namespace game
{

class Monster;

// Owns the music instances and offers one operation per musical situation. The game never
// cross-fades tracks itself: it sets 0/1 parameters on the running event, whose layers follow
// them. The intro track is created once and reused; a shop or dungeon track is replaced by the
// next start, and a replaced one no longer hears parameters. Every dungeon-track operation
// other than the start and StopCurrentMusic does nothing before the first dungeon.
class MusicManager : public Singleton<MusicManager>
{
public:
    class StopBossMusicOnDeath;

    static constexpr const char* PROPERTY_MAP_END = "mapEnd";
    static constexpr const char* PROPERTY_DUNGEON_IN_BATTLE = "inBattle";
    static constexpr const char* PROPERTY_DUNGEON_IS_WON = "isWon";
    static constexpr const char* PROPERTY_DUNGEON_IS_LOST = "isLost";
    static constexpr const char* PROPERTY_BOSS_APPEARS = "isBossPresent";
    static constexpr const char* PROPERTY_BOSS_BATTLE = "isBossEngaged";
    static constexpr const char* PROPERTY_IS_BOSS_DEAD = "isBossDead";
    static constexpr const char* PROPERTY_IS_VODUVAVO = "isBossVoduvavo";
    static constexpr const char* PROPERTY_IS_SHOP_EXITED = "isShopExited";
    // The final boss, whose victory over the hero keeps his fight's music to the end.
    static constexpr const char* VODUVAVO_ID = "Voduvavo";

    void StartIntroMusic();
    // At once, or by letting the track play its ending; the track is kept for the next start.
    void StopIntroMusic(bool immediately);
    // The delays are in real time: they run on while the game is paused.
    void StartShopMusic(float delay);
    // With fade-out, or by letting the track play its exit; released either way.
    void StopShopMusic(bool immediately);
    void StartDungeonMusic(float delay);
    void SetStateDungeonVictory();
    void SetStateBossDead();
    void SetStateDungeonLoss(Monster* killedBy);
    void StopDungeonMusic();
    void StartBossOverlay();
    void StopBossOverlay();
    void StartBattleOverlay();
    void StopBattleOverlay();
    void StopCurrentMusic();
    void StartWinMusic();
    void StopWinMusic();
    void StartLossMusic();
    void StopLossMusic();

    // The current tracks, for the views and tests that follow them.
    std::optional<engine::EventInstance> PrimaryDungeonTrack() const
    {
        return _primaryDungeonTrack;
    }
    std::optional<engine::EventInstance> IntroTrack() const { return _introTrack; }
    std::optional<engine::EventInstance> ShopTrack() const { return _shopTrack; }
    engine::EventInstance LossMusic() const { return _lossMusic; }
    engine::EventInstance WinMusic() const { return _winMusic; }

    game::DungeonMusicController DungeonMusicController;

private:
    // Sets a parameter of the dungeon track, if there is one.
    void SetDungeonParameter(const char* name, float value) const;

    std::optional<engine::EventInstance> _primaryDungeonTrack;
    std::optional<engine::EventInstance> _introTrack;
    std::optional<engine::EventInstance> _shopTrack;
    engine::EventInstance _lossMusic;
    engine::EventInstance _winMusic;
};

} // namespace game
