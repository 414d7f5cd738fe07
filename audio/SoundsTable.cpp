// The path table: every field of Sounds and Sounds::Velkin with its path, and the list that
// walks them in declaration order.
#include "audio/Sounds.h"

#include <array>

namespace game
{

std::string Sounds::SFX_VCA = "vca:/SFX";
std::string Sounds::MUSIC_VCA = "vca:/Music";
std::string Sounds::VO_VCA = "vca:/VO";
std::string Sounds::VO_BUS = "bus:/vo";
std::string Sounds::MUSIC_MAP = "event:/MUSIC/MAP";
std::string Sounds::MUSIC_A_DUNGEON = "event:/MUSIC/A_DUNGEON";
std::string Sounds::MUSIC_B_DUNGEON = "event:/MUSIC/B_DUNGEON";
std::string Sounds::MUSIC_BOSS = "event:/MUSIC/E_BOSS";
std::string Sounds::MUSIC_LOSS = "event:/MUSIC/LOSS";
std::string Sounds::MUSIC_SHOP = "event:/MUSIC/SHOP";
std::string Sounds::MUSIC_OMINOUS = "event:/MUSIC/OMINOUS";
std::string Sounds::MUSIC_ETHEREAL = "event:/MUSIC/ETHEREAL";
std::string Sounds::DUNGEON_CLEAR_SNAPSHOT = "snapshot:/dungeon_clear_ducking";
std::string Sounds::DUCK_AMBIENCES_SNAPSHOT = "snapshot:/duck_ambiences";
std::string Sounds::COMBAT_VIEW_SNAPSHOT = "snapshot:/combat_view";
std::string Sounds::SETTINGS_FASTER_ANIMATIONS_SNAPSHOT = "snapshot:/settings_faster_animations";
std::string Sounds::DRAMATIC_INTRO_SOUND = "event:/SFX/ambience/intro/dramatic_intro_sound";
std::string Sounds::INTRO_WIND_RATTLE = "event:/SFX/ambience/intro/wind_rattle";
std::string Sounds::INTRO_DOOR_KNOCK = "event:/SFX/ambience/intro/door_knock";
std::string Sounds::INTRO_EYE_APPEARS = "event:/SFX/ambience/intro/peephole_open";
std::string Sounds::INTRO_EYE_DISAPPEARS = "event:/SFX/ambience/intro/peephole_close";
std::string Sounds::INTRO_PEEPHOLE_CLOSES = "event:/SFX/ambience/intro/peephole_close";
std::string Sounds::INTRO_ZOOM_INTO_HOUSE = "event:/SFX/ambience/intro/zoom_into_house";
std::string Sounds::INTRO_LOGO_DISAPPEARS = "event:/SFX/ambience/intro/logo_disappears";
std::string Sounds::INTRO_DOOR_OPENS = "event:/SFX/ambience/intro/door_open";
std::string Sounds::AMB_FIRE = "event:/SFX/ambience/dungeon/fire";
std::string Sounds::AMB_PERFECTSTORM_LOOP = "event:/SFX/ambience/dungeon/perfectstorm";
std::string Sounds::AMB_PERFECTSTORM_STOP = "event:/SFX/ambience/dungeon/perfectstorm_stop";
std::string Sounds::AMB_GAMEOVER_WIND = "event:/SFX/ambience/dungeon/game_over_wind";
std::string Sounds::AMB_MAINMENU_CANDLE = "event:/SFX/ambience/mainmenu/candleburn";
std::string Sounds::AMB_CABIN = "event:/SFX/ambience/general/cabin";
std::string Sounds::VAZIV_SFX_ATK_BASIC = "event:/SFX/combat/hero/vaziv/atk_basic";
std::string Sounds::VAZIV_VO_ATK = "event:/SFX/combat/hero/vaziv/vo_atk";
std::string Sounds::VAZIV_VO_HURT = "event:/SFX/combat/hero/vaziv/vo_hurt";
std::string Sounds::VAZIV_VO_DEATH = "event:/SFX/combat/hero/vaziv/vo_death";
std::string Sounds::REVADERIV_SFX_ATK_BASIC = "event:/SFX/combat/hero/revaderiv/atk_basic";
std::string Sounds::REVADERIV_VO_ATK = "event:/SFX/combat/hero/revaderiv/vo_atk";
std::string Sounds::REVADERIV_VO_HURT = "event:/SFX/combat/hero/revaderiv/vo_hurt";
std::string Sounds::REVADERIV_VO_DEATH = "event:/SFX/combat/hero/revaderiv/vo_death";
std::string Sounds::VAVIVOVI_SFX_ATK_BASIC = "event:/SFX/combat/hero/mischief/atk_basic";
std::string Sounds::VAVIVOVI_VO_ATK = "event:/SFX/combat/hero/mischief/vo_atk";
std::string Sounds::VAVIVOVI_VO_HURT = "event:/SFX/combat/hero/mischief/vo_hurt";
std::string Sounds::VAVIVOVI_VO_DEATH = "event:/SFX/combat/hero/mischief/vo_death";
std::string Sounds::DEVEVAD_SFX_ATK_BASIC = "event:/SFX/combat/hero/devevad/atk_basic";
std::string Sounds::DEVEVAD_VO_ATK = "event:/SFX/combat/hero/devevad/vo_atk";
std::string Sounds::DEVEVAD_VO_HURT = "event:/SFX/combat/hero/devevad/vo_hurt";
std::string Sounds::DEVEVAD_VO_DEATH = "event:/SFX/combat/hero/devevad/vo_death";
std::string Sounds::VADI_SFX_ATK_BASIC = "event:/SFX/combat/hero/vadi/atk_basic";
std::string Sounds::VADI_VO_ATK = "event:/SFX/combat/hero/vadi/vo_atk";
std::string Sounds::VADI_VO_HURT = "event:/SFX/combat/hero/vadi/vo_hurt";
std::string Sounds::VADI_VO_DEATH = "event:/SFX/combat/hero/vadi/vo_death";
std::string Sounds::YORWEN_SFX_ATK_BASIC = "event:/SFX/combat/hero/yorwen/atk_basic";
std::string Sounds::YORWEN_VO_ATK = "event:/SFX/combat/hero/yorwen/vo_atk";
std::string Sounds::YORWEN_VO_HURT = "event:/SFX/combat/hero/yorwen/vo_hurt";
std::string Sounds::YORWEN_VO_DEATH = "event:/SFX/combat/hero/yorwen/vo_death";
std::string Sounds::VIDO_SFX_ATK_BASIC = "event:/SFX/combat/hero/vido/atk_basic";
std::string Sounds::VIDO_VO_ATK = "event:/SFX/combat/hero/vido/vo_atk";
std::string Sounds::VIDO_VO_HURT = "event:/SFX/combat/hero/vido/vo_hurt";
std::string Sounds::VIDO_VO_DEATH = "event:/SFX/combat/hero/vido/vo_death";
std::string Sounds::GOBLOID_SFX_ATK_BASIC = "event:/SFX/combat/enemy/gobloid/atk_basic";
std::string Sounds::GOBLOID_VO_ATK = "event:/SFX/combat/enemy/gobloid/vo_atk";
std::string Sounds::GOBLOID_VO_HURT = "event:/SFX/combat/enemy/gobloid/vo_hurt";
std::string Sounds::GOBLOID_VO_DEATH = "event:/SFX/combat/enemy/gobloid/vo_death";
std::string Sounds::SKELETON_SFX_ATK_BASIC = "event:/SFX/combat/enemy/skeleton/atk_basic";
std::string Sounds::SKELETON_VO_ATK = "event:/SFX/combat/enemy/skeleton/vo_atk";
std::string Sounds::SKELETON_VO_HURT = "event:/SFX/combat/enemy/skeleton/vo_hurt";
std::string Sounds::SKELETON_VO_DEATH = "event:/SFX/combat/enemy/skeleton/vo_death";
std::string Sounds::NUKADOG_SFX_ATK_BASIC = "event:/SFX/combat/enemy/nukadog/atk_basic";
std::string Sounds::NUKADOG_VO_ATK = "event:/SFX/combat/enemy/nukadog/vo_atk";
std::string Sounds::NUKADOG_VO_HURT = "event:/SFX/combat/enemy/nukadog/vo_hurt";
std::string Sounds::NUKADOG_VO_DEATH = "event:/SFX/combat/enemy/nukadog/vo_death";
std::string Sounds::PEASANT_SFX_ATK_BASIC = "event:/SFX/combat/enemy/peasant/atk_basic";
std::string Sounds::PEASANT_VO_ATK = "event:/SFX/combat/enemy/peasant/vo_atk";
std::string Sounds::PEASANT_VO_HURT = "event:/SFX/combat/enemy/peasant/vo_hurt";
std::string Sounds::PEASANT_VO_DEATH = "event:/SFX/combat/enemy/peasant/vo_death";
std::string Sounds::BIKER_SFX_ATK_BASIC = "event:/SFX/combat/enemy/biker/atk_basic";
std::string Sounds::BIKER_VO_ATK = "event:/SFX/combat/enemy/biker/vo_atk";
std::string Sounds::BIKER_VO_HURT = "event:/SFX/combat/enemy/biker/vo_hurt";
std::string Sounds::BIKER_VO_DEATH = "event:/SFX/combat/enemy/biker/vo_death";
std::string Sounds::TOWNGUARD_SFX_ATK_BASIC = "event:/SFX/combat/enemy/townguard/atk_basic";
std::string Sounds::TOWNGUARD_VO_ATK = "event:/SFX/combat/enemy/townguard/vo_atk";
std::string Sounds::TOWNGUARD_VO_HURT = "event:/SFX/combat/enemy/townguard/vo_hurt";
std::string Sounds::TOWNGUARD_VO_DEATH = "event:/SFX/combat/enemy/townguard/vo_death";
std::string Sounds::ROYALGUARD_SFX_ATK_BASIC = "event:/SFX/combat/enemy/royalguard/atk_basic";
std::string Sounds::ROYALGUARD_VO_ATK = "event:/SFX/combat/enemy/royalguard/vo_atk";
std::string Sounds::ROYALGUARD_VO_HURT = "event:/SFX/combat/enemy/royalguard/vo_hurt";
std::string Sounds::ROYALGUARD_VO_DEATH = "event:/SFX/combat/enemy/royalguard/vo_death";
std::string Sounds::JACKAL_SFX_ATK_BASIC = "event:/SFX/combat/enemy/jackal/atk_basic";
std::string Sounds::JACKAL_VO_ATK = "event:/SFX/combat/enemy/jackal/vo_atk";
std::string Sounds::JACKAL_VO_HURT = "event:/SFX/combat/enemy/jackal/vo_hurt";
std::string Sounds::JACKAL_VO_DEATH = "event:/SFX/combat/enemy/jackal/vo_death";
std::string Sounds::PIRATE_SFX_ATK_BASIC = "event:/SFX/combat/enemy/pirate/atk_basic";
std::string Sounds::PIRATE_VO_ATK = "event:/SFX/combat/enemy/pirate/vo_atk";
std::string Sounds::PIRATE_VO_HURT = "event:/SFX/combat/enemy/pirate/vo_hurt";
std::string Sounds::PIRATE_VO_DEATH = "event:/SFX/combat/enemy/pirate/vo_death";
std::string Sounds::TRASHGOLEM_SFX_ATK_BASIC = "event:/SFX/combat/enemy/trashgolem/atk_basic";
std::string Sounds::TRASHGOLEM_VO_ATK = "event:/SFX/combat/enemy/trashgolem/vo_atk";
std::string Sounds::TRASHGOLEM_VO_HURT = "event:/SFX/combat/enemy/trashgolem/vo_hurt";
std::string Sounds::TRASHGOLEM_VO_DEATH = "event:/SFX/combat/enemy/trashgolem/vo_death";
std::string Sounds::GLOBBER_SFX_ATK_BASIC = "event:/SFX/combat/enemy/globber/atk_basic";
std::string Sounds::GLOBBER_VO_ATK = "event:/SFX/combat/enemy/globber/vo_atk";
std::string Sounds::GLOBBER_VO_HURT = "event:/SFX/combat/enemy/globber/vo_hurt";
std::string Sounds::GLOBBER_VO_DEATH = "event:/SFX/combat/enemy/globber/vo_death";
std::string Sounds::VIKING_SFX_ATK_BASIC = "event:/SFX/combat/enemy/viking/atk_basic";
std::string Sounds::VIKING_VO_ATK = "event:/SFX/combat/enemy/viking/vo_atk";
std::string Sounds::VIKING_VO_HURT = "event:/SFX/combat/enemy/viking/vo_hurt";
std::string Sounds::VIKING_VO_DEATH = "event:/SFX/combat/enemy/viking/vo_death";
std::string Sounds::PIRATEGIRL_SFX_ATK_BASIC = "event:/SFX/combat/enemy/pirategirl/atk_basic";
std::string Sounds::PIRATEGIRL_VO_ATK = "event:/SFX/combat/enemy/pirategirl/vo_atk";
std::string Sounds::PIRATEGIRL_VO_HURT = "event:/SFX/combat/enemy/pirategirl/vo_hurt";
std::string Sounds::PIRATEGIRL_VO_DEATH = "event:/SFX/combat/enemy/pirategirl/vo_death";
std::string Sounds::TREANT_SFX_ATK_BASIC = "event:/SFX/combat/enemy/treant/atk_basic";
std::string Sounds::TREANT_VO_ATK = "event:/SFX/combat/enemy/treant/vo_atk";
std::string Sounds::TREANT_VO_HURT = "event:/SFX/combat/enemy/treant/vo_hurt";
std::string Sounds::TREANT_VO_DEATH = "event:/SFX/combat/enemy/treant/vo_death";
std::string Sounds::KNAVE_SFX_ATK_BASIC = "event:/SFX/combat/enemy/knave/atk_basic";
std::string Sounds::KNAVE_VO_ATK = "event:/SFX/combat/enemy/knave/vo_atk";
std::string Sounds::KNAVE_VO_HURT = "event:/SFX/combat/enemy/knave/vo_hurt";
std::string Sounds::KNAVE_VO_DEATH = "event:/SFX/combat/enemy/knave/vo_death";
std::string Sounds::COCOCAT_SFX_ATK_BASIC = "event:/SFX/combat/enemy/cococat/atk_basic";
std::string Sounds::COCOCAT_VO_ATK = "event:/SFX/combat/enemy/cococat/vo_atk";
std::string Sounds::COCOCAT_VO_HURT = "event:/SFX/combat/enemy/cococat/vo_hurt";
std::string Sounds::COCOCAT_VO_DEATH = "event:/SFX/combat/enemy/cococat/vo_death";
std::string Sounds::CARDOSO_SFX_ATK_BASIC = "event:/SFX/combat/enemy/cardoso/atk_basic";
std::string Sounds::CARDOSO_VO_ATK = "event:/SFX/combat/enemy/cardoso/vo_atk";
std::string Sounds::CARDOSO_VO_HURT = "event:/SFX/combat/enemy/cardoso/vo_hurt";
std::string Sounds::CARDOSO_VO_DEATH = "event:/SFX/combat/enemy/cardoso/vo_death";
std::string Sounds::CARDOSO_VO_APPEAR = "event:/SFX/combat/enemy/cardoso/vo_appear";
std::string Sounds::CALACAS_SFX_ATK_BASIC = "event:/SFX/combat/enemy/calacas/atk_basic";
std::string Sounds::CALACAS_VO_ATK = "event:/SFX/combat/enemy/calacas/vo_atk";
std::string Sounds::CALACAS_VO_HURT = "event:/SFX/combat/enemy/calacas/vo_hurt";
std::string Sounds::CALACAS_VO_DEATH = "event:/SFX/combat/enemy/calacas/vo_death";
std::string Sounds::CALACAS_VO_APPEAR = "event:/SFX/combat/enemy/calacas/vo_appear";
std::string Sounds::BARTHOLOMEW_SFX_ATK_BASIC = "event:/SFX/combat/enemy/bartholomew/atk_basic";
std::string Sounds::BARTHOLOMEW_VO_ATK = "event:/SFX/combat/enemy/bartholomew/vo_atk";
std::string Sounds::BARTHOLOMEW_VO_HURT = "event:/SFX/combat/enemy/bartholomew/vo_hurt";
std::string Sounds::BARTHOLOMEW_VO_DEATH = "event:/SFX/combat/enemy/bartholomew/vo_death";
std::string Sounds::BARTHOLOMEW_VO_APPEAR = "event:/SFX/combat/enemy/bartholomew/vo_appear";
std::string Sounds::EXILE_SFX_ATK_BASIC = "event:/SFX/combat/enemy/exile/atk_basic";
std::string Sounds::EXILE_VO_ATK = "event:/SFX/combat/enemy/exile/vo_atk";
std::string Sounds::EXILE_VO_HURT = "event:/SFX/combat/enemy/exile/vo_hurt";
std::string Sounds::EXILE_VO_DEATH = "event:/SFX/combat/enemy/exile/vo_death";
std::string Sounds::EXILE_VO_APPEAR = "event:/SFX/combat/enemy/exile/vo_appear";
std::string Sounds::ZEVEVUZ_SFX_ATK_BASIC = "event:/SFX/combat/enemy/zevevuz/atk_basic";
std::string Sounds::ZEVEVUZ_VO_ATK = "event:/SFX/combat/enemy/zevevuz/vo_atk";
std::string Sounds::ZEVEVUZ_VO_HURT = "event:/SFX/combat/enemy/zevevuz/vo_hurt";
std::string Sounds::ZEVEVUZ_VO_DEATH = "event:/SFX/combat/enemy/zevevuz/vo_death";
std::string Sounds::ITCHITA_SFX_ATK_BASIC = "event:/SFX/combat/enemy/itchita/atk_basic";
std::string Sounds::ITCHITA_VO_ATK = "event:/SFX/combat/enemy/itchita/vo_atk";
std::string Sounds::ITCHITA_VO_HURT = "event:/SFX/combat/enemy/itchita/vo_hurt";
std::string Sounds::ITCHITA_VO_DEATH = "event:/SFX/combat/enemy/itchita/vo_death";
std::string Sounds::ITCHITA_VO_APPEAR = "event:/SFX/combat/enemy/itchita/vo_appear";
std::string Sounds::SWAMPALINA_SFX_ATK_BASIC = "event:/SFX/combat/enemy/swampalina/atk_basic";
std::string Sounds::SWAMPALINA_VO_ATK = "event:/SFX/combat/enemy/swampalina/vo_atk";
std::string Sounds::SWAMPALINA_VO_HURT = "event:/SFX/combat/enemy/swampalina/vo_hurt";
std::string Sounds::SWAMPALINA_VO_DEATH = "event:/SFX/combat/enemy/swampalina/vo_death";
std::string Sounds::SWAMPALINA_VO_APPEAR = "event:/SFX/combat/enemy/swampalina/vo_appear";
std::string Sounds::WAGGU_SFX_ATK_BASIC = "event:/SFX/combat/enemy/waggu/atk_basic";
std::string Sounds::WAGGU_VO_ATK = "event:/SFX/combat/enemy/waggu/vo_atk";
std::string Sounds::WAGGU_VO_HURT = "event:/SFX/combat/enemy/waggu/vo_hurt";
std::string Sounds::WAGGU_VO_DEATH = "event:/SFX/combat/enemy/waggu/vo_death";
std::string Sounds::WAGGU_VO_APPEAR = "event:/SFX/combat/enemy/waggu/vo_appear";
std::string Sounds::GHOSTKING_SFX_ATK_BASIC = "event:/SFX/combat/enemy/ghostking/atk_basic";
std::string Sounds::GHOSTKING_VO_ATK = "event:/SFX/combat/enemy/ghostking/vo_atk";
std::string Sounds::GHOSTKING_VO_HURT = "event:/SFX/combat/enemy/ghostking/vo_hurt";
std::string Sounds::GHOSTKING_VO_DEATH = "event:/SFX/combat/enemy/ghostking/vo_death";
std::string Sounds::GHOSTKING_VO_APPEAR = "event:/SFX/combat/enemy/ghostking/vo_appear";
std::string Sounds::TRICKSTER_SFX_ATK_BASIC = "event:/SFX/combat/enemy/trickster/atk_dart";
std::string Sounds::TRICKSTER_VO_ATK = "event:/SFX/combat/enemy/trickster/vo_atk";
std::string Sounds::TRICKSTER_VO_HURT = "event:/SFX/combat/enemy/trickster/vo_hurt";
std::string Sounds::TRICKSTER_VO_DEATH = "event:/SFX/combat/enemy/trickster/vo_death";
std::string Sounds::WARBEAR_SFX_ATK_BASIC = "event:/SFX/combat/enemy/warbear/atk_basic";
std::string Sounds::WARBEAR_VO_ATK = "event:/SFX/combat/enemy/warbear/vo_atk";
std::string Sounds::WARBEAR_VO_HURT = "event:/SFX/combat/enemy/warbear/vo_hurt";
std::string Sounds::WARBEAR_VO_DEATH = "event:/SFX/combat/enemy/warbear/vo_death";
std::string Sounds::WARBEAR_SFX_ATK_ARMORUP = "event:/SFX/combat/enemy/warbear/atk_armorup";
std::string Sounds::HARPY_SFX_ATK_BASIC = "event:/SFX/combat/enemy/harpy/atk_basic";
std::string Sounds::HARPY_VO_ATK = "event:/SFX/combat/enemy/harpy/vo_atk";
std::string Sounds::HARPY_VO_HURT = "event:/SFX/combat/enemy/harpy/vo_hurt";
std::string Sounds::HARPY_VO_DEATH = "event:/SFX/combat/enemy/harpy/vo_death";
std::string Sounds::HARPY_VO_REACH_BOTTOM_ROW = "event:/SFX/combat/enemy/harpy/vo_reach_bottom_row";
std::string Sounds::KOOLTIST_SFX_ATK_SHADOWBOLT = "event:/SFX/combat/enemy/kooltist/atk_shadowbolt";
std::string Sounds::KOOLTIST_VO_ATK = "event:/SFX/combat/enemy/kooltist/vo_atk";
std::string Sounds::KOOLTIST_VO_HURT = "event:/SFX/combat/enemy/kooltist/vo_hurt";
std::string Sounds::KOOLTIST_VO_DEATH = "event:/SFX/combat/enemy/kooltist/vo_death";
std::string Sounds::DRUID_SFX_ATK_BASIC = "event:/SFX/combat/enemy/druid/atk_basic";
std::string Sounds::DRUID_VO_ATK = "event:/SFX/combat/enemy/druid/vo_atk";
std::string Sounds::DRUID_VO_HURT = "event:/SFX/combat/enemy/druid/vo_hurt";
std::string Sounds::DRUID_VO_DEATH = "event:/SFX/combat/enemy/druid/vo_death";
std::string Sounds::DRUID_SFX_ATK_HEAL = "event:/SFX/combat/enemy/druid/atk_heal";
std::string Sounds::DRUID_SFX_ATK_SHIELD = "event:/SFX/combat/enemy/druid/atk_shield";
std::string Sounds::AUTOMATON_SFX_ATK_BASIC = "event:/SFX/combat/enemy/automaton/atk_basic";
std::string Sounds::AUTOMATON_VO_ATK = "event:/SFX/combat/enemy/automaton/vo_atk";
std::string Sounds::AUTOMATON_VO_HURT = "event:/SFX/combat/enemy/automaton/vo_hurt";
std::string Sounds::AUTOMATON_VO_DEATH = "event:/SFX/combat/enemy/automaton/vo_death";
std::string Sounds::AUTOMATON_SFX_ATK_BOLT = "event:/SFX/combat/enemy/automaton/atk_bolt";
std::string Sounds::AUTOMATON_SFX_ATK_SELFDESTRUCT =
    "event:/SFX/combat/enemy/automaton/atk_selfdestruct";
std::string Sounds::BRAMBLE_SFX_ATK_BASIC = "event:/SFX/combat/enemy/bramble/atk_armorup";
std::string Sounds::BRAMBLE_VO_ATK = "event:/SFX/combat/enemy/bramble/vo_atk";
std::string Sounds::BRAMBLE_VO_HURT = "event:/SFX/combat/enemy/bramble/vo_hurt";
std::string Sounds::BRAMBLE_VO_DEATH = "event:/SFX/combat/enemy/bramble/vo_death";
std::string Sounds::BRAMBLE_VO_APPEAR = "event:/SFX/combat/enemy/bramble/vo_appear";
std::string Sounds::ELMER_SFX_ATK_BASIC = "event:/SFX/combat/enemy/elmer/atk_basic";
std::string Sounds::ELMER_VO_ATK = "event:/SFX/combat/enemy/elmer/vo_atk";
std::string Sounds::ELMER_VO_HURT = "event:/SFX/combat/enemy/elmer/vo_hurt";
std::string Sounds::ELMER_VO_DEATH = "event:/SFX/combat/enemy/elmer/vo_death";
std::string Sounds::ELMER_SFX_ATK_HEAL = "event:/SFX/combat/enemy/elmer/atk_heal";
std::string Sounds::ELMER_VO_APPEAR = "event:/SFX/combat/enemy/elmer/vo_appear";
std::string Sounds::VODUVAVO_SFX_ATK_BASIC = "event:/SFX/combat/enemy/voduvavo/atk_basic";
std::string Sounds::VODUVAVO_VO_ATK = "event:/SFX/combat/enemy/voduvavo/vo_atk";
std::string Sounds::VODUVAVO_VO_HURT = "event:/SFX/combat/enemy/voduvavo/vo_hurt";
std::string Sounds::VODUVAVO_VO_DEATH = "event:/SFX/combat/enemy/voduvavo/vo_death";
std::string Sounds::VODUVAVO_SFX_ATK_DOOM = "event:/SFX/combat/enemy/voduvavo/atk_doom";
std::string Sounds::VODUVAVO_SFX_ATK_DOOM_FULL = "event:/SFX/combat/enemy/voduvavo/atk_doom_full";
std::string Sounds::VODUVAVO_VO_ENDINGSEQUENCE = "event:/SFX/combat/enemy/voduvavo/endingsequence";
std::string Sounds::VODUVAVO_VO_APPEAR = "event:/SFX/combat/enemy/voduvavo/vo_appear";
std::string Sounds::VODUVAVO_VO_FIGHTSTART = "event:/SFX/combat/enemy/voduvavo/vo_fightstart";
std::string Sounds::COMBAT_BLUNT = "event:/SFX/combat/ability/shared/blunt_sml";
std::string Sounds::COMBAT_BLUNT_LRG = "event:/SFX/combat/ability/shared/blunt_lrg";
std::string Sounds::COMBAT_SHARP_LRG = "event:/SFX/combat/ability/shared/sharp_lrg";
std::string Sounds::COMBAT_ATTACK_STAB = "event:/SFX/combat/ability/shared/sharp_sml";
std::string Sounds::COMBAT_SPELL_FIRE = "event:/SFX/combat/ability/shared/fire";
std::string Sounds::COMBAT_SPELL_ELECTRICITY = "event:/SFX/combat/ability/shared/electric";
std::string Sounds::COMBAT_SPELL_ICE = "event:/SFX/combat/ability/shared/ice";
std::string Sounds::COMBAT_SPELL_DARK = "event:/SFX/combat/ability/shared/dark";
std::string Sounds::COMBAT_BUFF_DEFENSIVE = "event:/SFX/combat/ability/shared/buff_defensive";
std::string Sounds::BUFF_RESTORE_DURABILITY = "event:/SFX/combat/ability/shared/restore_durability";
std::string Sounds::BUFF_RECHARGE = "event:/SFX/combat/ability/shared/recharge";
std::string Sounds::FRENZY = "event:/SFX/combat/ability/shared/frenzy";
std::string Sounds::CREATE_ABILITY_MAGICALLY =
    "event:/SFX/combat/ability/shared/create_ability_magically_and_return_to_deck";
std::string Sounds::PUSH_TILE_OFF_BOARD = "event:/SFX/combat/ability/shared/push_tile_off_board";
std::string Sounds::COMBAT_BUFF_OFFENSIVE = "event:/SFX/combat/ability/shared/buff_offensive";
std::string Sounds::COMBAT_MEDITATE = "event:/SFX/combat/ability/shared/meditate";
std::string Sounds::BUFF_COST_REDUCED = "event:/SFX/combat/ability/shared/buff_cost_reduced";
std::string Sounds::TRANSFORM = "event:/SFX/combat/ability/shared/transform";
std::string Sounds::COMBAT_POTION = "event:/SFX/combat/ability/shared/potion_use";
std::string Sounds::PIRATE_LOCKBOX = "event:/SFX/combat/ability/shared/pirate_lockbox";
std::string Sounds::TREASURE_CHEST = "event:/SFX/combat/ability/shared/treasure_chest";
std::string Sounds::TRANQUILIZER = "event:/SFX/combat/ability/shared/tranquilizer";
std::string Sounds::DOOM_COUNTER = "event:/SFX/combat/ability/shared/doom_counter";
std::string Sounds::INCREASE_BASE_ATK = "event:/SFX/combat/ability/shared/increase_base_atk";
std::string Sounds::INCREASE_BASE_HEALTH = "event:/SFX/combat/ability/shared/increase_base_health";
std::string Sounds::SHARPEN = "event:/SFX/combat/ability/vaziv/sharpen";
std::string Sounds::TAUNT = "event:/SFX/combat/ability/vaziv/taunt";
std::string Sounds::SALVAGE = "event:/SFX/combat/ability/vaziv/salvage";
std::string Sounds::SHOOT_ARROW = "event:/SFX/combat/ability/vaziv/longbow";
std::string Sounds::SHOOT_BOLT = "event:/SFX/combat/ability/vaziv/crossbow";
std::string Sounds::CROWBAR = "event:/SFX/combat/ability/vaziv/crowbar";
std::string Sounds::BOAST = "event:/SFX/combat/ability/vaziv/boast_falls_to_bottom";
std::string Sounds::BOAST_USE = "event:/SFX/combat/ability/vaziv/boast_use";
std::string Sounds::BATTLESONG = "event:/SFX/combat/ability/vaziv/battlesong";
std::string Sounds::HAMSTRING = "event:/SFX/combat/ability/vaziv/hamstring";
std::string Sounds::WARDRUMS = "event:/SFX/combat/ability/vaziv/wardrums";
std::string Sounds::LIONSROAR = "event:/SFX/combat/ability/vaziv/lionsroar";
std::string Sounds::TRANSFORM_SKELETON = "event:/SFX/combat/ability/revaderiv/frostbitecharm";
std::string Sounds::COMBAT_SPELL_FIRE_AND_ICE =
    "event:/SFX/combat/ability/revaderiv/spellbenderbraces";
std::string Sounds::MAGIC_TOME = "event:/SFX/combat/ability/revaderiv/magictome";
std::string Sounds::GUSTOFWIND = "event:/SFX/combat/ability/revaderiv/gustofwind";
std::string Sounds::MYSTICDAGGER_BUFF = "event:/SFX/combat/ability/revaderiv/mysticdagger_buff";
std::string Sounds::ALCHEMIST_BENCH = "event:/SFX/combat/ability/vavivovi/alchemistbench";
std::string Sounds::BRIBE = "event:/SFX/combat/ability/vavivovi/bribe";
std::string Sounds::FALSE_ALARM_BELL = "event:/SFX/combat/ability/vavivovi/falsealarm";
std::string Sounds::HEIST = "event:/SFX/combat/ability/vavivovi/heist";
std::string Sounds::KNOCKOUT = "event:/SFX/combat/ability/vavivovi/knockout";
std::string Sounds::PICKPOCKET = "event:/SFX/combat/ability/vavivovi/pickpocket";
std::string Sounds::PLAGUEBRINGER = "event:/SFX/combat/ability/vavivovi/plaguebringer";
std::string Sounds::COMBAT_POTION_POISON = "event:/SFX/combat/ability/vavivovi/potion_poison_use";
std::string Sounds::SHURIKEN = "event:/SFX/combat/ability/vavivovi/shuriken";
std::string Sounds::SINISTER_CHARM = "event:/SFX/combat/ability/vavivovi/sinistercharm";
std::string Sounds::DODGE = "event:/SFX/combat/ability/vavivovi/dodge";
std::string Sounds::BLADE_DANCER = "event:/SFX/combat/ability/vavivovi/bladedancer";
std::string Sounds::FIRECRACKER = "event:/SFX/combat/ability/vavivovi/firecracker";
std::string Sounds::BOUNTY_INCREASES = "event:/SFX/combat/ability/vavivovi/bounty_increases";
std::string Sounds::BOUNTY_USE = "event:/SFX/combat/ability/vavivovi/bounty_use";
std::string Sounds::BLOOD_MONEY = "event:/SFX/combat/ability/devevad/blood_money";
std::string Sounds::CARDOSOS_THIRST = "event:/SFX/combat/ability/devevad/cardosos_thirst";
std::string Sounds::ENFEEBLE = "event:/SFX/combat/ability/devevad/enfeeble";
std::string Sounds::DARK_RITUAL = "event:/SFX/combat/ability/devevad/dark_ritual";
std::string Sounds::BARREL_AGED_DJINN = "event:/SFX/combat/ability/devevad/barrel_aged_djinn";
std::string Sounds::SKELETON_PARTY = "event:/SFX/combat/ability/devevad/skeleton_party";
std::string Sounds::SUMMON_MINION_SKELETON =
    "event:/SFX/combat/ability/devevad/summon_minion_skeleton";
std::string Sounds::SUMMON_MINION_TRASHGOLEM =
    "event:/SFX/combat/ability/devevad/summon_minion_trashgolem";
std::string Sounds::TOMBSTONE_CREATE = "event:/SFX/combat/ability/devevad/tombstone_create";
std::string Sounds::TOMBSTONE_USE = "event:/SFX/combat/ability/devevad/tombstone_use";
std::string Sounds::LIFE_SIP = "event:/SFX/combat/ability/devevad/life_sip";
std::string Sounds::EQUIP_SKELETON = "event:/SFX/combat/ability/devevad/equip_skeleton";
std::string Sounds::EQUIP_TRASHGOLEM = "event:/SFX/combat/ability/devevad/equip_trashgolem";
std::string Sounds::REAP = "event:/SFX/combat/ability/devevad/reap";
std::string Sounds::DEVOUR = "event:/SFX/combat/ability/devevad/devour";
std::string Sounds::CARDOSOS_SCYTHE = "event:/SFX/combat/ability/devevad/cardosos_scythe";
std::string Sounds::HAUNTING_BELL = "event:/SFX/combat/ability/devevad/haunting_bell";
std::string Sounds::FEAR = "event:/SFX/combat/ability/devevad/fear";
std::string Sounds::CALLOFTHEDEPTHS = "event:/SFX/combat/ability/devevad/callofthedepths";
std::string Sounds::TEMPTATION = "event:/SFX/combat/ability/vadi/temptation";
std::string Sounds::SUMMON_MINION_ZEVEVUZ = "event:/SFX/combat/ability/vadi/summon_minion_zevevuz";
std::string Sounds::EQUIP_ZEVEVUZ = "event:/SFX/combat/ability/vadi/equip_zevevuz";
std::string Sounds::SPIRITSTONE_GET = "event:/SFX/combat/ability/vadi/spiritstone_get";
std::string Sounds::SPIRITSTONE_USE = "event:/SFX/combat/ability/vadi/spiritstone_use";
std::string Sounds::DEMONIC_BOX = "event:/SFX/combat/ability/vadi/demonicbox";
std::string Sounds::ILL_OMENS = "event:/SFX/combat/ability/vadi/illomens";
std::string Sounds::DARKEST_CUIRASS = "event:/SFX/combat/ability/vadi/darkestcuirass";
std::string Sounds::SHADOWBURN = "event:/SFX/combat/ability/vadi/shadowburn";
std::string Sounds::COMBAT_SPELL_HOLY_ATK = "event:/SFX/combat/ability/vadi/holy_atk";
std::string Sounds::COMBAT_SPELL_HOLY_BUFF = "event:/SFX/combat/ability/vadi/holy_buff";
std::string Sounds::HOLY_GRENADE = "event:/SFX/combat/ability/vadi/holygrenade";
std::string Sounds::REVIVE = "event:/SFX/combat/ability/vadi/revive";
std::string Sounds::EXORCISM = "event:/SFX/combat/ability/vadi/exorcism";
std::string Sounds::QUEENSGRAIL = "event:/SFX/combat/ability/vadi/queensgrail";
std::string Sounds::BECOME_CHOSEN = "event:/SFX/combat/ability/vadi/become_chosen";
std::string Sounds::BECOME_QUEEN = "event:/SFX/combat/ability/vadi/become_queen";
std::string Sounds::SUMMON_MINION_TREANT = "event:/SFX/combat/ability/yorwen/summon_minion_treant";
std::string Sounds::EQUIP_TREANT = "event:/SFX/combat/ability/yorwen/equip_treant";
std::string Sounds::DISENGAGE = "event:/SFX/combat/ability/yorwen/disengage";
std::string Sounds::HAWKEYE_VISOR = "event:/SFX/combat/ability/yorwen/hawkeyevisor";
std::string Sounds::WEAKSPOT = "event:/SFX/combat/ability/yorwen/weakspot";
std::string Sounds::BLOODHOUND = "event:/SFX/combat/ability/yorwen/bloodhound";
std::string Sounds::GET_BOW = "event:/SFX/combat/ability/yorwen/getbow";
std::string Sounds::MARK = "event:/SFX/combat/ability/yorwen/mark";
std::string Sounds::OLBESSIE = "event:/SFX/combat/ability/yorwen/olbessie";
std::string Sounds::SHOOT_GUN = "event:/SFX/combat/ability/yorwen/shoot_gun";
std::string Sounds::FLAREGUN = "event:/SFX/combat/ability/yorwen/flaregun";
std::string Sounds::TRAP_ARM = "event:/SFX/combat/ability/yorwen/trap_arm";
std::string Sounds::TRAP_TRIGGER = "event:/SFX/combat/ability/yorwen/trap_trigger";
std::string Sounds::TRAP_IMPACT_EXPLOSIVE =
    "event:/SFX/combat/ability/yorwen/trap_impact_explosive";
std::string Sounds::TRAP_IMPACT_BEARTRAP = "event:/SFX/combat/ability/yorwen/trap_impact_beartrap";
std::string Sounds::HEARTSHOT = "event:/SFX/combat/ability/yorwen/heartshot";
std::string Sounds::RELOAD = "event:/SFX/combat/ability/yorwen/reload";
std::string Sounds::TRAP_ARM_CAMPOUT = "event:/SFX/combat/ability/yorwen/trap_arm_campout";
std::string Sounds::SOOTHE_PET = "event:/SFX/combat/ability/yorwen/soothepet";
std::string Sounds::DISTRACT = "event:/SFX/combat/ability/yorwen/distract";
std::string Sounds::VOLLEY = "event:/SFX/combat/ability/yorwen/volley";
std::string Sounds::CAMPOUT = "event:/SFX/combat/ability/yorwen/campout";
std::string Sounds::VIDO_EQUIP = "event:/SFX/combat/ability/vido/equip";
std::string Sounds::VIDO_UNEQUIP = "event:/SFX/combat/ability/vido/unequip";
std::string Sounds::VIDO_SWIPE = "event:/SFX/combat/ability/vido/swipe";
std::string Sounds::VIDO_ROAR = "event:/SFX/combat/ability/vido/roar";
std::string Sounds::VIDO_RUSH = "event:/SFX/combat/ability/vido/rush";
std::string Sounds::VIDO_REVIVE = "event:/SFX/combat/ability/vido/revive";
std::string Sounds::VIDO_LEVELUP = "event:/SFX/combat/ability/vido/level_up";
std::string Sounds::VIDO_LEVELUP_CHOOSE_ABILITY =
    "event:/SFX/combat/ability/vido/level_up_choose_ability";
std::string Sounds::VIDO_TAGTEAM = "event:/SFX/combat/ability/vido/tagteam";
std::string Sounds::IMPACT_PARRY = "event:/SFX/combat/impact/parry";
std::string Sounds::IMPACT_SHARP = "event:/SFX/combat/impact/sharp";
std::string Sounds::IMPACT_BLUNT = "event:/SFX/combat/impact/blunt";
std::string Sounds::IMPACT_METAL = "event:/SFX/combat/impact/metal";
std::string Sounds::IMPACT_SLIME = "event:/SFX/combat/impact/slime";
std::string Sounds::IMPACT_ELECTRIC = "event:/SFX/combat/impact/electric";
std::string Sounds::IMPACT_FIRE = "event:/SFX/combat/impact/fire";
std::string Sounds::IMPACT_DISARM = "event:/SFX/combat/impact/disarm";
std::string Sounds::IMPACT_ETHEREAL = "event:/SFX/combat/impact/ethereal";
std::string Sounds::IMPACT_ARMOR = "event:/SFX/combat/impact/armor";
std::string Sounds::IMPACT_FIRE_DOT = "event:/SFX/combat/impact/fire_dot";
std::string Sounds::IMPACT_POISON = "event:/SFX/combat/impact/poison";
std::string Sounds::IMPACT_POISON_DOT = "event:/SFX/combat/impact/poison_dot";
std::string Sounds::IMPACT_WOOD = "event:/SFX/combat/impact/wood";
std::string Sounds::COMBAT_SELF_DAMAGE = "event:/SFX/combat/impact/self_damage";
std::string Sounds::IMPACT_LORDSHELM = "event:/SFX/combat/impact/lordshelm";
std::string Sounds::IMPACT_GET_COIN = "event:/SFX/combat/impact/get_coin";
std::string Sounds::IMPACT_CORRUPTION = "event:/SFX/combat/impact/corruption";
std::string Sounds::IMPACT_BLEED = "event:/SFX/combat/impact/bleed";
std::string Sounds::IMPACT_BLEED_INCREASES = "event:/SFX/combat/impact/bleed_increase";
std::string Sounds::TINKER = "event:/SFX/ui/perk/tinker";
std::string Sounds::JESTER_TRIGGERED = "event:/SFX/ui/perk/jester";
std::string Sounds::POET = "event:/SFX/ui/perk/poet";
std::string Sounds::BREWER = "event:/SFX/ui/perk/brewer";
std::string Sounds::CHOSEN_OVERHEAL_TRIGGER = "event:/SFX/ui/perk/chosen_overheal_trigger";
std::string Sounds::DECK_OPEN = "event:/SFX/ui/general/deck_open";
std::string Sounds::DECK_CLOSE = "event:/SFX/ui/general/deck_close";
std::string Sounds::DECK_TILE_PUT_DOWN = "event:/SFX/ui/general/deck_tile_put_down";
std::string Sounds::DECK_TILE_TAP = "event:/SFX/ui/general/deck_tile_tap";
std::string Sounds::DECK_TILE_TRASH = "event:/SFX/ui/general/deck_tile_trash";
std::string Sounds::SETTINGS_OPEN = "event:/SFX/ui/general/settings_open";
std::string Sounds::SETTINGS_CLOSE = "event:/SFX/ui/general/settings_close";
std::string Sounds::SETTINGS_GRAB_SLIDER = "event:/SFX/ui/general/settings_grab_slider";
std::string Sounds::SETTINGS_RELEASE_SLIDER = "event:/SFX/ui/general/settings_release_slider";
std::string Sounds::SHOW_TUTORIAL_ELEMENT = "event:/SFX/ui/general/tutorial_element_show";
std::string Sounds::DISMISS_TUTORIAL_ELEMENT = "event:/SFX/ui/general/tutorial_element_dismiss";
std::string Sounds::SHOW_TUTORIAL_ELEMENT_MAIN = "event:/SFX/ui/general/tutorial_element_show_main";
std::string Sounds::BUTTON_CLICK = "event:/SFX/ui/general/click";
std::string Sounds::ERROR = "event:/SFX/ui/general/error";
std::string Sounds::MAP_NODE_TAPPED = "event:/SFX/ui/general/click";
std::string Sounds::MAIN_MENU_ENTER = "event:/SFX/ui/menu/enter";
std::string Sounds::HERO_SELECT_ENTER = "event:/SFX/ui/menu/hero_select_enter";
std::string Sounds::MAIN_MENU_ICONS_SLIDE_AWAY = "event:/SFX/ui/menu/icons_slide_away";
std::string Sounds::HERO_SELECT_TAP = "event:/SFX/ui/menu/hero_tap";
std::string Sounds::HERO_SELECT_PUT_DOWN = "event:/SFX/ui/menu/hero_putdown";
std::string Sounds::HERO_SELECT_CHOOSE = "event:/SFX/ui/menu/hero_choose";
std::string Sounds::RESUME_QUEST = "event:/SFX/ui/menu/resume_quest";
std::string Sounds::GAMEMODE_ENTER = "event:/SFX/ui/menu/gamemode_enter";
std::string Sounds::MUTATIONMODE_ENTER = "event:/SFX/ui/menu/mutationmode_enter";
std::string Sounds::MUTATIONMODE_EXIT = "event:/SFX/ui/menu/mutationmode_exit";
std::string Sounds::MUTATIONMODE_MUTATION_NAVIGATE =
    "event:/SFX/ui/menu/mutationmode_mutation_navigate";
std::string Sounds::MUTATIONMODE_HERO_NAVIGATE = "event:/SFX/ui/menu/mutationmode_hero_navigate";
std::string Sounds::MUTATIONMODE_GAME_START = "event:/SFX/ui/menu/mutationmode_game_start";
std::string Sounds::DAILYCHALLENGE_ENTER = "event:/SFX/ui/menu/daily_challenge_enter";
std::string Sounds::DAILYCHALLENGE_EXIT = "event:/SFX/ui/menu/daily_challenge_exit";
std::string Sounds::DAILYCHALLENGE_NAVIGATE = "event:/SFX/ui/menu/daily_challenge_navigate";
std::string Sounds::HELP_SCREEN_ENTER = "event:/SFX/ui/menu/help_screen_enter";
std::string Sounds::HELP_SCREEN_EXIT = "event:/SFX/ui/menu/help_screen_exit";
std::string Sounds::GAME_RESTART = "event:/SFX/ui/menu/game_restart";
std::string Sounds::ENCYCLOPEDIA_FALL = "event:/SFX/ui/menu/encyclopedia_fall";
std::string Sounds::ENCYCLOPEDIA_PAGE_FORWARD = "event:/SFX/ui/menu/encyclopedia_page_forward";
std::string Sounds::ENCYCLOPEDIA_PAGE_BACK = "event:/SFX/ui/menu/encyclopedia_page_back";
std::string Sounds::MAP_SLIDE = "event:/SFX/ui/map/map_slide_in";
std::string Sounds::MAP_UNFOLD = "event:/SFX/ui/map/map_unfold";
std::string Sounds::MAP_SLIDE_TO_NODE = "event:/SFX/ui/map/map_slide_to_node";
std::string Sounds::MAP_FOOTSTEP = "event:/SFX/ui/map/footstep";
std::string Sounds::MAP_MAGNIFYING_GLASS = "event:/SFX/ui/map/magnifying_glass_slide";
std::string Sounds::MAP_TEXT_POPUP = "event:/SFX/ui/map/text_popup";
std::string Sounds::COMBAT_THORNS_DEPLOYED = "event:/SFX/ui/dungeon/equip_thorns";
std::string Sounds::BOSS_APPEARS = "event:/SFX/ui/dungeon/boss_appears";
std::string Sounds::GAIN_XP = "event:/SFX/ui/dungeon/coins_get";
std::string Sounds::COIN_SPEND = "event:/SFX/ui/dungeon/coins_spend";
std::string Sounds::DUNGEON_START = "event:/SFX/ui/dungeon/dungeon_start";
std::string Sounds::ACQUIRED_GEM = "event:/SFX/ui/dungeon/gem_get";
std::string Sounds::COMBAT_HEAL = "event:/SFX/ui/dungeon/heal";
std::string Sounds::COMBAT_LIFESTEAL = "event:/SFX/ui/dungeon/lifesteal";
std::string Sounds::COMBAT_EQUIP_ITEM = "event:/SFX/ui/dungeon/equip_weapon";
std::string Sounds::COMBAT_EQUIP_WEAPONBUFF = "event:/SFX/ui/dungeon/equip_weaponbuff";
std::string Sounds::EQUIP_POTION = "event:/SFX/ui/dungeon/equip_potion";
std::string Sounds::ITEM_GET = "event:/SFX/ui/dungeon/item_get";
std::string Sounds::ITEM_GET_INSTANT = "event:/SFX/ui/dungeon/item_get_instant";
std::string Sounds::ITEM_GET_FULL_INVENTORY = "event:/SFX/ui/dungeon/item_get_full_inventory";
std::string Sounds::ITEM_LOOK_BANNER = "event:/SFX/ui/dungeon/item_look_banner_wave";
std::string Sounds::COMBAT_UNEQUIP_ITEM = "event:/SFX/ui/dungeon/unequip_item";
std::string Sounds::ITEM_SELL = "event:/SFX/ui/dungeon/item_sell";
std::string Sounds::NOTES_CLOSE = "event:/SFX/ui/dungeon/notes_close";
std::string Sounds::NOTES_OPEN = "event:/SFX/ui/dungeon/notes_open";
std::string Sounds::TILE_LANDED = "event:/SFX/ui/dungeon/tile_landed";
std::string Sounds::TILE_PUT_DOWN = "event:/SFX/ui/dungeon/tile_put_down";
std::string Sounds::TILE_TAP = "event:/SFX/ui/dungeon/tile_tap_ability";
std::string Sounds::TILE_TAP_ENEMY = "event:/SFX/ui/dungeon/tile_tap_enemy";
std::string Sounds::TILE_SLIDE_DOWN = "event:/SFX/ui/dungeon/tile_slide_down";
std::string Sounds::TILE_ADD_TO_DECK = "event:/SFX/ui/dungeon/tile_add_to_deck";
std::string Sounds::DUNGEON_COMPLETE = "event:/SFX/ui/dungeon/victory_screen";
std::string Sounds::DUNGEON_VICTORY = "event:/SFX/ui/dungeon/victory_screen";
std::string Sounds::DEFEAT = "event:/SFX/ui/dungeon/game_over_screen";
std::string Sounds::EXP_METER_FILLS = "event:/SFX/ui/dungeon/exp_meter_fills";
std::string Sounds::LEVEL_UP = "event:/SFX/ui/dungeon/level_up";
std::string Sounds::GAME_VICTORY = "event:/SFX/ui/dungeon/game_ending_eagle_and_quest_complete";
std::string Sounds::GAME_ENDING_VELKIN_RAISES_TV =
    "event:/SFX/ui/dungeon/game_ending_velkin_raises_tv";
std::string Sounds::GAME_ENDING_VELKIN_LOWERS_TV =
    "event:/SFX/ui/dungeon/game_ending_velkin_lowers_tv";
std::string Sounds::GAME_ENDING_NUKA_TEA = "event:/SFX/ui/dungeon/game_ending_nuka_tea";
std::string Sounds::VELKIN_LOWERS_BOARD = "event:/SFX/ui/dungeon/velkin_lowers_board";
std::string Sounds::CURSE_APPEAR = "event:/SFX/ui/dungeon/curse_appear";
std::string Sounds::CURSE_REMOVE = "event:/SFX/ui/dungeon/curse_remove";
std::string Sounds::ENEMY_BUFF_ADJACENT = "event:/SFX/ui/dungeon/enemy_buff_adjacent";
std::string Sounds::ENEMY_GIVE_ARMOR = "event:/SFX/ui/dungeon/enemy_give_armor";
std::string Sounds::ENEMY_GIVE_ARMOR_ICON_APPEARS =
    "event:/SFX/ui/dungeon/enemy_give_armor_icon_appears";
std::string Sounds::HERO_PORTRAIT_SLIDES_AWAY = "event:/SFX/ui/dungeon/hero_portrait_slide_away";
std::string Sounds::BLESSING_SPAWN = "event:/SFX/ui/dungeon/blessing_spawn";
std::string Sounds::BLESSING_DESPAWN = "event:/SFX/ui/dungeon/blessing_despawn";
std::string Sounds::SCORE_SCREEN_ENTER = "event:/SFX/ui/dungeon/score_screen_enter";
std::string Sounds::SCORE_SCREEN_EXIT = "event:/SFX/ui/dungeon/score_screen_exit";
std::string Sounds::GAIN_STEALTH = "event:/SFX/ui/combat/stealth_gain";
std::string Sounds::LOSE_STEALTH = "event:/SFX/ui/combat/stealth_lose";
std::string Sounds::COMBAT_TEXT_AMBUSH = "event:/SFX/ui/combat/text_ambush";
std::string Sounds::COMBAT_TEXT_PIERCING = "event:/SFX/ui/combat/text_piercing";
std::string Sounds::COMBAT_TEXT_POISON = "event:/SFX/ui/combat/text_poison";
std::string Sounds::COMBAT_TEXT_DEFAULT = "event:/SFX/ui/combat/text_default";
std::string Sounds::COMBAT_TEXT_BOSS = "event:/SFX/ui/combat/text_boss";
std::string Sounds::COMBAT_TEXT_DISARM = "event:/SFX/ui/combat/text_disarm";
std::string Sounds::COMBAT_TEXT_HEAL = "event:/SFX/ui/combat/text_heal";
std::string Sounds::COMBAT_TEXT_SELFDAMAGE = "event:/SFX/ui/combat/text_selfdamage";
std::string Sounds::COMBAT_TEXT_BLOCK = "event:/SFX/ui/combat/text_block";
std::string Sounds::COMBAT_TEXT_SLEEP = "event:/SFX/ui/combat/text_sleep";
std::string Sounds::COMBAT_TEXT_RECHARGE = "event:/SFX/ui/combat/text_recharge";
std::string Sounds::COMBAT_TEXT_WOUNDED = "event:/SFX/ui/combat/text_wounded";
std::string Sounds::COMBAT_TEXT_DOOM = "event:/SFX/ui/combat/text_doom";
std::string Sounds::COMBAT_VICTORY = "event:/SFX/ui/combat/combat_victory";
std::string Sounds::BOSS_DEFEAT_IMPACT = "event:/SFX/ui/combat/boss_defeat_impact";
std::string Sounds::BOSS_DEFEAT_ON_BOARD = "event:/SFX/ui/combat/boss_defeat_on_board";
std::string Sounds::FLEE = "event:/SFX/ui/combat/flee";
std::string Sounds::FLEE_BUTTON_CLICK = "event:/SFX/ui/combat/flee_button_click";
std::string Sounds::BOSS_BATTLE_BEGIN = "event:/SFX/ui/combat/boss_initiate_first_round";
std::string Sounds::ENEMY_DEFEAT = "event:/SFX/ui/combat/enemy_defeat";
std::string Sounds::ENEMY_DEFEAT_ON_BOARD = "event:/SFX/ui/combat/enemy_defeat_on_board";
std::string Sounds::COMBAT_ICONS_REAPPEAR = "event:/SFX/ui/combat/icons_reappear";
std::string Sounds::COMBAT_INITIATE_FIRST_ROUND = "event:/SFX/ui/combat/initiate_first_round";
std::string Sounds::COMBAT_INITIATE_NEXT_ROUND = "event:/SFX/ui/combat/initiate_next_round";
std::string Sounds::PARRY_WILL_OCCUR = "event:/SFX/ui/combat/parry_ready_full";
std::string Sounds::PARRY_PARTIAL = "event:/SFX/ui/combat/parry_ready_partial";
std::string Sounds::ENRAGE = "event:/SFX/ui/combat/enrage";
std::string Sounds::ENEMY_GAINS_BLOCK = "event:/SFX/ui/combat/enemy_block";
std::string Sounds::ENEMY_STUN = "event:/SFX/ui/combat/enemy_stun";
std::string Sounds::HERO_DEATH = "event:/SFX/ui/combat/hero_death";
std::string Sounds::WHOOSH_ATK_ICON = "event:/SFX/ui/combat/whoosh_atk_icon";
std::string Sounds::SHOP_EXIT = "event:/SFX/ui/shop/exit";
std::string Sounds::INVENTORY_HIDE = "event:/SFX/ui/shop/inventory_hide";
std::string Sounds::SHOP_BOX_FALL = "event:/SFX/ui/shop/inventory_show";
std::string Sounds::BUY_ITEM_IN_SHOP = "event:/SFX/ui/shop/item_buy";
std::string Sounds::SHOP_ITEM_PUT_DOWN = "event:/SFX/ui/shop/item_putdown";
std::string Sounds::SHOP_ITEM_TAP = "event:/SFX/ui/shop/item_tap";
std::string Sounds::SHOP_ITEM_SCROLL = "event:/SFX/ui/shop/item_scroll";
std::string Sounds::SHOP_REROLL = "event:/SFX/ui/shop/reroll";
std::string Sounds::MINT_BOX_FALL = "event:/SFX/ui/shop/mint_box_fall";
std::string Sounds::MINT_BOX_CLOSE = "event:/SFX/ui/shop/mint_box_close";
std::string Sounds::MINT_BOX_TAP = "event:/SFX/ui/shop/mint_box_tap";
std::string Sounds::MINT_BOX_OPEN = "event:/SFX/ui/shop/mint_box_open";
std::string Sounds::ACQUIRE_PERK = "event:/SFX/ui/shop/perk_confirm";
std::string Sounds::PERK_TAP = "event:/SFX/ui/shop/perk_tap";
std::string Sounds::PERK_TILE_COMING_UP_ENTER = "event:/SFX/ui/shop/perk_tile_coming_up_enter";
std::string Sounds::PERK_SCREEN_ENTER = "event:/SFX/ui/shop/perk_screen_enter";
std::string Sounds::PERK_SCREEN_EXIT = "event:/SFX/ui/shop/perk_screen_exit";

std::string Sounds::Velkin::VO_HERO_SELECT = "event:/vo/en/velkin/menu/heroselect_enter";
std::string Sounds::Velkin::VO_SELECT_VAZIV = "event:/vo/en/velkin/menu/select_vaziv";
std::string Sounds::Velkin::VO_SELECT_REVADERIV = "event:/vo/en/velkin/menu/select_revaderiv";
std::string Sounds::Velkin::VO_SELECT_VADI = "event:/vo/en/velkin/menu/select_vadi";
std::string Sounds::Velkin::VO_SELECT_VAVIVOVI = "event:/vo/en/velkin/menu/select_vavivovi";
std::string Sounds::Velkin::VO_SELECT_DEVEVAD = "event:/vo/en/velkin/menu/select_devevad";
std::string Sounds::Velkin::VO_SELECT_YORWEN = "event:/vo/en/velkin/menu/select_yorwen";
std::string Sounds::Velkin::VO_CHOOSE_HERO = "event:/vo/en/velkin/menu/choose_hero";
std::string Sounds::Velkin::VO_CREDITS = "event:/vo/en/velkin/menu/credits";
std::string Sounds::Velkin::VO_DAILY_CHALLENGE = "event:/vo/en/velkin/menu/daily_challenge";
std::string Sounds::Velkin::VO_DECK_OPEN = "event:/vo/en/velkin/menu/deck_open";
std::string Sounds::Velkin::VO_ENCYCLOPEDIA_OPEN = "event:/vo/en/velkin/menu/encyclopedia_open";
std::string Sounds::Velkin::VO_HELP = "event:/vo/en/velkin/menu/help";
std::string Sounds::Velkin::VO_LEVEL_UP = "event:/vo/en/velkin/menu/level_up";
std::string Sounds::Velkin::VO_RESUME_GAME = "event:/vo/en/velkin/menu/resume_game";
std::string Sounds::Velkin::VO_RUN_HISTORY = "event:/vo/en/velkin/menu/run_history";
std::string Sounds::Velkin::VO_RUN_HISTORY_EMPTY = "event:/vo/en/velkin/menu/run_history_empty";
std::string Sounds::Velkin::VO_SETTINGS_VELKIN_CHATTY =
    "event:/vo/en/velkin/menu/settings_velkin_chatty";
std::string Sounds::Velkin::VO_SETTINGS_VELKIN_QUIET =
    "event:/vo/en/velkin/menu/settings_velkin_quiet";
std::string Sounds::Velkin::VO_UNLOCK_HERO = "event:/vo/en/velkin/menu/settings_unlock_hero";
std::string Sounds::Velkin::VO_SHOP_ENTER = "event:/vo/en/velkin/shop/shop_enter";
std::string Sounds::Velkin::VO_SHOP_EXIT = "event:/vo/en/velkin/shop/shop_exit";
std::string Sounds::Velkin::VO_BUY_WEAPONS_ARMOR = "event:/vo/en/velkin/shop/buy_weapons_armor";
std::string Sounds::Velkin::VO_BUY_OTHER = "event:/vo/en/velkin/shop/buy_other";
std::string Sounds::Velkin::VO_MAP_WANDER = "event:/vo/en/velkin/shop/map_wander";
std::string Sounds::Velkin::VO_MINT_CANDIES_OPEN = "event:/vo/en/velkin/shop/mint_candies_open";
std::string Sounds::Velkin::VO_CHOOSE_TRAIT = "event:/vo/en/velkin/shop/choose_trait";
std::string Sounds::Velkin::VO_FLEE = "event:/vo/en/velkin/combat/flee";
std::string Sounds::Velkin::VO_GAME_ENDING_NUKA_TEA =
    "event:/vo/en/velkin/combat/game_ending_nuka_tea";
std::string Sounds::Velkin::VO_DEFEAT_ENEMY = "event:/vo/en/velkin/combat/defeat_enemy";
std::string Sounds::Velkin::VO_DEFEAT_BOSS = "event:/vo/en/velkin/combat/defeat_boss";
std::string Sounds::Velkin::VO_OBTAIN_CARD = "event:/vo/en/velkin/combat/obtain_card";
std::string Sounds::Velkin::VO_DUNGEON_CLEAR = "event:/vo/en/velkin/combat/dungeon_clear";
std::string Sounds::Velkin::VO_INITIATE_FIGHT = "event:/vo/en/velkin/combat/initiate_fight";
std::string Sounds::Velkin::VO_HEAL = "event:/vo/en/velkin/combat/heal";
std::string Sounds::Velkin::VO_LOSS = "event:/vo/en/velkin/combat/loss";
std::string Sounds::Velkin::VO_BOSS_GHOST_KING =
    "event:/vo/en/velkin/combat/boss_appears_ghost_king";
std::string Sounds::Velkin::VO_BOSS_SKELETON_KING =
    "event:/vo/en/velkin/combat/boss_appears_skeleton_king";
std::string Sounds::Velkin::VO_BOSS_BRAMBLE = "event:/vo/en/velkin/combat/boss_appears_bramble";
std::string Sounds::Velkin::VO_BOSS_SWAMPALINA =
    "event:/vo/en/velkin/combat/boss_appears_swampalina";
std::string Sounds::Velkin::VO_BOSS_ELMER = "event:/vo/en/velkin/combat/boss_appears_elmer";
std::string Sounds::Velkin::VO_BOSS_BARTHOLOMEW =
    "event:/vo/en/velkin/combat/boss_appears_bartholomew";
std::string Sounds::Velkin::VO_BOSS_CARDOSO = "event:/vo/en/velkin/combat/boss_appears_cardoso";
std::string Sounds::Velkin::VO_BOSS_EXILE = "event:/vo/en/velkin/combat/boss_appears_exile";
std::string Sounds::Velkin::VO_BOSS_ITCHITA = "event:/vo/en/velkin/combat/boss_appears_itchita";
std::string Sounds::Velkin::VO_BOSS_VODUVAVO = "event:/vo/en/velkin/combat/boss_appears_voduvavo";
std::string Sounds::Velkin::VO_BOSS_WAGGU = "event:/vo/en/velkin/combat/boss_appears_waggu";
std::string Sounds::Velkin::VO_DISCARD_TILE = "event:/vo/en/velkin/combat/discard_tile";
std::string Sounds::Velkin::VO_DUNGEON_START = "event:/vo/en/velkin/combat/dungeon_start";
std::string Sounds::Velkin::VO_GAME_ENDING_01 = "event:/vo/en/velkin/combat/game_ending_01";
std::string Sounds::Velkin::VO_GAME_ENDING_02 = "event:/vo/en/velkin/combat/game_ending_02";
std::string Sounds::Velkin::VO_GAME_ENDING_03 = "event:/vo/en/velkin/combat/game_ending_03";
std::string Sounds::Velkin::VO_GAME_ENDING_04_VODUVAVO =
    "event:/vo/en/velkin/combat/game_ending_04_voduvavo";
std::string Sounds::Velkin::VO_GAME_ENDING_05 = "event:/vo/en/velkin/combat/game_ending_05";
std::string Sounds::Velkin::VO_GAME_ENDING_06 = "event:/vo/en/velkin/combat/game_ending_06";
std::string Sounds::Velkin::VO_GAME_ENDING_07 = "event:/vo/en/velkin/combat/game_ending_07";
std::string Sounds::Velkin::VO_INCREASE_BASE_STAT = "event:/vo/en/velkin/combat/increase_base_stat";
std::string Sounds::Velkin::VO_VELKINS_NOTES_OPEN = "event:/vo/en/velkin/combat/velkins_notes_open";
std::string Sounds::Velkin::VO_OBTAIN_INSTANT = "event:/vo/en/velkin/combat/obtain_instant";
std::string Sounds::Velkin::VO_QUIT_TO_MAIN_MENU = "event:/vo/en/velkin/combat/quit_to_main_menu";
std::string Sounds::Velkin::VO_GEN_ERROR = "event:/vo/en/velkin/generic/generic_error";
std::string Sounds::Velkin::ZH_CN_VO_HERO_SELECT = "event:/vo/zh_cn/velkin/menu/heroselect_enter";
std::string Sounds::Velkin::ZH_CN_VO_SELECT_VAZIV = "event:/vo/zh_cn/velkin/menu/select_vaziv";
std::string Sounds::Velkin::ZH_CN_VO_SELECT_REVADERIV =
    "event:/vo/zh_cn/velkin/menu/select_revaderiv";
std::string Sounds::Velkin::ZH_CN_VO_SELECT_VADI = "event:/vo/zh_cn/velkin/menu/select_vadi";
std::string Sounds::Velkin::ZH_CN_VO_SELECT_VAVIVOVI =
    "event:/vo/zh_cn/velkin/menu/select_vavivovi";
std::string Sounds::Velkin::ZH_CN_VO_SELECT_DEVEVAD = "event:/vo/zh_cn/velkin/menu/select_devevad";
std::string Sounds::Velkin::ZH_CN_VO_SELECT_YORWEN = "event:/vo/zh_cn/velkin/menu/select_yorwen";
std::string Sounds::Velkin::ZH_CN_VO_CHOOSE_HERO = "event:/vo/zh_cn/velkin/menu/choose_hero";
std::string Sounds::Velkin::ZH_CN_VO_CREDITS = "event:/vo/zh_cn/velkin/menu/credits";
std::string Sounds::Velkin::ZH_CN_VO_DAILY_CHALLENGE =
    "event:/vo/zh_cn/velkin/menu/daily_challenge";
std::string Sounds::Velkin::ZH_CN_VO_DECK_OPEN = "event:/vo/zh_cn/velkin/menu/deck_open";
std::string Sounds::Velkin::ZH_CN_VO_ENCYCLOPEDIA_OPEN =
    "event:/vo/zh_cn/velkin/menu/encyclopedia_open";
std::string Sounds::Velkin::ZH_CN_VO_HELP = "event:/vo/zh_cn/velkin/menu/help";
std::string Sounds::Velkin::ZH_CN_VO_LEVEL_UP = "event:/vo/zh_cn/velkin/menu/level_up";
std::string Sounds::Velkin::ZH_CN_VO_RESUME_GAME = "event:/vo/zh_cn/velkin/menu/resume_game";
std::string Sounds::Velkin::ZH_CN_VO_RUN_HISTORY = "event:/vo/zh_cn/velkin/menu/run_history";
std::string Sounds::Velkin::ZH_CN_VO_RUN_HISTORY_EMPTY =
    "event:/vo/zh_cn/velkin/menu/run_history_empty";
std::string Sounds::Velkin::ZH_CN_VO_SETTINGS_VELKIN_CHATTY =
    "event:/vo/zh_cn/velkin/menu/settings_velkin_chatty";
std::string Sounds::Velkin::ZH_CN_VO_SETTINGS_VELKIN_QUIET =
    "event:/vo/zh_cn/velkin/menu/settings_velkin_quiet";
std::string Sounds::Velkin::ZH_CN_VO_UNLOCK_HERO =
    "event:/vo/zh_cn/velkin/menu/settings_unlock_hero";
std::string Sounds::Velkin::ZH_CN_VO_SHOP_ENTER = "event:/vo/zh_cn/velkin/shop/shop_enter";
std::string Sounds::Velkin::ZH_CN_VO_SHOP_EXIT = "event:/vo/zh_cn/velkin/shop/shop_exit";
std::string Sounds::Velkin::ZH_CN_VO_BUY_WEAPONS_ARMOR =
    "event:/vo/zh_cn/velkin/shop/buy_weapons_armor";
std::string Sounds::Velkin::ZH_CN_VO_BUY_OTHER = "event:/vo/zh_cn/velkin/shop/buy_other";
std::string Sounds::Velkin::ZH_CN_VO_MAP_WANDER = "event:/vo/zh_cn/velkin/shop/map_wander";
std::string Sounds::Velkin::ZH_CN_VO_MINT_CANDIES_OPEN =
    "event:/vo/zh_cn/velkin/shop/mint_candies_open";
std::string Sounds::Velkin::ZH_CN_VO_CHOOSE_TRAIT = "event:/vo/zh_cn/velkin/shop/choose_trait";
std::string Sounds::Velkin::ZH_CN_VO_FLEE = "event:/vo/zh_cn/velkin/combat/flee";
std::string Sounds::Velkin::ZH_CN_VO_GAME_ENDING_NUKA_TEA =
    "event:/vo/zh_cn/velkin/combat/game_ending_nuka_tea";
std::string Sounds::Velkin::ZH_CN_VO_DEFEAT_ENEMY = "event:/vo/zh_cn/velkin/combat/defeat_enemy";
std::string Sounds::Velkin::ZH_CN_VO_DEFEAT_BOSS = "event:/vo/zh_cn/velkin/combat/defeat_boss";
std::string Sounds::Velkin::ZH_CN_VO_OBTAIN_CARD = "event:/vo/zh_cn/velkin/combat/obtain_card";
std::string Sounds::Velkin::ZH_CN_VO_DUNGEON_CLEAR = "event:/vo/zh_cn/velkin/combat/dungeon_clear";
std::string Sounds::Velkin::ZH_CN_VO_INITIATE_FIGHT =
    "event:/vo/zh_cn/velkin/combat/initiate_fight";
std::string Sounds::Velkin::ZH_CN_VO_HEAL = "event:/vo/zh_cn/velkin/combat/heal";
std::string Sounds::Velkin::ZH_CN_VO_LOSS = "event:/vo/zh_cn/velkin/combat/loss";
std::string Sounds::Velkin::ZH_CN_VO_BOSS_GHOST_KING =
    "event:/vo/zh_cn/velkin/combat/boss_appears_ghost_king";
std::string Sounds::Velkin::ZH_CN_VO_BOSS_SKELETON_KING =
    "event:/vo/zh_cn/velkin/combat/boss_appears_skeleton_king";
std::string Sounds::Velkin::ZH_CN_VO_BOSS_BRAMBLE =
    "event:/vo/zh_cn/velkin/combat/boss_appears_bramble";
std::string Sounds::Velkin::ZH_CN_VO_BOSS_SWAMPALINA =
    "event:/vo/zh_cn/velkin/combat/boss_appears_swampalina";
std::string Sounds::Velkin::ZH_CN_VO_BOSS_ELMER =
    "event:/vo/zh_cn/velkin/combat/boss_appears_elmer";
std::string Sounds::Velkin::ZH_CN_VO_BOSS_BARTHOLOMEW =
    "event:/vo/zh_cn/velkin/combat/boss_appears_bartholomew";
std::string Sounds::Velkin::ZH_CN_VO_BOSS_CARDOSO =
    "event:/vo/zh_cn/velkin/combat/boss_appears_cardoso";
std::string Sounds::Velkin::ZH_CN_VO_BOSS_EXILE =
    "event:/vo/zh_cn/velkin/combat/boss_appears_exile";
std::string Sounds::Velkin::ZH_CN_VO_BOSS_ITCHITA =
    "event:/vo/zh_cn/velkin/combat/boss_appears_itchita";
std::string Sounds::Velkin::ZH_CN_VO_BOSS_VODUVAVO =
    "event:/vo/zh_cn/velkin/combat/boss_appears_voduvavo";
std::string Sounds::Velkin::ZH_CN_VO_BOSS_WAGGU =
    "event:/vo/zh_cn/velkin/combat/boss_appears_waggu";
std::string Sounds::Velkin::ZH_CN_VO_DISCARD_TILE = "event:/vo/zh_cn/velkin/combat/discard_tile";
std::string Sounds::Velkin::ZH_CN_VO_DUNGEON_START = "event:/vo/zh_cn/velkin/combat/dungeon_start";
std::string Sounds::Velkin::ZH_CN_VO_GAME_ENDING_01 =
    "event:/vo/zh_cn/velkin/combat/game_ending_01";
std::string Sounds::Velkin::ZH_CN_VO_GAME_ENDING_02 =
    "event:/vo/zh_cn/velkin/combat/game_ending_02";
std::string Sounds::Velkin::ZH_CN_VO_GAME_ENDING_03 =
    "event:/vo/zh_cn/velkin/combat/game_ending_03";
std::string Sounds::Velkin::ZH_CN_VO_GAME_ENDING_04_VODUVAVO =
    "event:/vo/zh_cn/velkin/combat/game_ending_04_voduvavo";
std::string Sounds::Velkin::ZH_CN_VO_GAME_ENDING_05 =
    "event:/vo/zh_cn/velkin/combat/game_ending_05";
std::string Sounds::Velkin::ZH_CN_VO_GAME_ENDING_06 =
    "event:/vo/zh_cn/velkin/combat/game_ending_06";
std::string Sounds::Velkin::ZH_CN_VO_GAME_ENDING_07 =
    "event:/vo/zh_cn/velkin/combat/game_ending_07";
std::string Sounds::Velkin::ZH_CN_VO_INCREASE_BASE_STAT =
    "event:/vo/zh_cn/velkin/combat/increase_base_stat";
std::string Sounds::Velkin::ZH_CN_VO_VELKINS_NOTES_OPEN =
    "event:/vo/zh_cn/velkin/combat/velkins_notes_open";
std::string Sounds::Velkin::ZH_CN_VO_OBTAIN_INSTANT =
    "event:/vo/zh_cn/velkin/combat/obtain_instant";
std::string Sounds::Velkin::ZH_CN_VO_QUIT_TO_MAIN_MENU =
    "event:/vo/zh_cn/velkin/combat/quit_to_main_menu";
std::string Sounds::Velkin::ZH_CN_VO_GEN_ERROR = "event:/vo/zh_cn/velkin/generic/generic_error";
std::string Sounds::Velkin::VO_DAMAGE_BIG_TAKE = "event:/vo/en/velkin/combat/damage_big_take";
std::string Sounds::Velkin::VO_DAMAGE_BIG_DEAL = "event:/vo/en/velkin/combat/damage_big_deal";
std::string Sounds::Velkin::VO_PARRY = "event:/vo/en/velkin/combat/parry";
std::string Sounds::Velkin::VO_DEFEAT_VODUVAVO = "event:/vo/en/velkin/combat/defeat_voduvavo";
std::string Sounds::Velkin::VO_DUNGEON_CLEAR_FINAL =
    "event:/vo/en/velkin/combat/dungeon_clear_final";
std::string Sounds::Velkin::VO_GEN_SURPRISE = "event:/vo/en/velkin/generic/generic_surprise";
std::string Sounds::Velkin::ZH_CN_VO_DAMAGE_BIG_TAKE =
    "event:/vo/zh_cn/velkin/combat/damage_big_take";
std::string Sounds::Velkin::ZH_CN_VO_DAMAGE_BIG_DEAL =
    "event:/vo/zh_cn/velkin/combat/damage_big_deal";
std::string Sounds::Velkin::ZH_CN_VO_PARRY = "event:/vo/zh_cn/velkin/combat/parry";
std::string Sounds::Velkin::ZH_CN_VO_DEFEAT_VODUVAVO =
    "event:/vo/zh_cn/velkin/combat/defeat_voduvavo";
std::string Sounds::Velkin::ZH_CN_VO_DUNGEON_CLEAR_FINAL =
    "event:/vo/zh_cn/velkin/combat/dungeon_clear_final";
std::string Sounds::Velkin::ZH_CN_VO_GEN_SURPRISE =
    "event:/vo/zh_cn/velkin/generic/generic_surprise";

namespace
{

using Field = Sounds::Field;

const std::array<Field, 504> SOUND_FIELDS = {{
    {"SFX_VCA", "vca:/SFX", &Sounds::SFX_VCA},
    {"MUSIC_VCA", "vca:/Music", &Sounds::MUSIC_VCA},
    {"VO_VCA", "vca:/VO", &Sounds::VO_VCA},
    {"VO_BUS", "bus:/vo", &Sounds::VO_BUS},
    {"MUSIC_MAP", "event:/MUSIC/MAP", &Sounds::MUSIC_MAP},
    {"MUSIC_A_DUNGEON", "event:/MUSIC/A_DUNGEON", &Sounds::MUSIC_A_DUNGEON},
    {"MUSIC_B_DUNGEON", "event:/MUSIC/B_DUNGEON", &Sounds::MUSIC_B_DUNGEON},
    {"MUSIC_BOSS", "event:/MUSIC/E_BOSS", &Sounds::MUSIC_BOSS},
    {"MUSIC_LOSS", "event:/MUSIC/LOSS", &Sounds::MUSIC_LOSS},
    {"MUSIC_SHOP", "event:/MUSIC/SHOP", &Sounds::MUSIC_SHOP},
    {"MUSIC_OMINOUS", "event:/MUSIC/OMINOUS", &Sounds::MUSIC_OMINOUS},
    {"MUSIC_ETHEREAL", "event:/MUSIC/ETHEREAL", &Sounds::MUSIC_ETHEREAL},
    {"DUNGEON_CLEAR_SNAPSHOT", "snapshot:/dungeon_clear_ducking", &Sounds::DUNGEON_CLEAR_SNAPSHOT},
    {"DUCK_AMBIENCES_SNAPSHOT", "snapshot:/duck_ambiences", &Sounds::DUCK_AMBIENCES_SNAPSHOT},
    {"COMBAT_VIEW_SNAPSHOT", "snapshot:/combat_view", &Sounds::COMBAT_VIEW_SNAPSHOT},
    {"SETTINGS_FASTER_ANIMATIONS_SNAPSHOT", "snapshot:/settings_faster_animations",
     &Sounds::SETTINGS_FASTER_ANIMATIONS_SNAPSHOT},
    {"DRAMATIC_INTRO_SOUND", "event:/SFX/ambience/intro/dramatic_intro_sound",
     &Sounds::DRAMATIC_INTRO_SOUND},
    {"INTRO_WIND_RATTLE", "event:/SFX/ambience/intro/wind_rattle", &Sounds::INTRO_WIND_RATTLE},
    {"INTRO_DOOR_KNOCK", "event:/SFX/ambience/intro/door_knock", &Sounds::INTRO_DOOR_KNOCK},
    {"INTRO_EYE_APPEARS", "event:/SFX/ambience/intro/peephole_open", &Sounds::INTRO_EYE_APPEARS},
    {"INTRO_EYE_DISAPPEARS", "event:/SFX/ambience/intro/peephole_close",
     &Sounds::INTRO_EYE_DISAPPEARS},
    {"INTRO_PEEPHOLE_CLOSES", "event:/SFX/ambience/intro/peephole_close",
     &Sounds::INTRO_PEEPHOLE_CLOSES},
    {"INTRO_ZOOM_INTO_HOUSE", "event:/SFX/ambience/intro/zoom_into_house",
     &Sounds::INTRO_ZOOM_INTO_HOUSE},
    {"INTRO_LOGO_DISAPPEARS", "event:/SFX/ambience/intro/logo_disappears",
     &Sounds::INTRO_LOGO_DISAPPEARS},
    {"INTRO_DOOR_OPENS", "event:/SFX/ambience/intro/door_open", &Sounds::INTRO_DOOR_OPENS},
    {"AMB_FIRE", "event:/SFX/ambience/dungeon/fire", &Sounds::AMB_FIRE},
    {"AMB_PERFECTSTORM_LOOP", "event:/SFX/ambience/dungeon/perfectstorm",
     &Sounds::AMB_PERFECTSTORM_LOOP},
    {"AMB_PERFECTSTORM_STOP", "event:/SFX/ambience/dungeon/perfectstorm_stop",
     &Sounds::AMB_PERFECTSTORM_STOP},
    {"AMB_GAMEOVER_WIND", "event:/SFX/ambience/dungeon/game_over_wind", &Sounds::AMB_GAMEOVER_WIND},
    {"AMB_MAINMENU_CANDLE", "event:/SFX/ambience/mainmenu/candleburn",
     &Sounds::AMB_MAINMENU_CANDLE},
    {"AMB_CABIN", "event:/SFX/ambience/general/cabin", &Sounds::AMB_CABIN},
    {"VAZIV_SFX_ATK_BASIC", "event:/SFX/combat/hero/vaziv/atk_basic", &Sounds::VAZIV_SFX_ATK_BASIC},
    {"VAZIV_VO_ATK", "event:/SFX/combat/hero/vaziv/vo_atk", &Sounds::VAZIV_VO_ATK},
    {"VAZIV_VO_HURT", "event:/SFX/combat/hero/vaziv/vo_hurt", &Sounds::VAZIV_VO_HURT},
    {"VAZIV_VO_DEATH", "event:/SFX/combat/hero/vaziv/vo_death", &Sounds::VAZIV_VO_DEATH},
    {"REVADERIV_SFX_ATK_BASIC", "event:/SFX/combat/hero/revaderiv/atk_basic",
     &Sounds::REVADERIV_SFX_ATK_BASIC},
    {"REVADERIV_VO_ATK", "event:/SFX/combat/hero/revaderiv/vo_atk", &Sounds::REVADERIV_VO_ATK},
    {"REVADERIV_VO_HURT", "event:/SFX/combat/hero/revaderiv/vo_hurt", &Sounds::REVADERIV_VO_HURT},
    {"REVADERIV_VO_DEATH", "event:/SFX/combat/hero/revaderiv/vo_death",
     &Sounds::REVADERIV_VO_DEATH},
    {"VAVIVOVI_SFX_ATK_BASIC", "event:/SFX/combat/hero/mischief/atk_basic",
     &Sounds::VAVIVOVI_SFX_ATK_BASIC},
    {"VAVIVOVI_VO_ATK", "event:/SFX/combat/hero/mischief/vo_atk", &Sounds::VAVIVOVI_VO_ATK},
    {"VAVIVOVI_VO_HURT", "event:/SFX/combat/hero/mischief/vo_hurt", &Sounds::VAVIVOVI_VO_HURT},
    {"VAVIVOVI_VO_DEATH", "event:/SFX/combat/hero/mischief/vo_death", &Sounds::VAVIVOVI_VO_DEATH},
    {"DEVEVAD_SFX_ATK_BASIC", "event:/SFX/combat/hero/devevad/atk_basic",
     &Sounds::DEVEVAD_SFX_ATK_BASIC},
    {"DEVEVAD_VO_ATK", "event:/SFX/combat/hero/devevad/vo_atk", &Sounds::DEVEVAD_VO_ATK},
    {"DEVEVAD_VO_HURT", "event:/SFX/combat/hero/devevad/vo_hurt", &Sounds::DEVEVAD_VO_HURT},
    {"DEVEVAD_VO_DEATH", "event:/SFX/combat/hero/devevad/vo_death", &Sounds::DEVEVAD_VO_DEATH},
    {"VADI_SFX_ATK_BASIC", "event:/SFX/combat/hero/vadi/atk_basic", &Sounds::VADI_SFX_ATK_BASIC},
    {"VADI_VO_ATK", "event:/SFX/combat/hero/vadi/vo_atk", &Sounds::VADI_VO_ATK},
    {"VADI_VO_HURT", "event:/SFX/combat/hero/vadi/vo_hurt", &Sounds::VADI_VO_HURT},
    {"VADI_VO_DEATH", "event:/SFX/combat/hero/vadi/vo_death", &Sounds::VADI_VO_DEATH},
    {"YORWEN_SFX_ATK_BASIC", "event:/SFX/combat/hero/yorwen/atk_basic",
     &Sounds::YORWEN_SFX_ATK_BASIC},
    {"YORWEN_VO_ATK", "event:/SFX/combat/hero/yorwen/vo_atk", &Sounds::YORWEN_VO_ATK},
    {"YORWEN_VO_HURT", "event:/SFX/combat/hero/yorwen/vo_hurt", &Sounds::YORWEN_VO_HURT},
    {"YORWEN_VO_DEATH", "event:/SFX/combat/hero/yorwen/vo_death", &Sounds::YORWEN_VO_DEATH},
    {"VIDO_SFX_ATK_BASIC", "event:/SFX/combat/hero/vido/atk_basic", &Sounds::VIDO_SFX_ATK_BASIC},
    {"VIDO_VO_ATK", "event:/SFX/combat/hero/vido/vo_atk", &Sounds::VIDO_VO_ATK},
    {"VIDO_VO_HURT", "event:/SFX/combat/hero/vido/vo_hurt", &Sounds::VIDO_VO_HURT},
    {"VIDO_VO_DEATH", "event:/SFX/combat/hero/vido/vo_death", &Sounds::VIDO_VO_DEATH},
    {"GOBLOID_SFX_ATK_BASIC", "event:/SFX/combat/enemy/gobloid/atk_basic",
     &Sounds::GOBLOID_SFX_ATK_BASIC},
    {"GOBLOID_VO_ATK", "event:/SFX/combat/enemy/gobloid/vo_atk", &Sounds::GOBLOID_VO_ATK},
    {"GOBLOID_VO_HURT", "event:/SFX/combat/enemy/gobloid/vo_hurt", &Sounds::GOBLOID_VO_HURT},
    {"GOBLOID_VO_DEATH", "event:/SFX/combat/enemy/gobloid/vo_death", &Sounds::GOBLOID_VO_DEATH},
    {"SKELETON_SFX_ATK_BASIC", "event:/SFX/combat/enemy/skeleton/atk_basic",
     &Sounds::SKELETON_SFX_ATK_BASIC},
    {"SKELETON_VO_ATK", "event:/SFX/combat/enemy/skeleton/vo_atk", &Sounds::SKELETON_VO_ATK},
    {"SKELETON_VO_HURT", "event:/SFX/combat/enemy/skeleton/vo_hurt", &Sounds::SKELETON_VO_HURT},
    {"SKELETON_VO_DEATH", "event:/SFX/combat/enemy/skeleton/vo_death", &Sounds::SKELETON_VO_DEATH},
    {"NUKADOG_SFX_ATK_BASIC", "event:/SFX/combat/enemy/nukadog/atk_basic",
     &Sounds::NUKADOG_SFX_ATK_BASIC},
    {"NUKADOG_VO_ATK", "event:/SFX/combat/enemy/nukadog/vo_atk", &Sounds::NUKADOG_VO_ATK},
    {"NUKADOG_VO_HURT", "event:/SFX/combat/enemy/nukadog/vo_hurt", &Sounds::NUKADOG_VO_HURT},
    {"NUKADOG_VO_DEATH", "event:/SFX/combat/enemy/nukadog/vo_death", &Sounds::NUKADOG_VO_DEATH},
    {"PEASANT_SFX_ATK_BASIC", "event:/SFX/combat/enemy/peasant/atk_basic",
     &Sounds::PEASANT_SFX_ATK_BASIC},
    {"PEASANT_VO_ATK", "event:/SFX/combat/enemy/peasant/vo_atk", &Sounds::PEASANT_VO_ATK},
    {"PEASANT_VO_HURT", "event:/SFX/combat/enemy/peasant/vo_hurt", &Sounds::PEASANT_VO_HURT},
    {"PEASANT_VO_DEATH", "event:/SFX/combat/enemy/peasant/vo_death", &Sounds::PEASANT_VO_DEATH},
    {"BIKER_SFX_ATK_BASIC", "event:/SFX/combat/enemy/biker/atk_basic",
     &Sounds::BIKER_SFX_ATK_BASIC},
    {"BIKER_VO_ATK", "event:/SFX/combat/enemy/biker/vo_atk", &Sounds::BIKER_VO_ATK},
    {"BIKER_VO_HURT", "event:/SFX/combat/enemy/biker/vo_hurt", &Sounds::BIKER_VO_HURT},
    {"BIKER_VO_DEATH", "event:/SFX/combat/enemy/biker/vo_death", &Sounds::BIKER_VO_DEATH},
    {"TOWNGUARD_SFX_ATK_BASIC", "event:/SFX/combat/enemy/townguard/atk_basic",
     &Sounds::TOWNGUARD_SFX_ATK_BASIC},
    {"TOWNGUARD_VO_ATK", "event:/SFX/combat/enemy/townguard/vo_atk", &Sounds::TOWNGUARD_VO_ATK},
    {"TOWNGUARD_VO_HURT", "event:/SFX/combat/enemy/townguard/vo_hurt", &Sounds::TOWNGUARD_VO_HURT},
    {"TOWNGUARD_VO_DEATH", "event:/SFX/combat/enemy/townguard/vo_death",
     &Sounds::TOWNGUARD_VO_DEATH},
    {"ROYALGUARD_SFX_ATK_BASIC", "event:/SFX/combat/enemy/royalguard/atk_basic",
     &Sounds::ROYALGUARD_SFX_ATK_BASIC},
    {"ROYALGUARD_VO_ATK", "event:/SFX/combat/enemy/royalguard/vo_atk", &Sounds::ROYALGUARD_VO_ATK},
    {"ROYALGUARD_VO_HURT", "event:/SFX/combat/enemy/royalguard/vo_hurt",
     &Sounds::ROYALGUARD_VO_HURT},
    {"ROYALGUARD_VO_DEATH", "event:/SFX/combat/enemy/royalguard/vo_death",
     &Sounds::ROYALGUARD_VO_DEATH},
    {"JACKAL_SFX_ATK_BASIC", "event:/SFX/combat/enemy/jackal/atk_basic",
     &Sounds::JACKAL_SFX_ATK_BASIC},
    {"JACKAL_VO_ATK", "event:/SFX/combat/enemy/jackal/vo_atk", &Sounds::JACKAL_VO_ATK},
    {"JACKAL_VO_HURT", "event:/SFX/combat/enemy/jackal/vo_hurt", &Sounds::JACKAL_VO_HURT},
    {"JACKAL_VO_DEATH", "event:/SFX/combat/enemy/jackal/vo_death", &Sounds::JACKAL_VO_DEATH},
    {"PIRATE_SFX_ATK_BASIC", "event:/SFX/combat/enemy/pirate/atk_basic",
     &Sounds::PIRATE_SFX_ATK_BASIC},
    {"PIRATE_VO_ATK", "event:/SFX/combat/enemy/pirate/vo_atk", &Sounds::PIRATE_VO_ATK},
    {"PIRATE_VO_HURT", "event:/SFX/combat/enemy/pirate/vo_hurt", &Sounds::PIRATE_VO_HURT},
    {"PIRATE_VO_DEATH", "event:/SFX/combat/enemy/pirate/vo_death", &Sounds::PIRATE_VO_DEATH},
    {"TRASHGOLEM_SFX_ATK_BASIC", "event:/SFX/combat/enemy/trashgolem/atk_basic",
     &Sounds::TRASHGOLEM_SFX_ATK_BASIC},
    {"TRASHGOLEM_VO_ATK", "event:/SFX/combat/enemy/trashgolem/vo_atk", &Sounds::TRASHGOLEM_VO_ATK},
    {"TRASHGOLEM_VO_HURT", "event:/SFX/combat/enemy/trashgolem/vo_hurt",
     &Sounds::TRASHGOLEM_VO_HURT},
    {"TRASHGOLEM_VO_DEATH", "event:/SFX/combat/enemy/trashgolem/vo_death",
     &Sounds::TRASHGOLEM_VO_DEATH},
    {"GLOBBER_SFX_ATK_BASIC", "event:/SFX/combat/enemy/globber/atk_basic",
     &Sounds::GLOBBER_SFX_ATK_BASIC},
    {"GLOBBER_VO_ATK", "event:/SFX/combat/enemy/globber/vo_atk", &Sounds::GLOBBER_VO_ATK},
    {"GLOBBER_VO_HURT", "event:/SFX/combat/enemy/globber/vo_hurt", &Sounds::GLOBBER_VO_HURT},
    {"GLOBBER_VO_DEATH", "event:/SFX/combat/enemy/globber/vo_death", &Sounds::GLOBBER_VO_DEATH},
    {"VIKING_SFX_ATK_BASIC", "event:/SFX/combat/enemy/viking/atk_basic",
     &Sounds::VIKING_SFX_ATK_BASIC},
    {"VIKING_VO_ATK", "event:/SFX/combat/enemy/viking/vo_atk", &Sounds::VIKING_VO_ATK},
    {"VIKING_VO_HURT", "event:/SFX/combat/enemy/viking/vo_hurt", &Sounds::VIKING_VO_HURT},
    {"VIKING_VO_DEATH", "event:/SFX/combat/enemy/viking/vo_death", &Sounds::VIKING_VO_DEATH},
    {"PIRATEGIRL_SFX_ATK_BASIC", "event:/SFX/combat/enemy/pirategirl/atk_basic",
     &Sounds::PIRATEGIRL_SFX_ATK_BASIC},
    {"PIRATEGIRL_VO_ATK", "event:/SFX/combat/enemy/pirategirl/vo_atk", &Sounds::PIRATEGIRL_VO_ATK},
    {"PIRATEGIRL_VO_HURT", "event:/SFX/combat/enemy/pirategirl/vo_hurt",
     &Sounds::PIRATEGIRL_VO_HURT},
    {"PIRATEGIRL_VO_DEATH", "event:/SFX/combat/enemy/pirategirl/vo_death",
     &Sounds::PIRATEGIRL_VO_DEATH},
    {"TREANT_SFX_ATK_BASIC", "event:/SFX/combat/enemy/treant/atk_basic",
     &Sounds::TREANT_SFX_ATK_BASIC},
    {"TREANT_VO_ATK", "event:/SFX/combat/enemy/treant/vo_atk", &Sounds::TREANT_VO_ATK},
    {"TREANT_VO_HURT", "event:/SFX/combat/enemy/treant/vo_hurt", &Sounds::TREANT_VO_HURT},
    {"TREANT_VO_DEATH", "event:/SFX/combat/enemy/treant/vo_death", &Sounds::TREANT_VO_DEATH},
    {"KNAVE_SFX_ATK_BASIC", "event:/SFX/combat/enemy/knave/atk_basic",
     &Sounds::KNAVE_SFX_ATK_BASIC},
    {"KNAVE_VO_ATK", "event:/SFX/combat/enemy/knave/vo_atk", &Sounds::KNAVE_VO_ATK},
    {"KNAVE_VO_HURT", "event:/SFX/combat/enemy/knave/vo_hurt", &Sounds::KNAVE_VO_HURT},
    {"KNAVE_VO_DEATH", "event:/SFX/combat/enemy/knave/vo_death", &Sounds::KNAVE_VO_DEATH},
    {"COCOCAT_SFX_ATK_BASIC", "event:/SFX/combat/enemy/cococat/atk_basic",
     &Sounds::COCOCAT_SFX_ATK_BASIC},
    {"COCOCAT_VO_ATK", "event:/SFX/combat/enemy/cococat/vo_atk", &Sounds::COCOCAT_VO_ATK},
    {"COCOCAT_VO_HURT", "event:/SFX/combat/enemy/cococat/vo_hurt", &Sounds::COCOCAT_VO_HURT},
    {"COCOCAT_VO_DEATH", "event:/SFX/combat/enemy/cococat/vo_death", &Sounds::COCOCAT_VO_DEATH},
    {"CARDOSO_SFX_ATK_BASIC", "event:/SFX/combat/enemy/cardoso/atk_basic",
     &Sounds::CARDOSO_SFX_ATK_BASIC},
    {"CARDOSO_VO_ATK", "event:/SFX/combat/enemy/cardoso/vo_atk", &Sounds::CARDOSO_VO_ATK},
    {"CARDOSO_VO_HURT", "event:/SFX/combat/enemy/cardoso/vo_hurt", &Sounds::CARDOSO_VO_HURT},
    {"CARDOSO_VO_DEATH", "event:/SFX/combat/enemy/cardoso/vo_death", &Sounds::CARDOSO_VO_DEATH},
    {"CARDOSO_VO_APPEAR", "event:/SFX/combat/enemy/cardoso/vo_appear", &Sounds::CARDOSO_VO_APPEAR},
    {"CALACAS_SFX_ATK_BASIC", "event:/SFX/combat/enemy/calacas/atk_basic",
     &Sounds::CALACAS_SFX_ATK_BASIC},
    {"CALACAS_VO_ATK", "event:/SFX/combat/enemy/calacas/vo_atk", &Sounds::CALACAS_VO_ATK},
    {"CALACAS_VO_HURT", "event:/SFX/combat/enemy/calacas/vo_hurt", &Sounds::CALACAS_VO_HURT},
    {"CALACAS_VO_DEATH", "event:/SFX/combat/enemy/calacas/vo_death", &Sounds::CALACAS_VO_DEATH},
    {"CALACAS_VO_APPEAR", "event:/SFX/combat/enemy/calacas/vo_appear", &Sounds::CALACAS_VO_APPEAR},
    {"BARTHOLOMEW_SFX_ATK_BASIC", "event:/SFX/combat/enemy/bartholomew/atk_basic",
     &Sounds::BARTHOLOMEW_SFX_ATK_BASIC},
    {"BARTHOLOMEW_VO_ATK", "event:/SFX/combat/enemy/bartholomew/vo_atk",
     &Sounds::BARTHOLOMEW_VO_ATK},
    {"BARTHOLOMEW_VO_HURT", "event:/SFX/combat/enemy/bartholomew/vo_hurt",
     &Sounds::BARTHOLOMEW_VO_HURT},
    {"BARTHOLOMEW_VO_DEATH", "event:/SFX/combat/enemy/bartholomew/vo_death",
     &Sounds::BARTHOLOMEW_VO_DEATH},
    {"BARTHOLOMEW_VO_APPEAR", "event:/SFX/combat/enemy/bartholomew/vo_appear",
     &Sounds::BARTHOLOMEW_VO_APPEAR},
    {"EXILE_SFX_ATK_BASIC", "event:/SFX/combat/enemy/exile/atk_basic",
     &Sounds::EXILE_SFX_ATK_BASIC},
    {"EXILE_VO_ATK", "event:/SFX/combat/enemy/exile/vo_atk", &Sounds::EXILE_VO_ATK},
    {"EXILE_VO_HURT", "event:/SFX/combat/enemy/exile/vo_hurt", &Sounds::EXILE_VO_HURT},
    {"EXILE_VO_DEATH", "event:/SFX/combat/enemy/exile/vo_death", &Sounds::EXILE_VO_DEATH},
    {"EXILE_VO_APPEAR", "event:/SFX/combat/enemy/exile/vo_appear", &Sounds::EXILE_VO_APPEAR},
    {"ZEVEVUZ_SFX_ATK_BASIC", "event:/SFX/combat/enemy/zevevuz/atk_basic",
     &Sounds::ZEVEVUZ_SFX_ATK_BASIC},
    {"ZEVEVUZ_VO_ATK", "event:/SFX/combat/enemy/zevevuz/vo_atk", &Sounds::ZEVEVUZ_VO_ATK},
    {"ZEVEVUZ_VO_HURT", "event:/SFX/combat/enemy/zevevuz/vo_hurt", &Sounds::ZEVEVUZ_VO_HURT},
    {"ZEVEVUZ_VO_DEATH", "event:/SFX/combat/enemy/zevevuz/vo_death", &Sounds::ZEVEVUZ_VO_DEATH},
    {"ITCHITA_SFX_ATK_BASIC", "event:/SFX/combat/enemy/itchita/atk_basic",
     &Sounds::ITCHITA_SFX_ATK_BASIC},
    {"ITCHITA_VO_ATK", "event:/SFX/combat/enemy/itchita/vo_atk", &Sounds::ITCHITA_VO_ATK},
    {"ITCHITA_VO_HURT", "event:/SFX/combat/enemy/itchita/vo_hurt", &Sounds::ITCHITA_VO_HURT},
    {"ITCHITA_VO_DEATH", "event:/SFX/combat/enemy/itchita/vo_death", &Sounds::ITCHITA_VO_DEATH},
    {"ITCHITA_VO_APPEAR", "event:/SFX/combat/enemy/itchita/vo_appear", &Sounds::ITCHITA_VO_APPEAR},
    {"SWAMPALINA_SFX_ATK_BASIC", "event:/SFX/combat/enemy/swampalina/atk_basic",
     &Sounds::SWAMPALINA_SFX_ATK_BASIC},
    {"SWAMPALINA_VO_ATK", "event:/SFX/combat/enemy/swampalina/vo_atk", &Sounds::SWAMPALINA_VO_ATK},
    {"SWAMPALINA_VO_HURT", "event:/SFX/combat/enemy/swampalina/vo_hurt",
     &Sounds::SWAMPALINA_VO_HURT},
    {"SWAMPALINA_VO_DEATH", "event:/SFX/combat/enemy/swampalina/vo_death",
     &Sounds::SWAMPALINA_VO_DEATH},
    {"SWAMPALINA_VO_APPEAR", "event:/SFX/combat/enemy/swampalina/vo_appear",
     &Sounds::SWAMPALINA_VO_APPEAR},
    {"WAGGU_SFX_ATK_BASIC", "event:/SFX/combat/enemy/waggu/atk_basic",
     &Sounds::WAGGU_SFX_ATK_BASIC},
    {"WAGGU_VO_ATK", "event:/SFX/combat/enemy/waggu/vo_atk", &Sounds::WAGGU_VO_ATK},
    {"WAGGU_VO_HURT", "event:/SFX/combat/enemy/waggu/vo_hurt", &Sounds::WAGGU_VO_HURT},
    {"WAGGU_VO_DEATH", "event:/SFX/combat/enemy/waggu/vo_death", &Sounds::WAGGU_VO_DEATH},
    {"WAGGU_VO_APPEAR", "event:/SFX/combat/enemy/waggu/vo_appear", &Sounds::WAGGU_VO_APPEAR},
    {"GHOSTKING_SFX_ATK_BASIC", "event:/SFX/combat/enemy/ghostking/atk_basic",
     &Sounds::GHOSTKING_SFX_ATK_BASIC},
    {"GHOSTKING_VO_ATK", "event:/SFX/combat/enemy/ghostking/vo_atk", &Sounds::GHOSTKING_VO_ATK},
    {"GHOSTKING_VO_HURT", "event:/SFX/combat/enemy/ghostking/vo_hurt", &Sounds::GHOSTKING_VO_HURT},
    {"GHOSTKING_VO_DEATH", "event:/SFX/combat/enemy/ghostking/vo_death",
     &Sounds::GHOSTKING_VO_DEATH},
    {"GHOSTKING_VO_APPEAR", "event:/SFX/combat/enemy/ghostking/vo_appear",
     &Sounds::GHOSTKING_VO_APPEAR},
    {"TRICKSTER_SFX_ATK_BASIC", "event:/SFX/combat/enemy/trickster/atk_dart",
     &Sounds::TRICKSTER_SFX_ATK_BASIC},
    {"TRICKSTER_VO_ATK", "event:/SFX/combat/enemy/trickster/vo_atk", &Sounds::TRICKSTER_VO_ATK},
    {"TRICKSTER_VO_HURT", "event:/SFX/combat/enemy/trickster/vo_hurt", &Sounds::TRICKSTER_VO_HURT},
    {"TRICKSTER_VO_DEATH", "event:/SFX/combat/enemy/trickster/vo_death",
     &Sounds::TRICKSTER_VO_DEATH},
    {"WARBEAR_SFX_ATK_BASIC", "event:/SFX/combat/enemy/warbear/atk_basic",
     &Sounds::WARBEAR_SFX_ATK_BASIC},
    {"WARBEAR_VO_ATK", "event:/SFX/combat/enemy/warbear/vo_atk", &Sounds::WARBEAR_VO_ATK},
    {"WARBEAR_VO_HURT", "event:/SFX/combat/enemy/warbear/vo_hurt", &Sounds::WARBEAR_VO_HURT},
    {"WARBEAR_VO_DEATH", "event:/SFX/combat/enemy/warbear/vo_death", &Sounds::WARBEAR_VO_DEATH},
    {"WARBEAR_SFX_ATK_ARMORUP", "event:/SFX/combat/enemy/warbear/atk_armorup",
     &Sounds::WARBEAR_SFX_ATK_ARMORUP},
    {"HARPY_SFX_ATK_BASIC", "event:/SFX/combat/enemy/harpy/atk_basic",
     &Sounds::HARPY_SFX_ATK_BASIC},
    {"HARPY_VO_ATK", "event:/SFX/combat/enemy/harpy/vo_atk", &Sounds::HARPY_VO_ATK},
    {"HARPY_VO_HURT", "event:/SFX/combat/enemy/harpy/vo_hurt", &Sounds::HARPY_VO_HURT},
    {"HARPY_VO_DEATH", "event:/SFX/combat/enemy/harpy/vo_death", &Sounds::HARPY_VO_DEATH},
    {"HARPY_VO_REACH_BOTTOM_ROW", "event:/SFX/combat/enemy/harpy/vo_reach_bottom_row",
     &Sounds::HARPY_VO_REACH_BOTTOM_ROW},
    {"KOOLTIST_SFX_ATK_SHADOWBOLT", "event:/SFX/combat/enemy/kooltist/atk_shadowbolt",
     &Sounds::KOOLTIST_SFX_ATK_SHADOWBOLT},
    {"KOOLTIST_VO_ATK", "event:/SFX/combat/enemy/kooltist/vo_atk", &Sounds::KOOLTIST_VO_ATK},
    {"KOOLTIST_VO_HURT", "event:/SFX/combat/enemy/kooltist/vo_hurt", &Sounds::KOOLTIST_VO_HURT},
    {"KOOLTIST_VO_DEATH", "event:/SFX/combat/enemy/kooltist/vo_death", &Sounds::KOOLTIST_VO_DEATH},
    {"DRUID_SFX_ATK_BASIC", "event:/SFX/combat/enemy/druid/atk_basic",
     &Sounds::DRUID_SFX_ATK_BASIC},
    {"DRUID_VO_ATK", "event:/SFX/combat/enemy/druid/vo_atk", &Sounds::DRUID_VO_ATK},
    {"DRUID_VO_HURT", "event:/SFX/combat/enemy/druid/vo_hurt", &Sounds::DRUID_VO_HURT},
    {"DRUID_VO_DEATH", "event:/SFX/combat/enemy/druid/vo_death", &Sounds::DRUID_VO_DEATH},
    {"DRUID_SFX_ATK_HEAL", "event:/SFX/combat/enemy/druid/atk_heal", &Sounds::DRUID_SFX_ATK_HEAL},
    {"DRUID_SFX_ATK_SHIELD", "event:/SFX/combat/enemy/druid/atk_shield",
     &Sounds::DRUID_SFX_ATK_SHIELD},
    {"AUTOMATON_SFX_ATK_BASIC", "event:/SFX/combat/enemy/automaton/atk_basic",
     &Sounds::AUTOMATON_SFX_ATK_BASIC},
    {"AUTOMATON_VO_ATK", "event:/SFX/combat/enemy/automaton/vo_atk", &Sounds::AUTOMATON_VO_ATK},
    {"AUTOMATON_VO_HURT", "event:/SFX/combat/enemy/automaton/vo_hurt", &Sounds::AUTOMATON_VO_HURT},
    {"AUTOMATON_VO_DEATH", "event:/SFX/combat/enemy/automaton/vo_death",
     &Sounds::AUTOMATON_VO_DEATH},
    {"AUTOMATON_SFX_ATK_BOLT", "event:/SFX/combat/enemy/automaton/atk_bolt",
     &Sounds::AUTOMATON_SFX_ATK_BOLT},
    {"AUTOMATON_SFX_ATK_SELFDESTRUCT", "event:/SFX/combat/enemy/automaton/atk_selfdestruct",
     &Sounds::AUTOMATON_SFX_ATK_SELFDESTRUCT},
    {"BRAMBLE_SFX_ATK_BASIC", "event:/SFX/combat/enemy/bramble/atk_armorup",
     &Sounds::BRAMBLE_SFX_ATK_BASIC},
    {"BRAMBLE_VO_ATK", "event:/SFX/combat/enemy/bramble/vo_atk", &Sounds::BRAMBLE_VO_ATK},
    {"BRAMBLE_VO_HURT", "event:/SFX/combat/enemy/bramble/vo_hurt", &Sounds::BRAMBLE_VO_HURT},
    {"BRAMBLE_VO_DEATH", "event:/SFX/combat/enemy/bramble/vo_death", &Sounds::BRAMBLE_VO_DEATH},
    {"BRAMBLE_VO_APPEAR", "event:/SFX/combat/enemy/bramble/vo_appear", &Sounds::BRAMBLE_VO_APPEAR},
    {"ELMER_SFX_ATK_BASIC", "event:/SFX/combat/enemy/elmer/atk_basic",
     &Sounds::ELMER_SFX_ATK_BASIC},
    {"ELMER_VO_ATK", "event:/SFX/combat/enemy/elmer/vo_atk", &Sounds::ELMER_VO_ATK},
    {"ELMER_VO_HURT", "event:/SFX/combat/enemy/elmer/vo_hurt", &Sounds::ELMER_VO_HURT},
    {"ELMER_VO_DEATH", "event:/SFX/combat/enemy/elmer/vo_death", &Sounds::ELMER_VO_DEATH},
    {"ELMER_SFX_ATK_HEAL", "event:/SFX/combat/enemy/elmer/atk_heal", &Sounds::ELMER_SFX_ATK_HEAL},
    {"ELMER_VO_APPEAR", "event:/SFX/combat/enemy/elmer/vo_appear", &Sounds::ELMER_VO_APPEAR},
    {"VODUVAVO_SFX_ATK_BASIC", "event:/SFX/combat/enemy/voduvavo/atk_basic",
     &Sounds::VODUVAVO_SFX_ATK_BASIC},
    {"VODUVAVO_VO_ATK", "event:/SFX/combat/enemy/voduvavo/vo_atk", &Sounds::VODUVAVO_VO_ATK},
    {"VODUVAVO_VO_HURT", "event:/SFX/combat/enemy/voduvavo/vo_hurt", &Sounds::VODUVAVO_VO_HURT},
    {"VODUVAVO_VO_DEATH", "event:/SFX/combat/enemy/voduvavo/vo_death", &Sounds::VODUVAVO_VO_DEATH},
    {"VODUVAVO_SFX_ATK_DOOM", "event:/SFX/combat/enemy/voduvavo/atk_doom",
     &Sounds::VODUVAVO_SFX_ATK_DOOM},
    {"VODUVAVO_SFX_ATK_DOOM_FULL", "event:/SFX/combat/enemy/voduvavo/atk_doom_full",
     &Sounds::VODUVAVO_SFX_ATK_DOOM_FULL},
    {"VODUVAVO_VO_ENDINGSEQUENCE", "event:/SFX/combat/enemy/voduvavo/endingsequence",
     &Sounds::VODUVAVO_VO_ENDINGSEQUENCE},
    {"VODUVAVO_VO_APPEAR", "event:/SFX/combat/enemy/voduvavo/vo_appear",
     &Sounds::VODUVAVO_VO_APPEAR},
    {"VODUVAVO_VO_FIGHTSTART", "event:/SFX/combat/enemy/voduvavo/vo_fightstart",
     &Sounds::VODUVAVO_VO_FIGHTSTART},
    {"COMBAT_BLUNT", "event:/SFX/combat/ability/shared/blunt_sml", &Sounds::COMBAT_BLUNT},
    {"COMBAT_BLUNT_LRG", "event:/SFX/combat/ability/shared/blunt_lrg", &Sounds::COMBAT_BLUNT_LRG},
    {"COMBAT_SHARP_LRG", "event:/SFX/combat/ability/shared/sharp_lrg", &Sounds::COMBAT_SHARP_LRG},
    {"COMBAT_ATTACK_STAB", "event:/SFX/combat/ability/shared/sharp_sml",
     &Sounds::COMBAT_ATTACK_STAB},
    {"COMBAT_SPELL_FIRE", "event:/SFX/combat/ability/shared/fire", &Sounds::COMBAT_SPELL_FIRE},
    {"COMBAT_SPELL_ELECTRICITY", "event:/SFX/combat/ability/shared/electric",
     &Sounds::COMBAT_SPELL_ELECTRICITY},
    {"COMBAT_SPELL_ICE", "event:/SFX/combat/ability/shared/ice", &Sounds::COMBAT_SPELL_ICE},
    {"COMBAT_SPELL_DARK", "event:/SFX/combat/ability/shared/dark", &Sounds::COMBAT_SPELL_DARK},
    {"COMBAT_BUFF_DEFENSIVE", "event:/SFX/combat/ability/shared/buff_defensive",
     &Sounds::COMBAT_BUFF_DEFENSIVE},
    {"BUFF_RESTORE_DURABILITY", "event:/SFX/combat/ability/shared/restore_durability",
     &Sounds::BUFF_RESTORE_DURABILITY},
    {"BUFF_RECHARGE", "event:/SFX/combat/ability/shared/recharge", &Sounds::BUFF_RECHARGE},
    {"FRENZY", "event:/SFX/combat/ability/shared/frenzy", &Sounds::FRENZY},
    {"CREATE_ABILITY_MAGICALLY",
     "event:/SFX/combat/ability/shared/create_ability_magically_and_return_to_deck",
     &Sounds::CREATE_ABILITY_MAGICALLY},
    {"PUSH_TILE_OFF_BOARD", "event:/SFX/combat/ability/shared/push_tile_off_board",
     &Sounds::PUSH_TILE_OFF_BOARD},
    {"COMBAT_BUFF_OFFENSIVE", "event:/SFX/combat/ability/shared/buff_offensive",
     &Sounds::COMBAT_BUFF_OFFENSIVE},
    {"COMBAT_MEDITATE", "event:/SFX/combat/ability/shared/meditate", &Sounds::COMBAT_MEDITATE},
    {"BUFF_COST_REDUCED", "event:/SFX/combat/ability/shared/buff_cost_reduced",
     &Sounds::BUFF_COST_REDUCED},
    {"TRANSFORM", "event:/SFX/combat/ability/shared/transform", &Sounds::TRANSFORM},
    {"COMBAT_POTION", "event:/SFX/combat/ability/shared/potion_use", &Sounds::COMBAT_POTION},
    {"PIRATE_LOCKBOX", "event:/SFX/combat/ability/shared/pirate_lockbox", &Sounds::PIRATE_LOCKBOX},
    {"TREASURE_CHEST", "event:/SFX/combat/ability/shared/treasure_chest", &Sounds::TREASURE_CHEST},
    {"TRANQUILIZER", "event:/SFX/combat/ability/shared/tranquilizer", &Sounds::TRANQUILIZER},
    {"DOOM_COUNTER", "event:/SFX/combat/ability/shared/doom_counter", &Sounds::DOOM_COUNTER},
    {"INCREASE_BASE_ATK", "event:/SFX/combat/ability/shared/increase_base_atk",
     &Sounds::INCREASE_BASE_ATK},
    {"INCREASE_BASE_HEALTH", "event:/SFX/combat/ability/shared/increase_base_health",
     &Sounds::INCREASE_BASE_HEALTH},
    {"SHARPEN", "event:/SFX/combat/ability/vaziv/sharpen", &Sounds::SHARPEN},
    {"TAUNT", "event:/SFX/combat/ability/vaziv/taunt", &Sounds::TAUNT},
    {"SALVAGE", "event:/SFX/combat/ability/vaziv/salvage", &Sounds::SALVAGE},
    {"SHOOT_ARROW", "event:/SFX/combat/ability/vaziv/longbow", &Sounds::SHOOT_ARROW},
    {"SHOOT_BOLT", "event:/SFX/combat/ability/vaziv/crossbow", &Sounds::SHOOT_BOLT},
    {"CROWBAR", "event:/SFX/combat/ability/vaziv/crowbar", &Sounds::CROWBAR},
    {"BOAST", "event:/SFX/combat/ability/vaziv/boast_falls_to_bottom", &Sounds::BOAST},
    {"BOAST_USE", "event:/SFX/combat/ability/vaziv/boast_use", &Sounds::BOAST_USE},
    {"BATTLESONG", "event:/SFX/combat/ability/vaziv/battlesong", &Sounds::BATTLESONG},
    {"HAMSTRING", "event:/SFX/combat/ability/vaziv/hamstring", &Sounds::HAMSTRING},
    {"WARDRUMS", "event:/SFX/combat/ability/vaziv/wardrums", &Sounds::WARDRUMS},
    {"LIONSROAR", "event:/SFX/combat/ability/vaziv/lionsroar", &Sounds::LIONSROAR},
    {"TRANSFORM_SKELETON", "event:/SFX/combat/ability/revaderiv/frostbitecharm",
     &Sounds::TRANSFORM_SKELETON},
    {"COMBAT_SPELL_FIRE_AND_ICE", "event:/SFX/combat/ability/revaderiv/spellbenderbraces",
     &Sounds::COMBAT_SPELL_FIRE_AND_ICE},
    {"MAGIC_TOME", "event:/SFX/combat/ability/revaderiv/magictome", &Sounds::MAGIC_TOME},
    {"GUSTOFWIND", "event:/SFX/combat/ability/revaderiv/gustofwind", &Sounds::GUSTOFWIND},
    {"MYSTICDAGGER_BUFF", "event:/SFX/combat/ability/revaderiv/mysticdagger_buff",
     &Sounds::MYSTICDAGGER_BUFF},
    {"ALCHEMIST_BENCH", "event:/SFX/combat/ability/vavivovi/alchemistbench",
     &Sounds::ALCHEMIST_BENCH},
    {"BRIBE", "event:/SFX/combat/ability/vavivovi/bribe", &Sounds::BRIBE},
    {"FALSE_ALARM_BELL", "event:/SFX/combat/ability/vavivovi/falsealarm",
     &Sounds::FALSE_ALARM_BELL},
    {"HEIST", "event:/SFX/combat/ability/vavivovi/heist", &Sounds::HEIST},
    {"KNOCKOUT", "event:/SFX/combat/ability/vavivovi/knockout", &Sounds::KNOCKOUT},
    {"PICKPOCKET", "event:/SFX/combat/ability/vavivovi/pickpocket", &Sounds::PICKPOCKET},
    {"PLAGUEBRINGER", "event:/SFX/combat/ability/vavivovi/plaguebringer", &Sounds::PLAGUEBRINGER},
    {"COMBAT_POTION_POISON", "event:/SFX/combat/ability/vavivovi/potion_poison_use",
     &Sounds::COMBAT_POTION_POISON},
    {"SHURIKEN", "event:/SFX/combat/ability/vavivovi/shuriken", &Sounds::SHURIKEN},
    {"SINISTER_CHARM", "event:/SFX/combat/ability/vavivovi/sinistercharm", &Sounds::SINISTER_CHARM},
    {"DODGE", "event:/SFX/combat/ability/vavivovi/dodge", &Sounds::DODGE},
    {"BLADE_DANCER", "event:/SFX/combat/ability/vavivovi/bladedancer", &Sounds::BLADE_DANCER},
    {"FIRECRACKER", "event:/SFX/combat/ability/vavivovi/firecracker", &Sounds::FIRECRACKER},
    {"BOUNTY_INCREASES", "event:/SFX/combat/ability/vavivovi/bounty_increases",
     &Sounds::BOUNTY_INCREASES},
    {"BOUNTY_USE", "event:/SFX/combat/ability/vavivovi/bounty_use", &Sounds::BOUNTY_USE},
    {"BLOOD_MONEY", "event:/SFX/combat/ability/devevad/blood_money", &Sounds::BLOOD_MONEY},
    {"CARDOSOS_THIRST", "event:/SFX/combat/ability/devevad/cardosos_thirst",
     &Sounds::CARDOSOS_THIRST},
    {"ENFEEBLE", "event:/SFX/combat/ability/devevad/enfeeble", &Sounds::ENFEEBLE},
    {"DARK_RITUAL", "event:/SFX/combat/ability/devevad/dark_ritual", &Sounds::DARK_RITUAL},
    {"BARREL_AGED_DJINN", "event:/SFX/combat/ability/devevad/barrel_aged_djinn",
     &Sounds::BARREL_AGED_DJINN},
    {"SKELETON_PARTY", "event:/SFX/combat/ability/devevad/skeleton_party", &Sounds::SKELETON_PARTY},
    {"SUMMON_MINION_SKELETON", "event:/SFX/combat/ability/devevad/summon_minion_skeleton",
     &Sounds::SUMMON_MINION_SKELETON},
    {"SUMMON_MINION_TRASHGOLEM", "event:/SFX/combat/ability/devevad/summon_minion_trashgolem",
     &Sounds::SUMMON_MINION_TRASHGOLEM},
    {"TOMBSTONE_CREATE", "event:/SFX/combat/ability/devevad/tombstone_create",
     &Sounds::TOMBSTONE_CREATE},
    {"TOMBSTONE_USE", "event:/SFX/combat/ability/devevad/tombstone_use", &Sounds::TOMBSTONE_USE},
    {"LIFE_SIP", "event:/SFX/combat/ability/devevad/life_sip", &Sounds::LIFE_SIP},
    {"EQUIP_SKELETON", "event:/SFX/combat/ability/devevad/equip_skeleton", &Sounds::EQUIP_SKELETON},
    {"EQUIP_TRASHGOLEM", "event:/SFX/combat/ability/devevad/equip_trashgolem",
     &Sounds::EQUIP_TRASHGOLEM},
    {"REAP", "event:/SFX/combat/ability/devevad/reap", &Sounds::REAP},
    {"DEVOUR", "event:/SFX/combat/ability/devevad/devour", &Sounds::DEVOUR},
    {"CARDOSOS_SCYTHE", "event:/SFX/combat/ability/devevad/cardosos_scythe",
     &Sounds::CARDOSOS_SCYTHE},
    {"HAUNTING_BELL", "event:/SFX/combat/ability/devevad/haunting_bell", &Sounds::HAUNTING_BELL},
    {"FEAR", "event:/SFX/combat/ability/devevad/fear", &Sounds::FEAR},
    {"CALLOFTHEDEPTHS", "event:/SFX/combat/ability/devevad/callofthedepths",
     &Sounds::CALLOFTHEDEPTHS},
    {"TEMPTATION", "event:/SFX/combat/ability/vadi/temptation", &Sounds::TEMPTATION},
    {"SUMMON_MINION_ZEVEVUZ", "event:/SFX/combat/ability/vadi/summon_minion_zevevuz",
     &Sounds::SUMMON_MINION_ZEVEVUZ},
    {"EQUIP_ZEVEVUZ", "event:/SFX/combat/ability/vadi/equip_zevevuz", &Sounds::EQUIP_ZEVEVUZ},
    {"SPIRITSTONE_GET", "event:/SFX/combat/ability/vadi/spiritstone_get", &Sounds::SPIRITSTONE_GET},
    {"SPIRITSTONE_USE", "event:/SFX/combat/ability/vadi/spiritstone_use", &Sounds::SPIRITSTONE_USE},
    {"DEMONIC_BOX", "event:/SFX/combat/ability/vadi/demonicbox", &Sounds::DEMONIC_BOX},
    {"ILL_OMENS", "event:/SFX/combat/ability/vadi/illomens", &Sounds::ILL_OMENS},
    {"DARKEST_CUIRASS", "event:/SFX/combat/ability/vadi/darkestcuirass", &Sounds::DARKEST_CUIRASS},
    {"SHADOWBURN", "event:/SFX/combat/ability/vadi/shadowburn", &Sounds::SHADOWBURN},
    {"COMBAT_SPELL_HOLY_ATK", "event:/SFX/combat/ability/vadi/holy_atk",
     &Sounds::COMBAT_SPELL_HOLY_ATK},
    {"COMBAT_SPELL_HOLY_BUFF", "event:/SFX/combat/ability/vadi/holy_buff",
     &Sounds::COMBAT_SPELL_HOLY_BUFF},
    {"HOLY_GRENADE", "event:/SFX/combat/ability/vadi/holygrenade", &Sounds::HOLY_GRENADE},
    {"REVIVE", "event:/SFX/combat/ability/vadi/revive", &Sounds::REVIVE},
    {"EXORCISM", "event:/SFX/combat/ability/vadi/exorcism", &Sounds::EXORCISM},
    {"QUEENSGRAIL", "event:/SFX/combat/ability/vadi/queensgrail", &Sounds::QUEENSGRAIL},
    {"BECOME_CHOSEN", "event:/SFX/combat/ability/vadi/become_chosen", &Sounds::BECOME_CHOSEN},
    {"BECOME_QUEEN", "event:/SFX/combat/ability/vadi/become_queen", &Sounds::BECOME_QUEEN},
    {"SUMMON_MINION_TREANT", "event:/SFX/combat/ability/yorwen/summon_minion_treant",
     &Sounds::SUMMON_MINION_TREANT},
    {"EQUIP_TREANT", "event:/SFX/combat/ability/yorwen/equip_treant", &Sounds::EQUIP_TREANT},
    {"DISENGAGE", "event:/SFX/combat/ability/yorwen/disengage", &Sounds::DISENGAGE},
    {"HAWKEYE_VISOR", "event:/SFX/combat/ability/yorwen/hawkeyevisor", &Sounds::HAWKEYE_VISOR},
    {"WEAKSPOT", "event:/SFX/combat/ability/yorwen/weakspot", &Sounds::WEAKSPOT},
    {"BLOODHOUND", "event:/SFX/combat/ability/yorwen/bloodhound", &Sounds::BLOODHOUND},
    {"GET_BOW", "event:/SFX/combat/ability/yorwen/getbow", &Sounds::GET_BOW},
    {"MARK", "event:/SFX/combat/ability/yorwen/mark", &Sounds::MARK},
    {"OLBESSIE", "event:/SFX/combat/ability/yorwen/olbessie", &Sounds::OLBESSIE},
    {"SHOOT_GUN", "event:/SFX/combat/ability/yorwen/shoot_gun", &Sounds::SHOOT_GUN},
    {"FLAREGUN", "event:/SFX/combat/ability/yorwen/flaregun", &Sounds::FLAREGUN},
    {"TRAP_ARM", "event:/SFX/combat/ability/yorwen/trap_arm", &Sounds::TRAP_ARM},
    {"TRAP_TRIGGER", "event:/SFX/combat/ability/yorwen/trap_trigger", &Sounds::TRAP_TRIGGER},
    {"TRAP_IMPACT_EXPLOSIVE", "event:/SFX/combat/ability/yorwen/trap_impact_explosive",
     &Sounds::TRAP_IMPACT_EXPLOSIVE},
    {"TRAP_IMPACT_BEARTRAP", "event:/SFX/combat/ability/yorwen/trap_impact_beartrap",
     &Sounds::TRAP_IMPACT_BEARTRAP},
    {"HEARTSHOT", "event:/SFX/combat/ability/yorwen/heartshot", &Sounds::HEARTSHOT},
    {"RELOAD", "event:/SFX/combat/ability/yorwen/reload", &Sounds::RELOAD},
    {"TRAP_ARM_CAMPOUT", "event:/SFX/combat/ability/yorwen/trap_arm_campout",
     &Sounds::TRAP_ARM_CAMPOUT},
    {"SOOTHE_PET", "event:/SFX/combat/ability/yorwen/soothepet", &Sounds::SOOTHE_PET},
    {"DISTRACT", "event:/SFX/combat/ability/yorwen/distract", &Sounds::DISTRACT},
    {"VOLLEY", "event:/SFX/combat/ability/yorwen/volley", &Sounds::VOLLEY},
    {"CAMPOUT", "event:/SFX/combat/ability/yorwen/campout", &Sounds::CAMPOUT},
    {"VIDO_EQUIP", "event:/SFX/combat/ability/vido/equip", &Sounds::VIDO_EQUIP},
    {"VIDO_UNEQUIP", "event:/SFX/combat/ability/vido/unequip", &Sounds::VIDO_UNEQUIP},
    {"VIDO_SWIPE", "event:/SFX/combat/ability/vido/swipe", &Sounds::VIDO_SWIPE},
    {"VIDO_ROAR", "event:/SFX/combat/ability/vido/roar", &Sounds::VIDO_ROAR},
    {"VIDO_RUSH", "event:/SFX/combat/ability/vido/rush", &Sounds::VIDO_RUSH},
    {"VIDO_REVIVE", "event:/SFX/combat/ability/vido/revive", &Sounds::VIDO_REVIVE},
    {"VIDO_LEVELUP", "event:/SFX/combat/ability/vido/level_up", &Sounds::VIDO_LEVELUP},
    {"VIDO_LEVELUP_CHOOSE_ABILITY", "event:/SFX/combat/ability/vido/level_up_choose_ability",
     &Sounds::VIDO_LEVELUP_CHOOSE_ABILITY},
    {"VIDO_TAGTEAM", "event:/SFX/combat/ability/vido/tagteam", &Sounds::VIDO_TAGTEAM},
    {"IMPACT_PARRY", "event:/SFX/combat/impact/parry", &Sounds::IMPACT_PARRY},
    {"IMPACT_SHARP", "event:/SFX/combat/impact/sharp", &Sounds::IMPACT_SHARP},
    {"IMPACT_BLUNT", "event:/SFX/combat/impact/blunt", &Sounds::IMPACT_BLUNT},
    {"IMPACT_METAL", "event:/SFX/combat/impact/metal", &Sounds::IMPACT_METAL},
    {"IMPACT_SLIME", "event:/SFX/combat/impact/slime", &Sounds::IMPACT_SLIME},
    {"IMPACT_ELECTRIC", "event:/SFX/combat/impact/electric", &Sounds::IMPACT_ELECTRIC},
    {"IMPACT_FIRE", "event:/SFX/combat/impact/fire", &Sounds::IMPACT_FIRE},
    {"IMPACT_DISARM", "event:/SFX/combat/impact/disarm", &Sounds::IMPACT_DISARM},
    {"IMPACT_ETHEREAL", "event:/SFX/combat/impact/ethereal", &Sounds::IMPACT_ETHEREAL},
    {"IMPACT_ARMOR", "event:/SFX/combat/impact/armor", &Sounds::IMPACT_ARMOR},
    {"IMPACT_FIRE_DOT", "event:/SFX/combat/impact/fire_dot", &Sounds::IMPACT_FIRE_DOT},
    {"IMPACT_POISON", "event:/SFX/combat/impact/poison", &Sounds::IMPACT_POISON},
    {"IMPACT_POISON_DOT", "event:/SFX/combat/impact/poison_dot", &Sounds::IMPACT_POISON_DOT},
    {"IMPACT_WOOD", "event:/SFX/combat/impact/wood", &Sounds::IMPACT_WOOD},
    {"COMBAT_SELF_DAMAGE", "event:/SFX/combat/impact/self_damage", &Sounds::COMBAT_SELF_DAMAGE},
    {"IMPACT_LORDSHELM", "event:/SFX/combat/impact/lordshelm", &Sounds::IMPACT_LORDSHELM},
    {"IMPACT_GET_COIN", "event:/SFX/combat/impact/get_coin", &Sounds::IMPACT_GET_COIN},
    {"IMPACT_CORRUPTION", "event:/SFX/combat/impact/corruption", &Sounds::IMPACT_CORRUPTION},
    {"IMPACT_BLEED", "event:/SFX/combat/impact/bleed", &Sounds::IMPACT_BLEED},
    {"IMPACT_BLEED_INCREASES", "event:/SFX/combat/impact/bleed_increase",
     &Sounds::IMPACT_BLEED_INCREASES},
    {"TINKER", "event:/SFX/ui/perk/tinker", &Sounds::TINKER},
    {"JESTER_TRIGGERED", "event:/SFX/ui/perk/jester", &Sounds::JESTER_TRIGGERED},
    {"POET", "event:/SFX/ui/perk/poet", &Sounds::POET},
    {"BREWER", "event:/SFX/ui/perk/brewer", &Sounds::BREWER},
    {"CHOSEN_OVERHEAL_TRIGGER", "event:/SFX/ui/perk/chosen_overheal_trigger",
     &Sounds::CHOSEN_OVERHEAL_TRIGGER},
    {"DECK_OPEN", "event:/SFX/ui/general/deck_open", &Sounds::DECK_OPEN},
    {"DECK_CLOSE", "event:/SFX/ui/general/deck_close", &Sounds::DECK_CLOSE},
    {"DECK_TILE_PUT_DOWN", "event:/SFX/ui/general/deck_tile_put_down", &Sounds::DECK_TILE_PUT_DOWN},
    {"DECK_TILE_TAP", "event:/SFX/ui/general/deck_tile_tap", &Sounds::DECK_TILE_TAP},
    {"DECK_TILE_TRASH", "event:/SFX/ui/general/deck_tile_trash", &Sounds::DECK_TILE_TRASH},
    {"SETTINGS_OPEN", "event:/SFX/ui/general/settings_open", &Sounds::SETTINGS_OPEN},
    {"SETTINGS_CLOSE", "event:/SFX/ui/general/settings_close", &Sounds::SETTINGS_CLOSE},
    {"SETTINGS_GRAB_SLIDER", "event:/SFX/ui/general/settings_grab_slider",
     &Sounds::SETTINGS_GRAB_SLIDER},
    {"SETTINGS_RELEASE_SLIDER", "event:/SFX/ui/general/settings_release_slider",
     &Sounds::SETTINGS_RELEASE_SLIDER},
    {"SHOW_TUTORIAL_ELEMENT", "event:/SFX/ui/general/tutorial_element_show",
     &Sounds::SHOW_TUTORIAL_ELEMENT},
    {"DISMISS_TUTORIAL_ELEMENT", "event:/SFX/ui/general/tutorial_element_dismiss",
     &Sounds::DISMISS_TUTORIAL_ELEMENT},
    {"SHOW_TUTORIAL_ELEMENT_MAIN", "event:/SFX/ui/general/tutorial_element_show_main",
     &Sounds::SHOW_TUTORIAL_ELEMENT_MAIN},
    {"BUTTON_CLICK", "event:/SFX/ui/general/click", &Sounds::BUTTON_CLICK},
    {"ERROR", "event:/SFX/ui/general/error", &Sounds::ERROR},
    {"MAP_NODE_TAPPED", "event:/SFX/ui/general/click", &Sounds::MAP_NODE_TAPPED},
    {"MAIN_MENU_ENTER", "event:/SFX/ui/menu/enter", &Sounds::MAIN_MENU_ENTER},
    {"HERO_SELECT_ENTER", "event:/SFX/ui/menu/hero_select_enter", &Sounds::HERO_SELECT_ENTER},
    {"MAIN_MENU_ICONS_SLIDE_AWAY", "event:/SFX/ui/menu/icons_slide_away",
     &Sounds::MAIN_MENU_ICONS_SLIDE_AWAY},
    {"HERO_SELECT_TAP", "event:/SFX/ui/menu/hero_tap", &Sounds::HERO_SELECT_TAP},
    {"HERO_SELECT_PUT_DOWN", "event:/SFX/ui/menu/hero_putdown", &Sounds::HERO_SELECT_PUT_DOWN},
    {"HERO_SELECT_CHOOSE", "event:/SFX/ui/menu/hero_choose", &Sounds::HERO_SELECT_CHOOSE},
    {"RESUME_QUEST", "event:/SFX/ui/menu/resume_quest", &Sounds::RESUME_QUEST},
    {"GAMEMODE_ENTER", "event:/SFX/ui/menu/gamemode_enter", &Sounds::GAMEMODE_ENTER},
    {"MUTATIONMODE_ENTER", "event:/SFX/ui/menu/mutationmode_enter", &Sounds::MUTATIONMODE_ENTER},
    {"MUTATIONMODE_EXIT", "event:/SFX/ui/menu/mutationmode_exit", &Sounds::MUTATIONMODE_EXIT},
    {"MUTATIONMODE_MUTATION_NAVIGATE", "event:/SFX/ui/menu/mutationmode_mutation_navigate",
     &Sounds::MUTATIONMODE_MUTATION_NAVIGATE},
    {"MUTATIONMODE_HERO_NAVIGATE", "event:/SFX/ui/menu/mutationmode_hero_navigate",
     &Sounds::MUTATIONMODE_HERO_NAVIGATE},
    {"MUTATIONMODE_GAME_START", "event:/SFX/ui/menu/mutationmode_game_start",
     &Sounds::MUTATIONMODE_GAME_START},
    {"DAILYCHALLENGE_ENTER", "event:/SFX/ui/menu/daily_challenge_enter",
     &Sounds::DAILYCHALLENGE_ENTER},
    {"DAILYCHALLENGE_EXIT", "event:/SFX/ui/menu/daily_challenge_exit",
     &Sounds::DAILYCHALLENGE_EXIT},
    {"DAILYCHALLENGE_NAVIGATE", "event:/SFX/ui/menu/daily_challenge_navigate",
     &Sounds::DAILYCHALLENGE_NAVIGATE},
    {"HELP_SCREEN_ENTER", "event:/SFX/ui/menu/help_screen_enter", &Sounds::HELP_SCREEN_ENTER},
    {"HELP_SCREEN_EXIT", "event:/SFX/ui/menu/help_screen_exit", &Sounds::HELP_SCREEN_EXIT},
    {"GAME_RESTART", "event:/SFX/ui/menu/game_restart", &Sounds::GAME_RESTART},
    {"ENCYCLOPEDIA_FALL", "event:/SFX/ui/menu/encyclopedia_fall", &Sounds::ENCYCLOPEDIA_FALL},
    {"ENCYCLOPEDIA_PAGE_FORWARD", "event:/SFX/ui/menu/encyclopedia_page_forward",
     &Sounds::ENCYCLOPEDIA_PAGE_FORWARD},
    {"ENCYCLOPEDIA_PAGE_BACK", "event:/SFX/ui/menu/encyclopedia_page_back",
     &Sounds::ENCYCLOPEDIA_PAGE_BACK},
    {"MAP_SLIDE", "event:/SFX/ui/map/map_slide_in", &Sounds::MAP_SLIDE},
    {"MAP_UNFOLD", "event:/SFX/ui/map/map_unfold", &Sounds::MAP_UNFOLD},
    {"MAP_SLIDE_TO_NODE", "event:/SFX/ui/map/map_slide_to_node", &Sounds::MAP_SLIDE_TO_NODE},
    {"MAP_FOOTSTEP", "event:/SFX/ui/map/footstep", &Sounds::MAP_FOOTSTEP},
    {"MAP_MAGNIFYING_GLASS", "event:/SFX/ui/map/magnifying_glass_slide",
     &Sounds::MAP_MAGNIFYING_GLASS},
    {"MAP_TEXT_POPUP", "event:/SFX/ui/map/text_popup", &Sounds::MAP_TEXT_POPUP},
    {"COMBAT_THORNS_DEPLOYED", "event:/SFX/ui/dungeon/equip_thorns",
     &Sounds::COMBAT_THORNS_DEPLOYED},
    {"BOSS_APPEARS", "event:/SFX/ui/dungeon/boss_appears", &Sounds::BOSS_APPEARS},
    {"GAIN_XP", "event:/SFX/ui/dungeon/coins_get", &Sounds::GAIN_XP},
    {"COIN_SPEND", "event:/SFX/ui/dungeon/coins_spend", &Sounds::COIN_SPEND},
    {"DUNGEON_START", "event:/SFX/ui/dungeon/dungeon_start", &Sounds::DUNGEON_START},
    {"ACQUIRED_GEM", "event:/SFX/ui/dungeon/gem_get", &Sounds::ACQUIRED_GEM},
    {"COMBAT_HEAL", "event:/SFX/ui/dungeon/heal", &Sounds::COMBAT_HEAL},
    {"COMBAT_LIFESTEAL", "event:/SFX/ui/dungeon/lifesteal", &Sounds::COMBAT_LIFESTEAL},
    {"COMBAT_EQUIP_ITEM", "event:/SFX/ui/dungeon/equip_weapon", &Sounds::COMBAT_EQUIP_ITEM},
    {"COMBAT_EQUIP_WEAPONBUFF", "event:/SFX/ui/dungeon/equip_weaponbuff",
     &Sounds::COMBAT_EQUIP_WEAPONBUFF},
    {"EQUIP_POTION", "event:/SFX/ui/dungeon/equip_potion", &Sounds::EQUIP_POTION},
    {"ITEM_GET", "event:/SFX/ui/dungeon/item_get", &Sounds::ITEM_GET},
    {"ITEM_GET_INSTANT", "event:/SFX/ui/dungeon/item_get_instant", &Sounds::ITEM_GET_INSTANT},
    {"ITEM_GET_FULL_INVENTORY", "event:/SFX/ui/dungeon/item_get_full_inventory",
     &Sounds::ITEM_GET_FULL_INVENTORY},
    {"ITEM_LOOK_BANNER", "event:/SFX/ui/dungeon/item_look_banner_wave", &Sounds::ITEM_LOOK_BANNER},
    {"COMBAT_UNEQUIP_ITEM", "event:/SFX/ui/dungeon/unequip_item", &Sounds::COMBAT_UNEQUIP_ITEM},
    {"ITEM_SELL", "event:/SFX/ui/dungeon/item_sell", &Sounds::ITEM_SELL},
    {"NOTES_CLOSE", "event:/SFX/ui/dungeon/notes_close", &Sounds::NOTES_CLOSE},
    {"NOTES_OPEN", "event:/SFX/ui/dungeon/notes_open", &Sounds::NOTES_OPEN},
    {"TILE_LANDED", "event:/SFX/ui/dungeon/tile_landed", &Sounds::TILE_LANDED},
    {"TILE_PUT_DOWN", "event:/SFX/ui/dungeon/tile_put_down", &Sounds::TILE_PUT_DOWN},
    {"TILE_TAP", "event:/SFX/ui/dungeon/tile_tap_ability", &Sounds::TILE_TAP},
    {"TILE_TAP_ENEMY", "event:/SFX/ui/dungeon/tile_tap_enemy", &Sounds::TILE_TAP_ENEMY},
    {"TILE_SLIDE_DOWN", "event:/SFX/ui/dungeon/tile_slide_down", &Sounds::TILE_SLIDE_DOWN},
    {"TILE_ADD_TO_DECK", "event:/SFX/ui/dungeon/tile_add_to_deck", &Sounds::TILE_ADD_TO_DECK},
    {"DUNGEON_COMPLETE", "event:/SFX/ui/dungeon/victory_screen", &Sounds::DUNGEON_COMPLETE},
    {"DUNGEON_VICTORY", "event:/SFX/ui/dungeon/victory_screen", &Sounds::DUNGEON_VICTORY},
    {"DEFEAT", "event:/SFX/ui/dungeon/game_over_screen", &Sounds::DEFEAT},
    {"EXP_METER_FILLS", "event:/SFX/ui/dungeon/exp_meter_fills", &Sounds::EXP_METER_FILLS},
    {"LEVEL_UP", "event:/SFX/ui/dungeon/level_up", &Sounds::LEVEL_UP},
    {"GAME_VICTORY", "event:/SFX/ui/dungeon/game_ending_eagle_and_quest_complete",
     &Sounds::GAME_VICTORY},
    {"GAME_ENDING_VELKIN_RAISES_TV", "event:/SFX/ui/dungeon/game_ending_velkin_raises_tv",
     &Sounds::GAME_ENDING_VELKIN_RAISES_TV},
    {"GAME_ENDING_VELKIN_LOWERS_TV", "event:/SFX/ui/dungeon/game_ending_velkin_lowers_tv",
     &Sounds::GAME_ENDING_VELKIN_LOWERS_TV},
    {"GAME_ENDING_NUKA_TEA", "event:/SFX/ui/dungeon/game_ending_nuka_tea",
     &Sounds::GAME_ENDING_NUKA_TEA},
    {"VELKIN_LOWERS_BOARD", "event:/SFX/ui/dungeon/velkin_lowers_board",
     &Sounds::VELKIN_LOWERS_BOARD},
    {"CURSE_APPEAR", "event:/SFX/ui/dungeon/curse_appear", &Sounds::CURSE_APPEAR},
    {"CURSE_REMOVE", "event:/SFX/ui/dungeon/curse_remove", &Sounds::CURSE_REMOVE},
    {"ENEMY_BUFF_ADJACENT", "event:/SFX/ui/dungeon/enemy_buff_adjacent",
     &Sounds::ENEMY_BUFF_ADJACENT},
    {"ENEMY_GIVE_ARMOR", "event:/SFX/ui/dungeon/enemy_give_armor", &Sounds::ENEMY_GIVE_ARMOR},
    {"ENEMY_GIVE_ARMOR_ICON_APPEARS", "event:/SFX/ui/dungeon/enemy_give_armor_icon_appears",
     &Sounds::ENEMY_GIVE_ARMOR_ICON_APPEARS},
    {"HERO_PORTRAIT_SLIDES_AWAY", "event:/SFX/ui/dungeon/hero_portrait_slide_away",
     &Sounds::HERO_PORTRAIT_SLIDES_AWAY},
    {"BLESSING_SPAWN", "event:/SFX/ui/dungeon/blessing_spawn", &Sounds::BLESSING_SPAWN},
    {"BLESSING_DESPAWN", "event:/SFX/ui/dungeon/blessing_despawn", &Sounds::BLESSING_DESPAWN},
    {"SCORE_SCREEN_ENTER", "event:/SFX/ui/dungeon/score_screen_enter", &Sounds::SCORE_SCREEN_ENTER},
    {"SCORE_SCREEN_EXIT", "event:/SFX/ui/dungeon/score_screen_exit", &Sounds::SCORE_SCREEN_EXIT},
    {"GAIN_STEALTH", "event:/SFX/ui/combat/stealth_gain", &Sounds::GAIN_STEALTH},
    {"LOSE_STEALTH", "event:/SFX/ui/combat/stealth_lose", &Sounds::LOSE_STEALTH},
    {"COMBAT_TEXT_AMBUSH", "event:/SFX/ui/combat/text_ambush", &Sounds::COMBAT_TEXT_AMBUSH},
    {"COMBAT_TEXT_PIERCING", "event:/SFX/ui/combat/text_piercing", &Sounds::COMBAT_TEXT_PIERCING},
    {"COMBAT_TEXT_POISON", "event:/SFX/ui/combat/text_poison", &Sounds::COMBAT_TEXT_POISON},
    {"COMBAT_TEXT_DEFAULT", "event:/SFX/ui/combat/text_default", &Sounds::COMBAT_TEXT_DEFAULT},
    {"COMBAT_TEXT_BOSS", "event:/SFX/ui/combat/text_boss", &Sounds::COMBAT_TEXT_BOSS},
    {"COMBAT_TEXT_DISARM", "event:/SFX/ui/combat/text_disarm", &Sounds::COMBAT_TEXT_DISARM},
    {"COMBAT_TEXT_HEAL", "event:/SFX/ui/combat/text_heal", &Sounds::COMBAT_TEXT_HEAL},
    {"COMBAT_TEXT_SELFDAMAGE", "event:/SFX/ui/combat/text_selfdamage",
     &Sounds::COMBAT_TEXT_SELFDAMAGE},
    {"COMBAT_TEXT_BLOCK", "event:/SFX/ui/combat/text_block", &Sounds::COMBAT_TEXT_BLOCK},
    {"COMBAT_TEXT_SLEEP", "event:/SFX/ui/combat/text_sleep", &Sounds::COMBAT_TEXT_SLEEP},
    {"COMBAT_TEXT_RECHARGE", "event:/SFX/ui/combat/text_recharge", &Sounds::COMBAT_TEXT_RECHARGE},
    {"COMBAT_TEXT_WOUNDED", "event:/SFX/ui/combat/text_wounded", &Sounds::COMBAT_TEXT_WOUNDED},
    {"COMBAT_TEXT_DOOM", "event:/SFX/ui/combat/text_doom", &Sounds::COMBAT_TEXT_DOOM},
    {"COMBAT_VICTORY", "event:/SFX/ui/combat/combat_victory", &Sounds::COMBAT_VICTORY},
    {"BOSS_DEFEAT_IMPACT", "event:/SFX/ui/combat/boss_defeat_impact", &Sounds::BOSS_DEFEAT_IMPACT},
    {"BOSS_DEFEAT_ON_BOARD", "event:/SFX/ui/combat/boss_defeat_on_board",
     &Sounds::BOSS_DEFEAT_ON_BOARD},
    {"FLEE", "event:/SFX/ui/combat/flee", &Sounds::FLEE},
    {"FLEE_BUTTON_CLICK", "event:/SFX/ui/combat/flee_button_click", &Sounds::FLEE_BUTTON_CLICK},
    {"BOSS_BATTLE_BEGIN", "event:/SFX/ui/combat/boss_initiate_first_round",
     &Sounds::BOSS_BATTLE_BEGIN},
    {"ENEMY_DEFEAT", "event:/SFX/ui/combat/enemy_defeat", &Sounds::ENEMY_DEFEAT},
    {"ENEMY_DEFEAT_ON_BOARD", "event:/SFX/ui/combat/enemy_defeat_on_board",
     &Sounds::ENEMY_DEFEAT_ON_BOARD},
    {"COMBAT_ICONS_REAPPEAR", "event:/SFX/ui/combat/icons_reappear",
     &Sounds::COMBAT_ICONS_REAPPEAR},
    {"COMBAT_INITIATE_FIRST_ROUND", "event:/SFX/ui/combat/initiate_first_round",
     &Sounds::COMBAT_INITIATE_FIRST_ROUND},
    {"COMBAT_INITIATE_NEXT_ROUND", "event:/SFX/ui/combat/initiate_next_round",
     &Sounds::COMBAT_INITIATE_NEXT_ROUND},
    {"PARRY_WILL_OCCUR", "event:/SFX/ui/combat/parry_ready_full", &Sounds::PARRY_WILL_OCCUR},
    {"PARRY_PARTIAL", "event:/SFX/ui/combat/parry_ready_partial", &Sounds::PARRY_PARTIAL},
    {"ENRAGE", "event:/SFX/ui/combat/enrage", &Sounds::ENRAGE},
    {"ENEMY_GAINS_BLOCK", "event:/SFX/ui/combat/enemy_block", &Sounds::ENEMY_GAINS_BLOCK},
    {"ENEMY_STUN", "event:/SFX/ui/combat/enemy_stun", &Sounds::ENEMY_STUN},
    {"HERO_DEATH", "event:/SFX/ui/combat/hero_death", &Sounds::HERO_DEATH},
    {"WHOOSH_ATK_ICON", "event:/SFX/ui/combat/whoosh_atk_icon", &Sounds::WHOOSH_ATK_ICON},
    {"SHOP_EXIT", "event:/SFX/ui/shop/exit", &Sounds::SHOP_EXIT},
    {"INVENTORY_HIDE", "event:/SFX/ui/shop/inventory_hide", &Sounds::INVENTORY_HIDE},
    {"SHOP_BOX_FALL", "event:/SFX/ui/shop/inventory_show", &Sounds::SHOP_BOX_FALL},
    {"BUY_ITEM_IN_SHOP", "event:/SFX/ui/shop/item_buy", &Sounds::BUY_ITEM_IN_SHOP},
    {"SHOP_ITEM_PUT_DOWN", "event:/SFX/ui/shop/item_putdown", &Sounds::SHOP_ITEM_PUT_DOWN},
    {"SHOP_ITEM_TAP", "event:/SFX/ui/shop/item_tap", &Sounds::SHOP_ITEM_TAP},
    {"SHOP_ITEM_SCROLL", "event:/SFX/ui/shop/item_scroll", &Sounds::SHOP_ITEM_SCROLL},
    {"SHOP_REROLL", "event:/SFX/ui/shop/reroll", &Sounds::SHOP_REROLL},
    {"MINT_BOX_FALL", "event:/SFX/ui/shop/mint_box_fall", &Sounds::MINT_BOX_FALL},
    {"MINT_BOX_CLOSE", "event:/SFX/ui/shop/mint_box_close", &Sounds::MINT_BOX_CLOSE},
    {"MINT_BOX_TAP", "event:/SFX/ui/shop/mint_box_tap", &Sounds::MINT_BOX_TAP},
    {"MINT_BOX_OPEN", "event:/SFX/ui/shop/mint_box_open", &Sounds::MINT_BOX_OPEN},
    {"ACQUIRE_PERK", "event:/SFX/ui/shop/perk_confirm", &Sounds::ACQUIRE_PERK},
    {"PERK_TAP", "event:/SFX/ui/shop/perk_tap", &Sounds::PERK_TAP},
    {"PERK_TILE_COMING_UP_ENTER", "event:/SFX/ui/shop/perk_tile_coming_up_enter",
     &Sounds::PERK_TILE_COMING_UP_ENTER},
    {"PERK_SCREEN_ENTER", "event:/SFX/ui/shop/perk_screen_enter", &Sounds::PERK_SCREEN_ENTER},
    {"PERK_SCREEN_EXIT", "event:/SFX/ui/shop/perk_screen_exit", &Sounds::PERK_SCREEN_EXIT},
}};

const std::array<Field, 134> VELKIN_FIELDS = {{
    {"VO_HERO_SELECT", "event:/vo/en/velkin/menu/heroselect_enter",
     &Sounds::Velkin::VO_HERO_SELECT},
    {"VO_SELECT_VAZIV", "event:/vo/en/velkin/menu/select_vaziv", &Sounds::Velkin::VO_SELECT_VAZIV},
    {"VO_SELECT_REVADERIV", "event:/vo/en/velkin/menu/select_revaderiv",
     &Sounds::Velkin::VO_SELECT_REVADERIV},
    {"VO_SELECT_VADI", "event:/vo/en/velkin/menu/select_vadi", &Sounds::Velkin::VO_SELECT_VADI},
    {"VO_SELECT_VAVIVOVI", "event:/vo/en/velkin/menu/select_vavivovi",
     &Sounds::Velkin::VO_SELECT_VAVIVOVI},
    {"VO_SELECT_DEVEVAD", "event:/vo/en/velkin/menu/select_devevad",
     &Sounds::Velkin::VO_SELECT_DEVEVAD},
    {"VO_SELECT_YORWEN", "event:/vo/en/velkin/menu/select_yorwen",
     &Sounds::Velkin::VO_SELECT_YORWEN},
    {"VO_CHOOSE_HERO", "event:/vo/en/velkin/menu/choose_hero", &Sounds::Velkin::VO_CHOOSE_HERO},
    {"VO_CREDITS", "event:/vo/en/velkin/menu/credits", &Sounds::Velkin::VO_CREDITS},
    {"VO_DAILY_CHALLENGE", "event:/vo/en/velkin/menu/daily_challenge",
     &Sounds::Velkin::VO_DAILY_CHALLENGE},
    {"VO_DECK_OPEN", "event:/vo/en/velkin/menu/deck_open", &Sounds::Velkin::VO_DECK_OPEN},
    {"VO_ENCYCLOPEDIA_OPEN", "event:/vo/en/velkin/menu/encyclopedia_open",
     &Sounds::Velkin::VO_ENCYCLOPEDIA_OPEN},
    {"VO_HELP", "event:/vo/en/velkin/menu/help", &Sounds::Velkin::VO_HELP},
    {"VO_LEVEL_UP", "event:/vo/en/velkin/menu/level_up", &Sounds::Velkin::VO_LEVEL_UP},
    {"VO_RESUME_GAME", "event:/vo/en/velkin/menu/resume_game", &Sounds::Velkin::VO_RESUME_GAME},
    {"VO_RUN_HISTORY", "event:/vo/en/velkin/menu/run_history", &Sounds::Velkin::VO_RUN_HISTORY},
    {"VO_RUN_HISTORY_EMPTY", "event:/vo/en/velkin/menu/run_history_empty",
     &Sounds::Velkin::VO_RUN_HISTORY_EMPTY},
    {"VO_SETTINGS_VELKIN_CHATTY", "event:/vo/en/velkin/menu/settings_velkin_chatty",
     &Sounds::Velkin::VO_SETTINGS_VELKIN_CHATTY},
    {"VO_SETTINGS_VELKIN_QUIET", "event:/vo/en/velkin/menu/settings_velkin_quiet",
     &Sounds::Velkin::VO_SETTINGS_VELKIN_QUIET},
    {"VO_UNLOCK_HERO", "event:/vo/en/velkin/menu/settings_unlock_hero",
     &Sounds::Velkin::VO_UNLOCK_HERO},
    {"VO_SHOP_ENTER", "event:/vo/en/velkin/shop/shop_enter", &Sounds::Velkin::VO_SHOP_ENTER},
    {"VO_SHOP_EXIT", "event:/vo/en/velkin/shop/shop_exit", &Sounds::Velkin::VO_SHOP_EXIT},
    {"VO_BUY_WEAPONS_ARMOR", "event:/vo/en/velkin/shop/buy_weapons_armor",
     &Sounds::Velkin::VO_BUY_WEAPONS_ARMOR},
    {"VO_BUY_OTHER", "event:/vo/en/velkin/shop/buy_other", &Sounds::Velkin::VO_BUY_OTHER},
    {"VO_MAP_WANDER", "event:/vo/en/velkin/shop/map_wander", &Sounds::Velkin::VO_MAP_WANDER},
    {"VO_MINT_CANDIES_OPEN", "event:/vo/en/velkin/shop/mint_candies_open",
     &Sounds::Velkin::VO_MINT_CANDIES_OPEN},
    {"VO_CHOOSE_TRAIT", "event:/vo/en/velkin/shop/choose_trait", &Sounds::Velkin::VO_CHOOSE_TRAIT},
    {"VO_FLEE", "event:/vo/en/velkin/combat/flee", &Sounds::Velkin::VO_FLEE},
    {"VO_GAME_ENDING_NUKA_TEA", "event:/vo/en/velkin/combat/game_ending_nuka_tea",
     &Sounds::Velkin::VO_GAME_ENDING_NUKA_TEA},
    {"VO_DEFEAT_ENEMY", "event:/vo/en/velkin/combat/defeat_enemy",
     &Sounds::Velkin::VO_DEFEAT_ENEMY},
    {"VO_DEFEAT_BOSS", "event:/vo/en/velkin/combat/defeat_boss", &Sounds::Velkin::VO_DEFEAT_BOSS},
    {"VO_OBTAIN_CARD", "event:/vo/en/velkin/combat/obtain_card", &Sounds::Velkin::VO_OBTAIN_CARD},
    {"VO_DUNGEON_CLEAR", "event:/vo/en/velkin/combat/dungeon_clear",
     &Sounds::Velkin::VO_DUNGEON_CLEAR},
    {"VO_INITIATE_FIGHT", "event:/vo/en/velkin/combat/initiate_fight",
     &Sounds::Velkin::VO_INITIATE_FIGHT},
    {"VO_HEAL", "event:/vo/en/velkin/combat/heal", &Sounds::Velkin::VO_HEAL},
    {"VO_LOSS", "event:/vo/en/velkin/combat/loss", &Sounds::Velkin::VO_LOSS},
    {"VO_BOSS_GHOST_KING", "event:/vo/en/velkin/combat/boss_appears_ghost_king",
     &Sounds::Velkin::VO_BOSS_GHOST_KING},
    {"VO_BOSS_SKELETON_KING", "event:/vo/en/velkin/combat/boss_appears_skeleton_king",
     &Sounds::Velkin::VO_BOSS_SKELETON_KING},
    {"VO_BOSS_BRAMBLE", "event:/vo/en/velkin/combat/boss_appears_bramble",
     &Sounds::Velkin::VO_BOSS_BRAMBLE},
    {"VO_BOSS_SWAMPALINA", "event:/vo/en/velkin/combat/boss_appears_swampalina",
     &Sounds::Velkin::VO_BOSS_SWAMPALINA},
    {"VO_BOSS_ELMER", "event:/vo/en/velkin/combat/boss_appears_elmer",
     &Sounds::Velkin::VO_BOSS_ELMER},
    {"VO_BOSS_BARTHOLOMEW", "event:/vo/en/velkin/combat/boss_appears_bartholomew",
     &Sounds::Velkin::VO_BOSS_BARTHOLOMEW},
    {"VO_BOSS_CARDOSO", "event:/vo/en/velkin/combat/boss_appears_cardoso",
     &Sounds::Velkin::VO_BOSS_CARDOSO},
    {"VO_BOSS_EXILE", "event:/vo/en/velkin/combat/boss_appears_exile",
     &Sounds::Velkin::VO_BOSS_EXILE},
    {"VO_BOSS_ITCHITA", "event:/vo/en/velkin/combat/boss_appears_itchita",
     &Sounds::Velkin::VO_BOSS_ITCHITA},
    {"VO_BOSS_VODUVAVO", "event:/vo/en/velkin/combat/boss_appears_voduvavo",
     &Sounds::Velkin::VO_BOSS_VODUVAVO},
    {"VO_BOSS_WAGGU", "event:/vo/en/velkin/combat/boss_appears_waggu",
     &Sounds::Velkin::VO_BOSS_WAGGU},
    {"VO_DISCARD_TILE", "event:/vo/en/velkin/combat/discard_tile",
     &Sounds::Velkin::VO_DISCARD_TILE},
    {"VO_DUNGEON_START", "event:/vo/en/velkin/combat/dungeon_start",
     &Sounds::Velkin::VO_DUNGEON_START},
    {"VO_GAME_ENDING_01", "event:/vo/en/velkin/combat/game_ending_01",
     &Sounds::Velkin::VO_GAME_ENDING_01},
    {"VO_GAME_ENDING_02", "event:/vo/en/velkin/combat/game_ending_02",
     &Sounds::Velkin::VO_GAME_ENDING_02},
    {"VO_GAME_ENDING_03", "event:/vo/en/velkin/combat/game_ending_03",
     &Sounds::Velkin::VO_GAME_ENDING_03},
    {"VO_GAME_ENDING_04_VODUVAVO", "event:/vo/en/velkin/combat/game_ending_04_voduvavo",
     &Sounds::Velkin::VO_GAME_ENDING_04_VODUVAVO},
    {"VO_GAME_ENDING_05", "event:/vo/en/velkin/combat/game_ending_05",
     &Sounds::Velkin::VO_GAME_ENDING_05},
    {"VO_GAME_ENDING_06", "event:/vo/en/velkin/combat/game_ending_06",
     &Sounds::Velkin::VO_GAME_ENDING_06},
    {"VO_GAME_ENDING_07", "event:/vo/en/velkin/combat/game_ending_07",
     &Sounds::Velkin::VO_GAME_ENDING_07},
    {"VO_INCREASE_BASE_STAT", "event:/vo/en/velkin/combat/increase_base_stat",
     &Sounds::Velkin::VO_INCREASE_BASE_STAT},
    {"VO_VELKINS_NOTES_OPEN", "event:/vo/en/velkin/combat/velkins_notes_open",
     &Sounds::Velkin::VO_VELKINS_NOTES_OPEN},
    {"VO_OBTAIN_INSTANT", "event:/vo/en/velkin/combat/obtain_instant",
     &Sounds::Velkin::VO_OBTAIN_INSTANT},
    {"VO_QUIT_TO_MAIN_MENU", "event:/vo/en/velkin/combat/quit_to_main_menu",
     &Sounds::Velkin::VO_QUIT_TO_MAIN_MENU},
    {"VO_GEN_ERROR", "event:/vo/en/velkin/generic/generic_error", &Sounds::Velkin::VO_GEN_ERROR},
    {"ZH_CN_VO_HERO_SELECT", "event:/vo/zh_cn/velkin/menu/heroselect_enter",
     &Sounds::Velkin::ZH_CN_VO_HERO_SELECT},
    {"ZH_CN_VO_SELECT_VAZIV", "event:/vo/zh_cn/velkin/menu/select_vaziv",
     &Sounds::Velkin::ZH_CN_VO_SELECT_VAZIV},
    {"ZH_CN_VO_SELECT_REVADERIV", "event:/vo/zh_cn/velkin/menu/select_revaderiv",
     &Sounds::Velkin::ZH_CN_VO_SELECT_REVADERIV},
    {"ZH_CN_VO_SELECT_VADI", "event:/vo/zh_cn/velkin/menu/select_vadi",
     &Sounds::Velkin::ZH_CN_VO_SELECT_VADI},
    {"ZH_CN_VO_SELECT_VAVIVOVI", "event:/vo/zh_cn/velkin/menu/select_vavivovi",
     &Sounds::Velkin::ZH_CN_VO_SELECT_VAVIVOVI},
    {"ZH_CN_VO_SELECT_DEVEVAD", "event:/vo/zh_cn/velkin/menu/select_devevad",
     &Sounds::Velkin::ZH_CN_VO_SELECT_DEVEVAD},
    {"ZH_CN_VO_SELECT_YORWEN", "event:/vo/zh_cn/velkin/menu/select_yorwen",
     &Sounds::Velkin::ZH_CN_VO_SELECT_YORWEN},
    {"ZH_CN_VO_CHOOSE_HERO", "event:/vo/zh_cn/velkin/menu/choose_hero",
     &Sounds::Velkin::ZH_CN_VO_CHOOSE_HERO},
    {"ZH_CN_VO_CREDITS", "event:/vo/zh_cn/velkin/menu/credits", &Sounds::Velkin::ZH_CN_VO_CREDITS},
    {"ZH_CN_VO_DAILY_CHALLENGE", "event:/vo/zh_cn/velkin/menu/daily_challenge",
     &Sounds::Velkin::ZH_CN_VO_DAILY_CHALLENGE},
    {"ZH_CN_VO_DECK_OPEN", "event:/vo/zh_cn/velkin/menu/deck_open",
     &Sounds::Velkin::ZH_CN_VO_DECK_OPEN},
    {"ZH_CN_VO_ENCYCLOPEDIA_OPEN", "event:/vo/zh_cn/velkin/menu/encyclopedia_open",
     &Sounds::Velkin::ZH_CN_VO_ENCYCLOPEDIA_OPEN},
    {"ZH_CN_VO_HELP", "event:/vo/zh_cn/velkin/menu/help", &Sounds::Velkin::ZH_CN_VO_HELP},
    {"ZH_CN_VO_LEVEL_UP", "event:/vo/zh_cn/velkin/menu/level_up",
     &Sounds::Velkin::ZH_CN_VO_LEVEL_UP},
    {"ZH_CN_VO_RESUME_GAME", "event:/vo/zh_cn/velkin/menu/resume_game",
     &Sounds::Velkin::ZH_CN_VO_RESUME_GAME},
    {"ZH_CN_VO_RUN_HISTORY", "event:/vo/zh_cn/velkin/menu/run_history",
     &Sounds::Velkin::ZH_CN_VO_RUN_HISTORY},
    {"ZH_CN_VO_RUN_HISTORY_EMPTY", "event:/vo/zh_cn/velkin/menu/run_history_empty",
     &Sounds::Velkin::ZH_CN_VO_RUN_HISTORY_EMPTY},
    {"ZH_CN_VO_SETTINGS_VELKIN_CHATTY", "event:/vo/zh_cn/velkin/menu/settings_velkin_chatty",
     &Sounds::Velkin::ZH_CN_VO_SETTINGS_VELKIN_CHATTY},
    {"ZH_CN_VO_SETTINGS_VELKIN_QUIET", "event:/vo/zh_cn/velkin/menu/settings_velkin_quiet",
     &Sounds::Velkin::ZH_CN_VO_SETTINGS_VELKIN_QUIET},
    {"ZH_CN_VO_UNLOCK_HERO", "event:/vo/zh_cn/velkin/menu/settings_unlock_hero",
     &Sounds::Velkin::ZH_CN_VO_UNLOCK_HERO},
    {"ZH_CN_VO_SHOP_ENTER", "event:/vo/zh_cn/velkin/shop/shop_enter",
     &Sounds::Velkin::ZH_CN_VO_SHOP_ENTER},
    {"ZH_CN_VO_SHOP_EXIT", "event:/vo/zh_cn/velkin/shop/shop_exit",
     &Sounds::Velkin::ZH_CN_VO_SHOP_EXIT},
    {"ZH_CN_VO_BUY_WEAPONS_ARMOR", "event:/vo/zh_cn/velkin/shop/buy_weapons_armor",
     &Sounds::Velkin::ZH_CN_VO_BUY_WEAPONS_ARMOR},
    {"ZH_CN_VO_BUY_OTHER", "event:/vo/zh_cn/velkin/shop/buy_other",
     &Sounds::Velkin::ZH_CN_VO_BUY_OTHER},
    {"ZH_CN_VO_MAP_WANDER", "event:/vo/zh_cn/velkin/shop/map_wander",
     &Sounds::Velkin::ZH_CN_VO_MAP_WANDER},
    {"ZH_CN_VO_MINT_CANDIES_OPEN", "event:/vo/zh_cn/velkin/shop/mint_candies_open",
     &Sounds::Velkin::ZH_CN_VO_MINT_CANDIES_OPEN},
    {"ZH_CN_VO_CHOOSE_TRAIT", "event:/vo/zh_cn/velkin/shop/choose_trait",
     &Sounds::Velkin::ZH_CN_VO_CHOOSE_TRAIT},
    {"ZH_CN_VO_FLEE", "event:/vo/zh_cn/velkin/combat/flee", &Sounds::Velkin::ZH_CN_VO_FLEE},
    {"ZH_CN_VO_GAME_ENDING_NUKA_TEA", "event:/vo/zh_cn/velkin/combat/game_ending_nuka_tea",
     &Sounds::Velkin::ZH_CN_VO_GAME_ENDING_NUKA_TEA},
    {"ZH_CN_VO_DEFEAT_ENEMY", "event:/vo/zh_cn/velkin/combat/defeat_enemy",
     &Sounds::Velkin::ZH_CN_VO_DEFEAT_ENEMY},
    {"ZH_CN_VO_DEFEAT_BOSS", "event:/vo/zh_cn/velkin/combat/defeat_boss",
     &Sounds::Velkin::ZH_CN_VO_DEFEAT_BOSS},
    {"ZH_CN_VO_OBTAIN_CARD", "event:/vo/zh_cn/velkin/combat/obtain_card",
     &Sounds::Velkin::ZH_CN_VO_OBTAIN_CARD},
    {"ZH_CN_VO_DUNGEON_CLEAR", "event:/vo/zh_cn/velkin/combat/dungeon_clear",
     &Sounds::Velkin::ZH_CN_VO_DUNGEON_CLEAR},
    {"ZH_CN_VO_INITIATE_FIGHT", "event:/vo/zh_cn/velkin/combat/initiate_fight",
     &Sounds::Velkin::ZH_CN_VO_INITIATE_FIGHT},
    {"ZH_CN_VO_HEAL", "event:/vo/zh_cn/velkin/combat/heal", &Sounds::Velkin::ZH_CN_VO_HEAL},
    {"ZH_CN_VO_LOSS", "event:/vo/zh_cn/velkin/combat/loss", &Sounds::Velkin::ZH_CN_VO_LOSS},
    {"ZH_CN_VO_BOSS_GHOST_KING", "event:/vo/zh_cn/velkin/combat/boss_appears_ghost_king",
     &Sounds::Velkin::ZH_CN_VO_BOSS_GHOST_KING},
    {"ZH_CN_VO_BOSS_SKELETON_KING", "event:/vo/zh_cn/velkin/combat/boss_appears_skeleton_king",
     &Sounds::Velkin::ZH_CN_VO_BOSS_SKELETON_KING},
    {"ZH_CN_VO_BOSS_BRAMBLE", "event:/vo/zh_cn/velkin/combat/boss_appears_bramble",
     &Sounds::Velkin::ZH_CN_VO_BOSS_BRAMBLE},
    {"ZH_CN_VO_BOSS_SWAMPALINA", "event:/vo/zh_cn/velkin/combat/boss_appears_swampalina",
     &Sounds::Velkin::ZH_CN_VO_BOSS_SWAMPALINA},
    {"ZH_CN_VO_BOSS_ELMER", "event:/vo/zh_cn/velkin/combat/boss_appears_elmer",
     &Sounds::Velkin::ZH_CN_VO_BOSS_ELMER},
    {"ZH_CN_VO_BOSS_BARTHOLOMEW", "event:/vo/zh_cn/velkin/combat/boss_appears_bartholomew",
     &Sounds::Velkin::ZH_CN_VO_BOSS_BARTHOLOMEW},
    {"ZH_CN_VO_BOSS_CARDOSO", "event:/vo/zh_cn/velkin/combat/boss_appears_cardoso",
     &Sounds::Velkin::ZH_CN_VO_BOSS_CARDOSO},
    {"ZH_CN_VO_BOSS_EXILE", "event:/vo/zh_cn/velkin/combat/boss_appears_exile",
     &Sounds::Velkin::ZH_CN_VO_BOSS_EXILE},
    {"ZH_CN_VO_BOSS_ITCHITA", "event:/vo/zh_cn/velkin/combat/boss_appears_itchita",
     &Sounds::Velkin::ZH_CN_VO_BOSS_ITCHITA},
    {"ZH_CN_VO_BOSS_VODUVAVO", "event:/vo/zh_cn/velkin/combat/boss_appears_voduvavo",
     &Sounds::Velkin::ZH_CN_VO_BOSS_VODUVAVO},
    {"ZH_CN_VO_BOSS_WAGGU", "event:/vo/zh_cn/velkin/combat/boss_appears_waggu",
     &Sounds::Velkin::ZH_CN_VO_BOSS_WAGGU},
    {"ZH_CN_VO_DISCARD_TILE", "event:/vo/zh_cn/velkin/combat/discard_tile",
     &Sounds::Velkin::ZH_CN_VO_DISCARD_TILE},
    {"ZH_CN_VO_DUNGEON_START", "event:/vo/zh_cn/velkin/combat/dungeon_start",
     &Sounds::Velkin::ZH_CN_VO_DUNGEON_START},
    {"ZH_CN_VO_GAME_ENDING_01", "event:/vo/zh_cn/velkin/combat/game_ending_01",
     &Sounds::Velkin::ZH_CN_VO_GAME_ENDING_01},
    {"ZH_CN_VO_GAME_ENDING_02", "event:/vo/zh_cn/velkin/combat/game_ending_02",
     &Sounds::Velkin::ZH_CN_VO_GAME_ENDING_02},
    {"ZH_CN_VO_GAME_ENDING_03", "event:/vo/zh_cn/velkin/combat/game_ending_03",
     &Sounds::Velkin::ZH_CN_VO_GAME_ENDING_03},
    {"ZH_CN_VO_GAME_ENDING_04_VODUVAVO", "event:/vo/zh_cn/velkin/combat/game_ending_04_voduvavo",
     &Sounds::Velkin::ZH_CN_VO_GAME_ENDING_04_VODUVAVO},
    {"ZH_CN_VO_GAME_ENDING_05", "event:/vo/zh_cn/velkin/combat/game_ending_05",
     &Sounds::Velkin::ZH_CN_VO_GAME_ENDING_05},
    {"ZH_CN_VO_GAME_ENDING_06", "event:/vo/zh_cn/velkin/combat/game_ending_06",
     &Sounds::Velkin::ZH_CN_VO_GAME_ENDING_06},
    {"ZH_CN_VO_GAME_ENDING_07", "event:/vo/zh_cn/velkin/combat/game_ending_07",
     &Sounds::Velkin::ZH_CN_VO_GAME_ENDING_07},
    {"ZH_CN_VO_INCREASE_BASE_STAT", "event:/vo/zh_cn/velkin/combat/increase_base_stat",
     &Sounds::Velkin::ZH_CN_VO_INCREASE_BASE_STAT},
    {"ZH_CN_VO_VELKINS_NOTES_OPEN", "event:/vo/zh_cn/velkin/combat/velkins_notes_open",
     &Sounds::Velkin::ZH_CN_VO_VELKINS_NOTES_OPEN},
    {"ZH_CN_VO_OBTAIN_INSTANT", "event:/vo/zh_cn/velkin/combat/obtain_instant",
     &Sounds::Velkin::ZH_CN_VO_OBTAIN_INSTANT},
    {"ZH_CN_VO_QUIT_TO_MAIN_MENU", "event:/vo/zh_cn/velkin/combat/quit_to_main_menu",
     &Sounds::Velkin::ZH_CN_VO_QUIT_TO_MAIN_MENU},
    {"ZH_CN_VO_GEN_ERROR", "event:/vo/zh_cn/velkin/generic/generic_error",
     &Sounds::Velkin::ZH_CN_VO_GEN_ERROR},
    {"VO_DAMAGE_BIG_TAKE", "event:/vo/en/velkin/combat/damage_big_take",
     &Sounds::Velkin::VO_DAMAGE_BIG_TAKE},
    {"VO_DAMAGE_BIG_DEAL", "event:/vo/en/velkin/combat/damage_big_deal",
     &Sounds::Velkin::VO_DAMAGE_BIG_DEAL},
    {"VO_PARRY", "event:/vo/en/velkin/combat/parry", &Sounds::Velkin::VO_PARRY},
    {"VO_DEFEAT_VODUVAVO", "event:/vo/en/velkin/combat/defeat_voduvavo",
     &Sounds::Velkin::VO_DEFEAT_VODUVAVO},
    {"VO_DUNGEON_CLEAR_FINAL", "event:/vo/en/velkin/combat/dungeon_clear_final",
     &Sounds::Velkin::VO_DUNGEON_CLEAR_FINAL},
    {"VO_GEN_SURPRISE", "event:/vo/en/velkin/generic/generic_surprise",
     &Sounds::Velkin::VO_GEN_SURPRISE},
    {"ZH_CN_VO_DAMAGE_BIG_TAKE", "event:/vo/zh_cn/velkin/combat/damage_big_take",
     &Sounds::Velkin::ZH_CN_VO_DAMAGE_BIG_TAKE},
    {"ZH_CN_VO_DAMAGE_BIG_DEAL", "event:/vo/zh_cn/velkin/combat/damage_big_deal",
     &Sounds::Velkin::ZH_CN_VO_DAMAGE_BIG_DEAL},
    {"ZH_CN_VO_PARRY", "event:/vo/zh_cn/velkin/combat/parry", &Sounds::Velkin::ZH_CN_VO_PARRY},
    {"ZH_CN_VO_DEFEAT_VODUVAVO", "event:/vo/zh_cn/velkin/combat/defeat_voduvavo",
     &Sounds::Velkin::ZH_CN_VO_DEFEAT_VODUVAVO},
    {"ZH_CN_VO_DUNGEON_CLEAR_FINAL", "event:/vo/zh_cn/velkin/combat/dungeon_clear_final",
     &Sounds::Velkin::ZH_CN_VO_DUNGEON_CLEAR_FINAL},
    {"ZH_CN_VO_GEN_SURPRISE", "event:/vo/zh_cn/velkin/generic/generic_surprise",
     &Sounds::Velkin::ZH_CN_VO_GEN_SURPRISE},
}};

} // namespace

std::span<const Sounds::Field> Sounds::Fields()
{
    return SOUND_FIELDS;
}

std::span<const Sounds::Field> Sounds::Velkin::Fields()
{
    return VELKIN_FIELDS;
}

} // namespace game
