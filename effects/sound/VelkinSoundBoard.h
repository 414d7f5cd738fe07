#pragma once

#include "engine/Event.h"
#include "engine/Routine.h"
#include "model/Effect.h"

#include <string>

namespace game
{

class DungeonState;
class GameState;

// The narrator's comments on the play: each one an effect that hears one game event and plays
// one voice line. Most of them move his face with the line: a line whose instance is kept is
// announced through Sounds::VelkinVoStarted (the face follows its meter), a fire-and-forget one
// through UnheldLineStarted (the face follows the voice bus). How often the lines sound is
// the profile's chatty setting, carried on the voice events as their trigger rate.
class VelkinSoundBoard
{
public:
    static constexpr const char* GLOBAL_VO_TRIGGER_RATE_KEY = "vo_Debug_Always_Trigger_On";

    // 1.0 when the active profile wants the narrator chatty, else 0.3 (also without a profile).
    static float VoTriggerRate();
    static bool IsVelkinSilenced() { return _isVelkinSilenced; }

    // Makes every new run hold the run set and every dungeon start add the dungeon set.
    static void Install();
    // The dungeon set, appended to the dungeon-wide effects.
    static void AddSoundEvents(DungeonState& dungeon);
    // The run set, added to the run-wide effects.
    static void AddSoundEvents(GameState& meta);

    // The lines that can be silenced stay quiet for one second of game time; every call runs
    // its own second, and each clears the silence when it is over.
    static void SilenceVelkin1Second();
    // A fire-and-forget line with the face following the voice bus; nothing at all for an empty
    // path.
    static void PlayVo(const std::string& voPath);
    // A started line whose instance nobody holds.
    static engine::Event<>& UnheldLineStarted();

    // Dungeon set.
    class VelkinVoMonsterDefeated final : public Effect
    {
    public:
        VelkinVoMonsterDefeated();
    };
    class VelkinVoTileAcquired final : public Effect
    {
    public:
        VelkinVoTileAcquired();
    };
    class VelkinVoFlee final : public Effect
    {
    public:
        VelkinVoFlee();
    };
    class VelkinVoInitiateBattle final : public Effect
    {
    public:
        VelkinVoInitiateBattle();
    };
    class VelkinVoHealed final : public Effect
    {
    public:
        VelkinVoHealed();
    };
    class VelkinVoPlayerDefeated final : public Effect
    {
    public:
        VelkinVoPlayerDefeated();
    };
    class VelkinVoDungeonStarted final : public Effect
    {
    public:
        VelkinVoDungeonStarted();
    };

    // Run set.
    class VelkinVoQuestContinued final : public Effect
    {
    public:
        VelkinVoQuestContinued();
    };
    class VelkinVoEnteredShop final : public Effect
    {
    public:
        VelkinVoEnteredShop();
    };
    class VelkinVoBuyTileInShop final : public Effect
    {
    public:
        VelkinVoBuyTileInShop();
    };
    class VelkinVoVisitChooseHero final : public Effect
    {
    public:
        VelkinVoVisitChooseHero();
    };
    class VelkinVoChooseHero final : public Effect
    {
    public:
        VelkinVoChooseHero();
    };
    class VelkinVoErrorUiShown final : public Effect
    {
    public:
        VelkinVoErrorUiShown();
    };
    class VelkinVoChooseTreasure final : public Effect
    {
    public:
        VelkinVoChooseTreasure();
    };
    class VelkinVoChoosePerk final : public Effect
    {
    public:
        VelkinVoChoosePerk();
    };
    class VelkinVoDungeonVictorious final : public Effect
    {
    public:
        VelkinVoDungeonVictorious();
    };

private:
    static engine::Routine SilenceFor1Second();

    static inline bool _isVelkinSilenced = false;
};

} // namespace game
