#include "audio/GameBanks.h"

#include "engine/audio/BankDefinition.h"
#include "engine/audio/SoundPalette.h"

#include <gtest/gtest.h>
#include <string_view>
#include <variant>

namespace game
{
namespace
{

using Kind = engine::SoundPalette::Kind;

const engine::EventDefinition* FindEvent(std::string_view path)
{
    for (const engine::BankDefinition* bank :
         {&GameBanks::MasterBank(), &GameBanks::ChineseVoBank()})
    {
        for (const engine::EventDefinition& event : bank->events)
        {
            if (event.path == path)
            {
                return &event;
            }
        }
    }
    return nullptr;
}

bool SameLayers(const engine::SoundRecipe& a, const engine::SoundRecipe& b)
{
    if (a.layers.size() != b.layers.size() || a.peak != b.peak || a.loopSeconds != b.loopSeconds ||
        a.seed != b.seed)
    {
        return false;
    }
    for (std::size_t i = 0; i < a.layers.size(); ++i)
    {
        const engine::ToneLayer& x = a.layers[i];
        const engine::ToneLayer& y = b.layers[i];
        if (x.waveform != y.waveform || x.startHz != y.startHz || x.endHz != y.endHz ||
            x.delaySeconds != y.delaySeconds || x.lengthSeconds != y.lengthSeconds ||
            x.gain != y.gain || x.lowpassHz != y.lowpassHz || x.highpassHz != y.highpassHz)
        {
            return false;
        }
    }
    return true;
}

// Each event's sound is the palette's recipe of the kind its path's words choose, seeded by the
// path. The cases follow the order in which the words are tried: our own names first, then the
// common sound words in their order, the voice lines, the folders when the last part says
// nothing, and the events whose sound the path does not tell.
TEST(GameBanksTest, EachPathGetsTheSoundItsWordsChoose)
{
    struct Case
    {
        const char* path;
        Kind kind;
        const char* pitchParameter = "";
    };
    const Case cases[] = {
        // Our own names, ahead of every common word.
        {"event:/SFX/combat/ability/vadi/demonicbox", Kind::Chest},
        {"event:/SFX/combat/ability/vadi/shadowburn", Kind::Burst},
        {"event:/SFX/combat/ability/vadi/become_queen", Kind::Chime},
        {"event:/SFX/combat/ability/vadi/queensgrail", Kind::Chime},
        {"event:/SFX/combat/ability/vavivovi/falsealarm", Kind::Bell},
        {"event:/SFX/combat/ability/devevad/barrel_aged_djinn", Kind::Bubble},
        {"event:/SFX/combat/ability/devevad/tombstone_use", Kind::Knock},
        {"event:/SFX/combat/ability/vido/tagteam", Kind::Rise},
        {"event:/SFX/combat/ability/vido/level_up_choose_ability", Kind::Sparkle},
        {"event:/SFX/combat/ability/yorwen/getbow", Kind::Twang},
        {"event:/SFX/combat/impact/lordshelm", Kind::Clang},
        {"event:/SFX/ui/perk/jester", Kind::Sparkle},
        {"event:/SFX/ui/menu/game_restart", Kind::Whoosh},
        {"event:/SFX/ui/combat/text_boss", Kind::Rumble},
        {"event:/SFX/ui/combat/boss_initiate_first_round", Kind::Rumble},
        {"event:/SFX/ui/dungeon/game_ending_eagle_and_quest_complete", Kind::Fanfare},
        // The names of tiles and abilities that the common words know.
        {"event:/SFX/combat/ability/vavivovi/bribe", Kind::Coin},
        {"event:/SFX/combat/ability/vavivovi/bounty_use", Kind::Coin},
        {"event:/SFX/combat/ability/vavivovi/heist", Kind::Coin},
        {"event:/SFX/combat/ability/vavivovi/pickpocket", Kind::Coin},
        {"event:/SFX/combat/ability/shared/pirate_lockbox", Kind::Chest},
        {"event:/SFX/combat/ability/vaziv/longbow", Kind::Twang},
        {"event:/SFX/combat/ability/vaziv/crossbow", Kind::Twang},
        {"event:/SFX/combat/ability/vavivovi/shuriken", Kind::Twang},
        {"event:/SFX/combat/ability/vaziv/crowbar", Kind::Clang},
        {"event:/SFX/combat/ability/vaziv/hamstring", Kind::Slash},
        {"event:/SFX/combat/ability/devevad/cardosos_scythe", Kind::Slash},
        {"event:/SFX/combat/ability/yorwen/trap_impact_beartrap", Kind::Bang},
        {"event:/SFX/combat/ability/vadi/exorcism", Kind::Chime},
        {"event:/SFX/combat/ability/vavivovi/alchemistbench", Kind::Bubble},
        {"event:/SFX/ui/dungeon/lifesteal", Kind::Bubble},
        {"event:/SFX/ui/perk/tinker", Kind::Clang},
        {"event:/SFX/combat/ability/vadi/illomens", Kind::Dark},
        // An earlier word wins whatever else the path says.
        {"event:/SFX/ui/shop/perk_tap", Kind::Click},
        {"event:/SFX/ui/shop/perk_confirm", Kind::Sparkle},
        {"event:/SFX/combat/impact/get_coin", Kind::Coin},
        {"event:/SFX/ui/general/deck_tile_put_down", Kind::Knock},
        {"event:/SFX/ui/general/deck_open", Kind::Paper},
        {"event:/SFX/combat/impact/fire_dot", Kind::Burst},
        {"event:/SFX/combat/impact/poison_dot", Kind::Bubble},
        {"event:/SFX/combat/impact/bleed_increase", Kind::Slash},
        {"event:/SFX/ambience/intro/door_knock", Kind::Knock},
        {"event:/SFX/ambience/intro/peephole_open", Kind::Paper},
        // Voice lines, by what the voice does, or a narrator's line by its folder.
        {"event:/SFX/combat/enemy/treant/vo_atk", Kind::Shout},
        {"event:/SFX/combat/hero/vaziv/vo_hurt", Kind::Grunt},
        {"event:/SFX/combat/enemy/cardoso/vo_death", Kind::Groan},
        {"event:/SFX/combat/enemy/voduvavo/vo_appear", Kind::Speech},
        {"event:/vo/en/velkin/combat/defeat_boss", Kind::Speech},
        {"event:/vo/zh_cn/velkin/menu/choose_hero", Kind::Speech},
        // The folders decide when the last part holds no known word; else a soft tick.
        {"event:/SFX/combat/impact/disarm", Kind::Blow},
        {"event:/SFX/combat/impact/ethereal", Kind::Blow},
        {"event:/SFX/combat/enemy/treant/atk_basic", Kind::Tick},
        // The priest's own sounds bend lower in her shadow form.
        {"event:/SFX/combat/hero/vadi/atk_basic", Kind::Tick, "isVadiQueen"},
        {"event:/SFX/combat/hero/vadi/vo_hurt", Kind::Grunt, "isVadiQueen"},
        // Loops and pitched events that the path alone does not tell.
        {"event:/SFX/ambience/dungeon/fire", Kind::FireBed},
        {"event:/SFX/ambience/dungeon/perfectstorm", Kind::StormBed},
        {"event:/SFX/ambience/dungeon/game_over_wind", Kind::WindBed},
        {"event:/SFX/ambience/mainmenu/candleburn", Kind::CandleBed},
        {"event:/SFX/ambience/general/cabin", Kind::RoomBed},
        {"event:/SFX/ambience/intro/wind_rattle", Kind::WindBed, "zoomIntro"},
        {"event:/SFX/combat/ability/shared/doom_counter", Kind::Dark, "doomCounter"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        const engine::EventDefinition* event = FindEvent(c.path);
        ASSERT_NE(event, nullptr) << "not in the banks";
        const auto* recipe = std::get_if<engine::SoundRecipe>(&event->content);
        ASSERT_NE(recipe, nullptr);
        const engine::SoundRecipe expected =
            engine::SoundPalette::Make(c.kind, engine::SoundPalette::Hash(c.path));
        EXPECT_TRUE(SameLayers(*recipe, expected));
        EXPECT_EQ(event->pitchParameter, c.pitchParameter);
    }
}

} // namespace
} // namespace game
