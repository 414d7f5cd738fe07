#pragma once

#include "engine/audio/AudioTypes.h"

#include <span>
#include <string>

namespace engine
{
template <class... Args> class Event;
}

namespace game
{

// Every sound of the game by its event path. Paths are never built at run time: code plays a
// field of this table through the operations below, which reach the audio system the game
// runs on (AudioHost). The fields are set once, before first use; afterwards only the language
// loader changes them (the narrator's lines, once at start). Instances of Sounds hold no state:
// the locator hands out a new one on every request, so that effects can call Play and Loop.
class Sounds
{
public:
    // One path field: its name, the path it was declared with, and the field itself.
    struct Field
    {
        const char* name;
        const char* declaredPath;
        std::string* path;
    };

    // A fire-and-forget one-shot at the origin; nothing for an empty path.
    static void PlaySound(const std::string& path);
    void Play(const std::string& path) const { PlaySound(path); }
    // An instance of the event, not yet started, registered with the looping-sound manager
    // under its path; the caller sets parameters or volume and starts it. The zero handle for
    // an empty path.
    static engine::EventInstance LoopSound(const std::string& path);
    engine::EventInstance Loop(const std::string& path) const { return LoopSound(path); }
    // Plays a narrator line at the narrator's trigger rate and releases it; the narrator's view
    // hears VelkinVoStarted to follow the line with its face.
    static engine::EventInstance PlayVelkinVo(const std::string& path);
    static engine::Event<engine::EventInstance>& VelkinVoStarted();

    // The path fields in declaration order.
    static std::span<const Field> Fields();

    // The narrator's voice lines: each English line and its Simplified Chinese twin.
    struct Velkin
    {
        static std::span<const Field> Fields();

        // "event:/vo/en/velkin/menu/"
        static std::string VO_HERO_SELECT;
        static std::string VO_SELECT_VAZIV;
        static std::string VO_SELECT_REVADERIV;
        static std::string VO_SELECT_VADI;
        static std::string VO_SELECT_VAVIVOVI;
        static std::string VO_SELECT_DEVEVAD;
        static std::string VO_SELECT_YORWEN;
        static std::string VO_CHOOSE_HERO;
        static std::string VO_CREDITS;
        static std::string VO_DAILY_CHALLENGE;
        static std::string VO_DECK_OPEN;
        static std::string VO_ENCYCLOPEDIA_OPEN;
        static std::string VO_HELP;
        static std::string VO_LEVEL_UP;
        static std::string VO_RESUME_GAME;
        static std::string VO_RUN_HISTORY;
        static std::string VO_RUN_HISTORY_EMPTY;
        static std::string VO_SETTINGS_VELKIN_CHATTY;
        static std::string VO_SETTINGS_VELKIN_QUIET;
        static std::string VO_UNLOCK_HERO;
        // "event:/vo/en/velkin/shop/"
        static std::string VO_SHOP_ENTER;
        static std::string VO_SHOP_EXIT;
        static std::string VO_BUY_WEAPONS_ARMOR;
        static std::string VO_BUY_OTHER;
        static std::string VO_MAP_WANDER;
        static std::string VO_MINT_CANDIES_OPEN;
        static std::string VO_CHOOSE_TRAIT;
        // "event:/vo/en/velkin/combat/"
        static std::string VO_FLEE;
        static std::string VO_GAME_ENDING_NUKA_TEA;
        static std::string VO_DEFEAT_ENEMY;
        static std::string VO_DEFEAT_BOSS;
        static std::string VO_OBTAIN_CARD;
        static std::string VO_DUNGEON_CLEAR;
        static std::string VO_INITIATE_FIGHT;
        static std::string VO_HEAL;
        static std::string VO_LOSS;
        static std::string VO_BOSS_GHOST_KING;
        static std::string VO_BOSS_SKELETON_KING;
        static std::string VO_BOSS_BRAMBLE;
        static std::string VO_BOSS_SWAMPALINA;
        static std::string VO_BOSS_ELMER;
        static std::string VO_BOSS_BARTHOLOMEW;
        static std::string VO_BOSS_CARDOSO;
        static std::string VO_BOSS_EXILE;
        static std::string VO_BOSS_ITCHITA;
        static std::string VO_BOSS_VODUVAVO;
        static std::string VO_BOSS_WAGGU;
        static std::string VO_DISCARD_TILE;
        static std::string VO_DUNGEON_START;
        static std::string VO_GAME_ENDING_01;
        static std::string VO_GAME_ENDING_02;
        static std::string VO_GAME_ENDING_03;
        static std::string VO_GAME_ENDING_04_VODUVAVO;
        static std::string VO_GAME_ENDING_05;
        static std::string VO_GAME_ENDING_06;
        static std::string VO_GAME_ENDING_07;
        static std::string VO_INCREASE_BASE_STAT;
        static std::string VO_VELKINS_NOTES_OPEN;
        static std::string VO_OBTAIN_INSTANT;
        static std::string VO_QUIT_TO_MAIN_MENU;
        // "event:/vo/en/velkin/generic/"
        static std::string VO_GEN_ERROR;
        // "event:/vo/zh_cn/velkin/menu/"
        static std::string ZH_CN_VO_HERO_SELECT;
        static std::string ZH_CN_VO_SELECT_VAZIV;
        static std::string ZH_CN_VO_SELECT_REVADERIV;
        static std::string ZH_CN_VO_SELECT_VADI;
        static std::string ZH_CN_VO_SELECT_VAVIVOVI;
        static std::string ZH_CN_VO_SELECT_DEVEVAD;
        static std::string ZH_CN_VO_SELECT_YORWEN;
        static std::string ZH_CN_VO_CHOOSE_HERO;
        static std::string ZH_CN_VO_CREDITS;
        static std::string ZH_CN_VO_DAILY_CHALLENGE;
        static std::string ZH_CN_VO_DECK_OPEN;
        static std::string ZH_CN_VO_ENCYCLOPEDIA_OPEN;
        static std::string ZH_CN_VO_HELP;
        static std::string ZH_CN_VO_LEVEL_UP;
        static std::string ZH_CN_VO_RESUME_GAME;
        static std::string ZH_CN_VO_RUN_HISTORY;
        static std::string ZH_CN_VO_RUN_HISTORY_EMPTY;
        static std::string ZH_CN_VO_SETTINGS_VELKIN_CHATTY;
        static std::string ZH_CN_VO_SETTINGS_VELKIN_QUIET;
        static std::string ZH_CN_VO_UNLOCK_HERO;
        // "event:/vo/zh_cn/velkin/shop/"
        static std::string ZH_CN_VO_SHOP_ENTER;
        static std::string ZH_CN_VO_SHOP_EXIT;
        static std::string ZH_CN_VO_BUY_WEAPONS_ARMOR;
        static std::string ZH_CN_VO_BUY_OTHER;
        static std::string ZH_CN_VO_MAP_WANDER;
        static std::string ZH_CN_VO_MINT_CANDIES_OPEN;
        static std::string ZH_CN_VO_CHOOSE_TRAIT;
        // "event:/vo/zh_cn/velkin/combat/"
        static std::string ZH_CN_VO_FLEE;
        static std::string ZH_CN_VO_GAME_ENDING_NUKA_TEA;
        static std::string ZH_CN_VO_DEFEAT_ENEMY;
        static std::string ZH_CN_VO_DEFEAT_BOSS;
        static std::string ZH_CN_VO_OBTAIN_CARD;
        static std::string ZH_CN_VO_DUNGEON_CLEAR;
        static std::string ZH_CN_VO_INITIATE_FIGHT;
        static std::string ZH_CN_VO_HEAL;
        static std::string ZH_CN_VO_LOSS;
        static std::string ZH_CN_VO_BOSS_GHOST_KING;
        static std::string ZH_CN_VO_BOSS_SKELETON_KING;
        static std::string ZH_CN_VO_BOSS_BRAMBLE;
        static std::string ZH_CN_VO_BOSS_SWAMPALINA;
        static std::string ZH_CN_VO_BOSS_ELMER;
        static std::string ZH_CN_VO_BOSS_BARTHOLOMEW;
        static std::string ZH_CN_VO_BOSS_CARDOSO;
        static std::string ZH_CN_VO_BOSS_EXILE;
        static std::string ZH_CN_VO_BOSS_ITCHITA;
        static std::string ZH_CN_VO_BOSS_VODUVAVO;
        static std::string ZH_CN_VO_BOSS_WAGGU;
        static std::string ZH_CN_VO_DISCARD_TILE;
        static std::string ZH_CN_VO_DUNGEON_START;
        static std::string ZH_CN_VO_GAME_ENDING_01;
        static std::string ZH_CN_VO_GAME_ENDING_02;
        static std::string ZH_CN_VO_GAME_ENDING_03;
        static std::string ZH_CN_VO_GAME_ENDING_04_VODUVAVO;
        static std::string ZH_CN_VO_GAME_ENDING_05;
        static std::string ZH_CN_VO_GAME_ENDING_06;
        static std::string ZH_CN_VO_GAME_ENDING_07;
        static std::string ZH_CN_VO_INCREASE_BASE_STAT;
        static std::string ZH_CN_VO_VELKINS_NOTES_OPEN;
        static std::string ZH_CN_VO_OBTAIN_INSTANT;
        static std::string ZH_CN_VO_QUIT_TO_MAIN_MENU;
        // "event:/vo/zh_cn/velkin/generic/"
        static std::string ZH_CN_VO_GEN_ERROR;
        // "event:/vo/en/velkin/combat/"
        static std::string VO_DAMAGE_BIG_TAKE;
        static std::string VO_DAMAGE_BIG_DEAL;
        static std::string VO_PARRY;
        static std::string VO_DEFEAT_VODUVAVO;
        static std::string VO_DUNGEON_CLEAR_FINAL;
        // "event:/vo/en/velkin/generic/"
        static std::string VO_GEN_SURPRISE;
        // "event:/vo/zh_cn/velkin/combat/"
        static std::string ZH_CN_VO_DAMAGE_BIG_TAKE;
        static std::string ZH_CN_VO_DAMAGE_BIG_DEAL;
        static std::string ZH_CN_VO_PARRY;
        static std::string ZH_CN_VO_DEFEAT_VODUVAVO;
        static std::string ZH_CN_VO_DUNGEON_CLEAR_FINAL;
        // "event:/vo/zh_cn/velkin/generic/"
        static std::string ZH_CN_VO_GEN_SURPRISE;
    };

    // Volume groups, the voice bus, music and snapshots.
    // "vca:/"
    static std::string SFX_VCA;
    static std::string MUSIC_VCA;
    static std::string VO_VCA;
    // "bus:/"
    static std::string VO_BUS;
    // "event:/MUSIC/"
    static std::string MUSIC_MAP;
    static std::string MUSIC_A_DUNGEON;
    static std::string MUSIC_B_DUNGEON;
    static std::string MUSIC_BOSS;
    static std::string MUSIC_LOSS;
    static std::string MUSIC_SHOP;
    static std::string MUSIC_OMINOUS;
    static std::string MUSIC_ETHEREAL;
    // "snapshot:/"
    static std::string DUNGEON_CLEAR_SNAPSHOT;
    static std::string DUCK_AMBIENCES_SNAPSHOT;
    static std::string COMBAT_VIEW_SNAPSHOT;
    static std::string SETTINGS_FASTER_ANIMATIONS_SNAPSHOT;
    // Ambiences.
    // "event:/SFX/ambience/intro/"
    static std::string DRAMATIC_INTRO_SOUND;
    static std::string INTRO_WIND_RATTLE;
    static std::string INTRO_DOOR_KNOCK;
    static std::string INTRO_EYE_APPEARS;
    static std::string INTRO_EYE_DISAPPEARS;
    static std::string INTRO_PEEPHOLE_CLOSES;
    static std::string INTRO_ZOOM_INTO_HOUSE;
    static std::string INTRO_LOGO_DISAPPEARS;
    static std::string INTRO_DOOR_OPENS;
    // "event:/SFX/ambience/dungeon/"
    static std::string AMB_FIRE;
    static std::string AMB_PERFECTSTORM_LOOP;
    static std::string AMB_PERFECTSTORM_STOP;
    static std::string AMB_GAMEOVER_WIND;
    // "event:/SFX/ambience/mainmenu/"
    static std::string AMB_MAINMENU_CANDLE;
    // "event:/SFX/ambience/general/"
    static std::string AMB_CABIN;
    // Units: the heroes, the companion pet and the monsters.
    // "event:/SFX/combat/hero/vaziv/"
    static std::string VAZIV_SFX_ATK_BASIC;
    static std::string VAZIV_VO_ATK;
    static std::string VAZIV_VO_HURT;
    static std::string VAZIV_VO_DEATH;
    // "event:/SFX/combat/hero/revaderiv/"
    static std::string REVADERIV_SFX_ATK_BASIC;
    static std::string REVADERIV_VO_ATK;
    static std::string REVADERIV_VO_HURT;
    static std::string REVADERIV_VO_DEATH;
    // "event:/SFX/combat/hero/mischief/"
    static std::string VAVIVOVI_SFX_ATK_BASIC;
    static std::string VAVIVOVI_VO_ATK;
    static std::string VAVIVOVI_VO_HURT;
    static std::string VAVIVOVI_VO_DEATH;
    // "event:/SFX/combat/hero/devevad/"
    static std::string DEVEVAD_SFX_ATK_BASIC;
    static std::string DEVEVAD_VO_ATK;
    static std::string DEVEVAD_VO_HURT;
    static std::string DEVEVAD_VO_DEATH;
    // "event:/SFX/combat/hero/vadi/"
    static std::string VADI_SFX_ATK_BASIC;
    static std::string VADI_VO_ATK;
    static std::string VADI_VO_HURT;
    static std::string VADI_VO_DEATH;
    // "event:/SFX/combat/hero/yorwen/"
    static std::string YORWEN_SFX_ATK_BASIC;
    static std::string YORWEN_VO_ATK;
    static std::string YORWEN_VO_HURT;
    static std::string YORWEN_VO_DEATH;
    // "event:/SFX/combat/hero/vido/"
    static std::string VIDO_SFX_ATK_BASIC;
    static std::string VIDO_VO_ATK;
    static std::string VIDO_VO_HURT;
    static std::string VIDO_VO_DEATH;
    // "event:/SFX/combat/enemy/gobloid/"
    static std::string GOBLOID_SFX_ATK_BASIC;
    static std::string GOBLOID_VO_ATK;
    static std::string GOBLOID_VO_HURT;
    static std::string GOBLOID_VO_DEATH;
    // "event:/SFX/combat/enemy/skeleton/"
    static std::string SKELETON_SFX_ATK_BASIC;
    static std::string SKELETON_VO_ATK;
    static std::string SKELETON_VO_HURT;
    static std::string SKELETON_VO_DEATH;
    // "event:/SFX/combat/enemy/nukadog/"
    static std::string NUKADOG_SFX_ATK_BASIC;
    static std::string NUKADOG_VO_ATK;
    static std::string NUKADOG_VO_HURT;
    static std::string NUKADOG_VO_DEATH;
    // "event:/SFX/combat/enemy/peasant/"
    static std::string PEASANT_SFX_ATK_BASIC;
    static std::string PEASANT_VO_ATK;
    static std::string PEASANT_VO_HURT;
    static std::string PEASANT_VO_DEATH;
    // "event:/SFX/combat/enemy/biker/"
    static std::string BIKER_SFX_ATK_BASIC;
    static std::string BIKER_VO_ATK;
    static std::string BIKER_VO_HURT;
    static std::string BIKER_VO_DEATH;
    // "event:/SFX/combat/enemy/townguard/"
    static std::string TOWNGUARD_SFX_ATK_BASIC;
    static std::string TOWNGUARD_VO_ATK;
    static std::string TOWNGUARD_VO_HURT;
    static std::string TOWNGUARD_VO_DEATH;
    // "event:/SFX/combat/enemy/royalguard/"
    static std::string ROYALGUARD_SFX_ATK_BASIC;
    static std::string ROYALGUARD_VO_ATK;
    static std::string ROYALGUARD_VO_HURT;
    static std::string ROYALGUARD_VO_DEATH;
    // "event:/SFX/combat/enemy/jackal/"
    static std::string JACKAL_SFX_ATK_BASIC;
    static std::string JACKAL_VO_ATK;
    static std::string JACKAL_VO_HURT;
    static std::string JACKAL_VO_DEATH;
    // "event:/SFX/combat/enemy/pirate/"
    static std::string PIRATE_SFX_ATK_BASIC;
    static std::string PIRATE_VO_ATK;
    static std::string PIRATE_VO_HURT;
    static std::string PIRATE_VO_DEATH;
    // "event:/SFX/combat/enemy/trashgolem/"
    static std::string TRASHGOLEM_SFX_ATK_BASIC;
    static std::string TRASHGOLEM_VO_ATK;
    static std::string TRASHGOLEM_VO_HURT;
    static std::string TRASHGOLEM_VO_DEATH;
    // "event:/SFX/combat/enemy/globber/"
    static std::string GLOBBER_SFX_ATK_BASIC;
    static std::string GLOBBER_VO_ATK;
    static std::string GLOBBER_VO_HURT;
    static std::string GLOBBER_VO_DEATH;
    // "event:/SFX/combat/enemy/viking/"
    static std::string VIKING_SFX_ATK_BASIC;
    static std::string VIKING_VO_ATK;
    static std::string VIKING_VO_HURT;
    static std::string VIKING_VO_DEATH;
    // "event:/SFX/combat/enemy/pirategirl/"
    static std::string PIRATEGIRL_SFX_ATK_BASIC;
    static std::string PIRATEGIRL_VO_ATK;
    static std::string PIRATEGIRL_VO_HURT;
    static std::string PIRATEGIRL_VO_DEATH;
    // "event:/SFX/combat/enemy/treant/"
    static std::string TREANT_SFX_ATK_BASIC;
    static std::string TREANT_VO_ATK;
    static std::string TREANT_VO_HURT;
    static std::string TREANT_VO_DEATH;
    // "event:/SFX/combat/enemy/knave/"
    static std::string KNAVE_SFX_ATK_BASIC;
    static std::string KNAVE_VO_ATK;
    static std::string KNAVE_VO_HURT;
    static std::string KNAVE_VO_DEATH;
    // "event:/SFX/combat/enemy/cococat/"
    static std::string COCOCAT_SFX_ATK_BASIC;
    static std::string COCOCAT_VO_ATK;
    static std::string COCOCAT_VO_HURT;
    static std::string COCOCAT_VO_DEATH;
    // "event:/SFX/combat/enemy/cardoso/"
    static std::string CARDOSO_SFX_ATK_BASIC;
    static std::string CARDOSO_VO_ATK;
    static std::string CARDOSO_VO_HURT;
    static std::string CARDOSO_VO_DEATH;
    static std::string CARDOSO_VO_APPEAR;
    // "event:/SFX/combat/enemy/calacas/"
    static std::string CALACAS_SFX_ATK_BASIC;
    static std::string CALACAS_VO_ATK;
    static std::string CALACAS_VO_HURT;
    static std::string CALACAS_VO_DEATH;
    static std::string CALACAS_VO_APPEAR;
    // "event:/SFX/combat/enemy/bartholomew/"
    static std::string BARTHOLOMEW_SFX_ATK_BASIC;
    static std::string BARTHOLOMEW_VO_ATK;
    static std::string BARTHOLOMEW_VO_HURT;
    static std::string BARTHOLOMEW_VO_DEATH;
    static std::string BARTHOLOMEW_VO_APPEAR;
    // "event:/SFX/combat/enemy/exile/"
    static std::string EXILE_SFX_ATK_BASIC;
    static std::string EXILE_VO_ATK;
    static std::string EXILE_VO_HURT;
    static std::string EXILE_VO_DEATH;
    static std::string EXILE_VO_APPEAR;
    // "event:/SFX/combat/enemy/zevevuz/"
    static std::string ZEVEVUZ_SFX_ATK_BASIC;
    static std::string ZEVEVUZ_VO_ATK;
    static std::string ZEVEVUZ_VO_HURT;
    static std::string ZEVEVUZ_VO_DEATH;
    // "event:/SFX/combat/enemy/itchita/"
    static std::string ITCHITA_SFX_ATK_BASIC;
    static std::string ITCHITA_VO_ATK;
    static std::string ITCHITA_VO_HURT;
    static std::string ITCHITA_VO_DEATH;
    static std::string ITCHITA_VO_APPEAR;
    // "event:/SFX/combat/enemy/swampalina/"
    static std::string SWAMPALINA_SFX_ATK_BASIC;
    static std::string SWAMPALINA_VO_ATK;
    static std::string SWAMPALINA_VO_HURT;
    static std::string SWAMPALINA_VO_DEATH;
    static std::string SWAMPALINA_VO_APPEAR;
    // "event:/SFX/combat/enemy/waggu/"
    static std::string WAGGU_SFX_ATK_BASIC;
    static std::string WAGGU_VO_ATK;
    static std::string WAGGU_VO_HURT;
    static std::string WAGGU_VO_DEATH;
    static std::string WAGGU_VO_APPEAR;
    // "event:/SFX/combat/enemy/ghostking/"
    static std::string GHOSTKING_SFX_ATK_BASIC;
    static std::string GHOSTKING_VO_ATK;
    static std::string GHOSTKING_VO_HURT;
    static std::string GHOSTKING_VO_DEATH;
    static std::string GHOSTKING_VO_APPEAR;
    // "event:/SFX/combat/enemy/trickster/"
    static std::string TRICKSTER_SFX_ATK_BASIC;
    static std::string TRICKSTER_VO_ATK;
    static std::string TRICKSTER_VO_HURT;
    static std::string TRICKSTER_VO_DEATH;
    // "event:/SFX/combat/enemy/warbear/"
    static std::string WARBEAR_SFX_ATK_BASIC;
    static std::string WARBEAR_VO_ATK;
    static std::string WARBEAR_VO_HURT;
    static std::string WARBEAR_VO_DEATH;
    static std::string WARBEAR_SFX_ATK_ARMORUP;
    // "event:/SFX/combat/enemy/harpy/"
    static std::string HARPY_SFX_ATK_BASIC;
    static std::string HARPY_VO_ATK;
    static std::string HARPY_VO_HURT;
    static std::string HARPY_VO_DEATH;
    static std::string HARPY_VO_REACH_BOTTOM_ROW;
    // "event:/SFX/combat/enemy/kooltist/"
    static std::string KOOLTIST_SFX_ATK_SHADOWBOLT;
    static std::string KOOLTIST_VO_ATK;
    static std::string KOOLTIST_VO_HURT;
    static std::string KOOLTIST_VO_DEATH;
    // "event:/SFX/combat/enemy/druid/"
    static std::string DRUID_SFX_ATK_BASIC;
    static std::string DRUID_VO_ATK;
    static std::string DRUID_VO_HURT;
    static std::string DRUID_VO_DEATH;
    static std::string DRUID_SFX_ATK_HEAL;
    static std::string DRUID_SFX_ATK_SHIELD;
    // "event:/SFX/combat/enemy/automaton/"
    static std::string AUTOMATON_SFX_ATK_BASIC;
    static std::string AUTOMATON_VO_ATK;
    static std::string AUTOMATON_VO_HURT;
    static std::string AUTOMATON_VO_DEATH;
    static std::string AUTOMATON_SFX_ATK_BOLT;
    static std::string AUTOMATON_SFX_ATK_SELFDESTRUCT;
    // "event:/SFX/combat/enemy/bramble/"
    static std::string BRAMBLE_SFX_ATK_BASIC;
    static std::string BRAMBLE_VO_ATK;
    static std::string BRAMBLE_VO_HURT;
    static std::string BRAMBLE_VO_DEATH;
    static std::string BRAMBLE_VO_APPEAR;
    // "event:/SFX/combat/enemy/elmer/"
    static std::string ELMER_SFX_ATK_BASIC;
    static std::string ELMER_VO_ATK;
    static std::string ELMER_VO_HURT;
    static std::string ELMER_VO_DEATH;
    static std::string ELMER_SFX_ATK_HEAL;
    static std::string ELMER_VO_APPEAR;
    // "event:/SFX/combat/enemy/voduvavo/"
    static std::string VODUVAVO_SFX_ATK_BASIC;
    static std::string VODUVAVO_VO_ATK;
    static std::string VODUVAVO_VO_HURT;
    static std::string VODUVAVO_VO_DEATH;
    static std::string VODUVAVO_SFX_ATK_DOOM;
    static std::string VODUVAVO_SFX_ATK_DOOM_FULL;
    static std::string VODUVAVO_VO_ENDINGSEQUENCE;
    static std::string VODUVAVO_VO_APPEAR;
    static std::string VODUVAVO_VO_FIGHTSTART;
    // Abilities, impacts and interface sounds.
    // "event:/SFX/combat/ability/shared/"
    static std::string COMBAT_BLUNT;
    static std::string COMBAT_BLUNT_LRG;
    static std::string COMBAT_SHARP_LRG;
    static std::string COMBAT_ATTACK_STAB;
    static std::string COMBAT_SPELL_FIRE;
    static std::string COMBAT_SPELL_ELECTRICITY;
    static std::string COMBAT_SPELL_ICE;
    static std::string COMBAT_SPELL_DARK;
    static std::string COMBAT_BUFF_DEFENSIVE;
    static std::string BUFF_RESTORE_DURABILITY;
    static std::string BUFF_RECHARGE;
    static std::string FRENZY;
    static std::string CREATE_ABILITY_MAGICALLY;
    static std::string PUSH_TILE_OFF_BOARD;
    static std::string COMBAT_BUFF_OFFENSIVE;
    static std::string COMBAT_MEDITATE;
    static std::string BUFF_COST_REDUCED;
    static std::string TRANSFORM;
    static std::string COMBAT_POTION;
    static std::string PIRATE_LOCKBOX;
    static std::string TREASURE_CHEST;
    static std::string TRANQUILIZER;
    static std::string DOOM_COUNTER;
    static std::string INCREASE_BASE_ATK;
    static std::string INCREASE_BASE_HEALTH;
    // "event:/SFX/combat/ability/vaziv/"
    static std::string SHARPEN;
    static std::string TAUNT;
    static std::string SALVAGE;
    static std::string SHOOT_ARROW;
    static std::string SHOOT_BOLT;
    static std::string CROWBAR;
    static std::string BOAST;
    static std::string BOAST_USE;
    static std::string BATTLESONG;
    static std::string HAMSTRING;
    static std::string WARDRUMS;
    static std::string LIONSROAR;
    // "event:/SFX/combat/ability/revaderiv/"
    static std::string TRANSFORM_SKELETON;
    static std::string COMBAT_SPELL_FIRE_AND_ICE;
    static std::string MAGIC_TOME;
    static std::string GUSTOFWIND;
    static std::string MYSTICDAGGER_BUFF;
    // "event:/SFX/combat/ability/vavivovi/"
    static std::string ALCHEMIST_BENCH;
    static std::string BRIBE;
    static std::string FALSE_ALARM_BELL;
    static std::string HEIST;
    static std::string KNOCKOUT;
    static std::string PICKPOCKET;
    static std::string PLAGUEBRINGER;
    static std::string COMBAT_POTION_POISON;
    static std::string SHURIKEN;
    static std::string SINISTER_CHARM;
    static std::string DODGE;
    static std::string BLADE_DANCER;
    static std::string FIRECRACKER;
    static std::string BOUNTY_INCREASES;
    static std::string BOUNTY_USE;
    // "event:/SFX/combat/ability/devevad/"
    static std::string BLOOD_MONEY;
    static std::string CARDOSOS_THIRST;
    static std::string ENFEEBLE;
    static std::string DARK_RITUAL;
    static std::string BARREL_AGED_DJINN;
    static std::string SKELETON_PARTY;
    static std::string SUMMON_MINION_SKELETON;
    static std::string SUMMON_MINION_TRASHGOLEM;
    static std::string TOMBSTONE_CREATE;
    static std::string TOMBSTONE_USE;
    static std::string LIFE_SIP;
    static std::string EQUIP_SKELETON;
    static std::string EQUIP_TRASHGOLEM;
    static std::string REAP;
    static std::string DEVOUR;
    static std::string CARDOSOS_SCYTHE;
    static std::string HAUNTING_BELL;
    static std::string FEAR;
    static std::string CALLOFTHEDEPTHS;
    // "event:/SFX/combat/ability/vadi/"
    static std::string TEMPTATION;
    static std::string SUMMON_MINION_ZEVEVUZ;
    static std::string EQUIP_ZEVEVUZ;
    static std::string SPIRITSTONE_GET;
    static std::string SPIRITSTONE_USE;
    static std::string DEMONIC_BOX;
    static std::string ILL_OMENS;
    static std::string DARKEST_CUIRASS;
    static std::string SHADOWBURN;
    static std::string COMBAT_SPELL_HOLY_ATK;
    static std::string COMBAT_SPELL_HOLY_BUFF;
    static std::string HOLY_GRENADE;
    static std::string REVIVE;
    static std::string EXORCISM;
    static std::string QUEENSGRAIL;
    static std::string BECOME_CHOSEN;
    static std::string BECOME_QUEEN;
    // "event:/SFX/combat/ability/yorwen/"
    static std::string SUMMON_MINION_TREANT;
    static std::string EQUIP_TREANT;
    static std::string DISENGAGE;
    static std::string HAWKEYE_VISOR;
    static std::string WEAKSPOT;
    static std::string BLOODHOUND;
    static std::string GET_BOW;
    static std::string MARK;
    static std::string OLBESSIE;
    static std::string SHOOT_GUN;
    static std::string FLAREGUN;
    static std::string TRAP_ARM;
    static std::string TRAP_TRIGGER;
    static std::string TRAP_IMPACT_EXPLOSIVE;
    static std::string TRAP_IMPACT_BEARTRAP;
    static std::string HEARTSHOT;
    static std::string RELOAD;
    static std::string TRAP_ARM_CAMPOUT;
    static std::string SOOTHE_PET;
    static std::string DISTRACT;
    static std::string VOLLEY;
    static std::string CAMPOUT;
    // "event:/SFX/combat/ability/vido/"
    static std::string VIDO_EQUIP;
    static std::string VIDO_UNEQUIP;
    static std::string VIDO_SWIPE;
    static std::string VIDO_ROAR;
    static std::string VIDO_RUSH;
    static std::string VIDO_REVIVE;
    static std::string VIDO_LEVELUP;
    static std::string VIDO_LEVELUP_CHOOSE_ABILITY;
    static std::string VIDO_TAGTEAM;
    // "event:/SFX/combat/impact/"
    static std::string IMPACT_PARRY;
    static std::string IMPACT_SHARP;
    static std::string IMPACT_BLUNT;
    static std::string IMPACT_METAL;
    static std::string IMPACT_SLIME;
    static std::string IMPACT_ELECTRIC;
    static std::string IMPACT_FIRE;
    static std::string IMPACT_DISARM;
    static std::string IMPACT_ETHEREAL;
    static std::string IMPACT_ARMOR;
    static std::string IMPACT_FIRE_DOT;
    static std::string IMPACT_POISON;
    static std::string IMPACT_POISON_DOT;
    static std::string IMPACT_WOOD;
    static std::string COMBAT_SELF_DAMAGE;
    static std::string IMPACT_LORDSHELM;
    static std::string IMPACT_GET_COIN;
    static std::string IMPACT_CORRUPTION;
    static std::string IMPACT_BLEED;
    static std::string IMPACT_BLEED_INCREASES;
    // "event:/SFX/ui/perk/"
    static std::string TINKER;
    static std::string JESTER_TRIGGERED;
    static std::string POET;
    static std::string BREWER;
    static std::string CHOSEN_OVERHEAL_TRIGGER;
    // "event:/SFX/ui/general/"
    static std::string DECK_OPEN;
    static std::string DECK_CLOSE;
    static std::string DECK_TILE_PUT_DOWN;
    static std::string DECK_TILE_TAP;
    static std::string DECK_TILE_TRASH;
    static std::string SETTINGS_OPEN;
    static std::string SETTINGS_CLOSE;
    static std::string SETTINGS_GRAB_SLIDER;
    static std::string SETTINGS_RELEASE_SLIDER;
    static std::string SHOW_TUTORIAL_ELEMENT;
    static std::string DISMISS_TUTORIAL_ELEMENT;
    static std::string SHOW_TUTORIAL_ELEMENT_MAIN;
    static std::string BUTTON_CLICK;
    static std::string ERROR;
    static std::string MAP_NODE_TAPPED;
    // "event:/SFX/ui/menu/"
    static std::string MAIN_MENU_ENTER;
    static std::string HERO_SELECT_ENTER;
    static std::string MAIN_MENU_ICONS_SLIDE_AWAY;
    static std::string HERO_SELECT_TAP;
    static std::string HERO_SELECT_PUT_DOWN;
    static std::string HERO_SELECT_CHOOSE;
    static std::string RESUME_QUEST;
    static std::string GAMEMODE_ENTER;
    static std::string MUTATIONMODE_ENTER;
    static std::string MUTATIONMODE_EXIT;
    static std::string MUTATIONMODE_MUTATION_NAVIGATE;
    static std::string MUTATIONMODE_HERO_NAVIGATE;
    static std::string MUTATIONMODE_GAME_START;
    static std::string DAILYCHALLENGE_ENTER;
    static std::string DAILYCHALLENGE_EXIT;
    static std::string DAILYCHALLENGE_NAVIGATE;
    static std::string HELP_SCREEN_ENTER;
    static std::string HELP_SCREEN_EXIT;
    static std::string GAME_RESTART;
    static std::string ENCYCLOPEDIA_FALL;
    static std::string ENCYCLOPEDIA_PAGE_FORWARD;
    static std::string ENCYCLOPEDIA_PAGE_BACK;
    // "event:/SFX/ui/map/"
    static std::string MAP_SLIDE;
    static std::string MAP_UNFOLD;
    static std::string MAP_SLIDE_TO_NODE;
    static std::string MAP_FOOTSTEP;
    static std::string MAP_MAGNIFYING_GLASS;
    static std::string MAP_TEXT_POPUP;
    // "event:/SFX/ui/dungeon/"
    static std::string COMBAT_THORNS_DEPLOYED;
    static std::string BOSS_APPEARS;
    static std::string GAIN_XP;
    static std::string COIN_SPEND;
    static std::string DUNGEON_START;
    static std::string ACQUIRED_GEM;
    static std::string COMBAT_HEAL;
    static std::string COMBAT_LIFESTEAL;
    static std::string COMBAT_EQUIP_ITEM;
    static std::string COMBAT_EQUIP_WEAPONBUFF;
    static std::string EQUIP_POTION;
    static std::string ITEM_GET;
    static std::string ITEM_GET_INSTANT;
    static std::string ITEM_GET_FULL_INVENTORY;
    static std::string ITEM_LOOK_BANNER;
    static std::string COMBAT_UNEQUIP_ITEM;
    static std::string ITEM_SELL;
    static std::string NOTES_CLOSE;
    static std::string NOTES_OPEN;
    static std::string TILE_LANDED;
    static std::string TILE_PUT_DOWN;
    static std::string TILE_TAP;
    static std::string TILE_TAP_ENEMY;
    static std::string TILE_SLIDE_DOWN;
    static std::string TILE_ADD_TO_DECK;
    static std::string DUNGEON_COMPLETE;
    static std::string DUNGEON_VICTORY;
    static std::string DEFEAT;
    static std::string EXP_METER_FILLS;
    static std::string LEVEL_UP;
    static std::string GAME_VICTORY;
    static std::string GAME_ENDING_VELKIN_RAISES_TV;
    static std::string GAME_ENDING_VELKIN_LOWERS_TV;
    static std::string GAME_ENDING_NUKA_TEA;
    static std::string VELKIN_LOWERS_BOARD;
    static std::string CURSE_APPEAR;
    static std::string CURSE_REMOVE;
    static std::string ENEMY_BUFF_ADJACENT;
    static std::string ENEMY_GIVE_ARMOR;
    static std::string ENEMY_GIVE_ARMOR_ICON_APPEARS;
    static std::string HERO_PORTRAIT_SLIDES_AWAY;
    static std::string BLESSING_SPAWN;
    static std::string BLESSING_DESPAWN;
    static std::string SCORE_SCREEN_ENTER;
    static std::string SCORE_SCREEN_EXIT;
    // "event:/SFX/ui/combat/"
    static std::string GAIN_STEALTH;
    static std::string LOSE_STEALTH;
    static std::string COMBAT_TEXT_AMBUSH;
    static std::string COMBAT_TEXT_PIERCING;
    static std::string COMBAT_TEXT_POISON;
    static std::string COMBAT_TEXT_DEFAULT;
    static std::string COMBAT_TEXT_BOSS;
    static std::string COMBAT_TEXT_DISARM;
    static std::string COMBAT_TEXT_HEAL;
    static std::string COMBAT_TEXT_SELFDAMAGE;
    static std::string COMBAT_TEXT_BLOCK;
    static std::string COMBAT_TEXT_SLEEP;
    static std::string COMBAT_TEXT_RECHARGE;
    static std::string COMBAT_TEXT_WOUNDED;
    static std::string COMBAT_TEXT_DOOM;
    static std::string COMBAT_VICTORY;
    static std::string BOSS_DEFEAT_IMPACT;
    static std::string BOSS_DEFEAT_ON_BOARD;
    static std::string FLEE;
    static std::string FLEE_BUTTON_CLICK;
    static std::string BOSS_BATTLE_BEGIN;
    static std::string ENEMY_DEFEAT;
    static std::string ENEMY_DEFEAT_ON_BOARD;
    static std::string COMBAT_ICONS_REAPPEAR;
    static std::string COMBAT_INITIATE_FIRST_ROUND;
    static std::string COMBAT_INITIATE_NEXT_ROUND;
    static std::string PARRY_WILL_OCCUR;
    static std::string PARRY_PARTIAL;
    static std::string ENRAGE;
    static std::string ENEMY_GAINS_BLOCK;
    static std::string ENEMY_STUN;
    static std::string HERO_DEATH;
    static std::string WHOOSH_ATK_ICON;
    // "event:/SFX/ui/shop/"
    static std::string SHOP_EXIT;
    static std::string INVENTORY_HIDE;
    static std::string SHOP_BOX_FALL;
    static std::string BUY_ITEM_IN_SHOP;
    static std::string SHOP_ITEM_PUT_DOWN;
    static std::string SHOP_ITEM_TAP;
    static std::string SHOP_ITEM_SCROLL;
    static std::string SHOP_REROLL;
    static std::string MINT_BOX_FALL;
    static std::string MINT_BOX_CLOSE;
    static std::string MINT_BOX_TAP;
    static std::string MINT_BOX_OPEN;
    static std::string ACQUIRE_PERK;
    static std::string PERK_TAP;
    static std::string PERK_TILE_COMING_UP_ENTER;
    static std::string PERK_SCREEN_ENTER;
    static std::string PERK_SCREEN_EXIT;
};

} // namespace game
