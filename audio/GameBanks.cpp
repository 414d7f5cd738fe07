#include "audio/GameBanks.h"

#include "audio/MusicDesign.h"
#include "audio/SoundWords.h"
#include "audio/Sounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/BankDefinition.h"
#include "engine/audio/SoundPalette.h"

#include <string_view>
#include <unordered_set>

namespace game
{
namespace
{

using Kind = engine::SoundPalette::Kind;
using engine::EventDefinition;

constexpr const char* MUSIC_BUS = "bus:/music";
constexpr const char* SFX_BUS = "bus:/sfx";
constexpr const char* AMBIENCE_BUS = "bus:/sfx/ambience";
constexpr const char* UI_BUS = "bus:/sfx/ui";
constexpr const char* COMBAT_BUS = "bus:/sfx/combat";

constexpr float MUSIC_FADE_SECONDS = 2.0f;
constexpr float LOOP_FADE_SECONDS = 0.6f;

// Events whose sound, loop or parameter the path alone does not tell.
struct Special
{
    const std::string* field;
    Kind kind;
    const char* pitchParameter = "";
    float semitonesPerUnit = 1.0f;
    const char* loopEndParameter = "";
};

const std::vector<Special>& Specials()
{
    static const std::vector<Special> specials = {
        {&Sounds::AMB_FIRE, Kind::FireBed},
        {&Sounds::AMB_PERFECTSTORM_LOOP, Kind::StormBed},
        {&Sounds::AMB_PERFECTSTORM_STOP, Kind::Rumble},
        {&Sounds::AMB_GAMEOVER_WIND, Kind::WindBed},
        {&Sounds::AMB_MAINMENU_CANDLE, Kind::CandleBed},
        {&Sounds::AMB_CABIN, Kind::RoomBed},
        {&Sounds::INTRO_WIND_RATTLE, Kind::WindBed, "zoomIntro", 4.0f},
        {&Sounds::DRAMATIC_INTRO_SOUND, Kind::Rumble},
        {&Sounds::EXP_METER_FILLS, Kind::HumBed, "expMeterFilling", 12.0f},
        {&Sounds::ACQUIRED_GEM, Kind::Sparkle, "gemNumber", 1.0f},
        {&Sounds::ENRAGE, Kind::Shout, "enrageCounter", 1.0f},
        {&Sounds::DOOM_COUNTER, Kind::Dark, "doomCounter", 2.0f},
        {&Sounds::COMBAT_TEXT_DOOM, Kind::Dark, "doomCounter", 2.0f},
        {&Sounds::Velkin::VO_MAP_WANDER, Kind::SpeechBed, "", 1.0f, "mapIsEnded"},
        {&Sounds::Velkin::ZH_CN_VO_MAP_WANDER, Kind::SpeechBed, "", 1.0f, "mapIsEnded"},
    };
    return specials;
}

// The path the field was declared with, whatever the language loader made of it since.
std::string_view DeclaredPath(const std::string* field)
{
    for (std::span<const Sounds::Field> fields : {Sounds::Fields(), Sounds::Velkin::Fields()})
    {
        for (const Sounds::Field& entry : fields)
        {
            if (entry.path == field)
            {
                return entry.declaredPath;
            }
        }
    }
    return {};
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string BusFor(std::string_view path)
{
    if (StartsWith(path, "event:/MUSIC/"))
    {
        return MUSIC_BUS;
    }
    if (StartsWith(path, "event:/vo/"))
    {
        return Sounds::VO_BUS;
    }
    if (StartsWith(path, "event:/SFX/ambience/"))
    {
        return AMBIENCE_BUS;
    }
    if (StartsWith(path, "event:/SFX/ui/"))
    {
        return UI_BUS;
    }
    return COMBAT_BUS;
}

engine::SnapshotRecipe Snapshot(std::string_view path)
{
    engine::SnapshotRecipe snapshot;
    if (path == Sounds::DUNGEON_CLEAR_SNAPSHOT)
    {
        snapshot.levels = {{MUSIC_BUS, 0.4f}, {AMBIENCE_BUS, 0.4f}};
        snapshot.fadeInSeconds = 0.3f;
        snapshot.fadeOutSeconds = 1.0f;
    }
    else if (path == Sounds::DUCK_AMBIENCES_SNAPSHOT)
    {
        snapshot.levels = {{AMBIENCE_BUS, 0.3f}};
        snapshot.fadeInSeconds = 0.3f;
        snapshot.fadeOutSeconds = 0.6f;
    }
    else if (path == Sounds::COMBAT_VIEW_SNAPSHOT)
    {
        snapshot.levels = {{MUSIC_BUS, 0.6f}, {AMBIENCE_BUS, 0.5f}};
        snapshot.fadeInSeconds = 0.4f;
        snapshot.fadeOutSeconds = 0.8f;
    }
    else if (path == Sounds::SETTINGS_FASTER_ANIMATIONS_SNAPSHOT)
    {
        // Quicker animations crowd the sounds together; the beds step back to leave room.
        snapshot.levels = {{AMBIENCE_BUS, 0.7f}, {COMBAT_BUS, 0.85f}};
        snapshot.fadeInSeconds = 0.2f;
        snapshot.fadeOutSeconds = 0.4f;
    }
    return snapshot;
}

EventDefinition Design(std::string_view path)
{
    EventDefinition event;
    event.path = std::string(path);
    if (StartsWith(path, "snapshot:/"))
    {
        event.content = Snapshot(path);
        return event;
    }
    event.bus = BusFor(path);
    if (std::optional<engine::MusicRecipe> music = MusicDesign::ForPath(event.path))
    {
        event.content = std::move(*music);
        event.fadeOutSeconds = MUSIC_FADE_SECONDS;
        return event;
    }

    Kind kind = SoundWords::KindFor(path);
    for (const Special& special : Specials())
    {
        if (DeclaredPath(special.field) == path)
        {
            kind = special.kind;
            event.pitchParameter = special.pitchParameter;
            event.semitonesPerUnit = special.semitonesPerUnit;
            event.loopEndParameter = special.loopEndParameter;
        }
    }
    const engine::SoundRecipe recipe =
        engine::SoundPalette::Make(kind, engine::SoundPalette::Hash(path));
    if (recipe.loopSeconds > 0.0f)
    {
        event.fadeOutSeconds = LOOP_FADE_SECONDS;
    }
    event.content = recipe;

    if (StartsWith(path, "event:/vo/"))
    {
        // Hundreds of lines, a few of them heard in a session: each is rendered when first
        // spoken, which keeps most of them out of memory.
        event.isPreloaded = false;
        event.triggerChanceParameter = GameBanks::VO_TRIGGER_PARAMETER;
        event.parameterDefaults.push_back({GameBanks::VO_TRIGGER_PARAMETER, 1.0f});
    }
    else if (Contains(path, "/hero/vadi/") && event.pitchParameter.empty())
    {
        // In her shadow form the priest's voice and blows sound lower.
        event.pitchParameter = GameBanks::VADI_QUEEN_PARAMETER;
        event.semitonesPerUnit = -5.0f;
    }
    if (StartsWith(path, "event:/SFX/combat/"))
    {
        // The blows, cries and spells of every hero and monster, most of the sound held: a run
        // hears one hero's and those of the monsters it meets, so each is rendered when first
        // heard (a few milliseconds) rather than all of them kept from the start.
        event.isPreloaded = false;
    }
    return event;
}

engine::BankDefinition Bank(const char* name)
{
    engine::BankDefinition bank;
    bank.name = name;
    return bank;
}

// The paths of the fields as declared, not as the language loader may have rewritten them.
void AddEvents(engine::BankDefinition& bank, std::span<const Sounds::Field> fields,
               bool wantsChinese)
{
    std::unordered_set<std::string_view> added;
    for (const Sounds::Field& field : fields)
    {
        const std::string_view path = field.declaredPath;
        const bool isEvent = StartsWith(path, "event:/") || StartsWith(path, "snapshot:/");
        if (!isEvent || Contains(path, "/vo/zh_cn/") != wantsChinese || !added.insert(path).second)
        {
            continue;
        }
        bank.events.push_back(Design(path));
    }
}

engine::BankDefinition BuildMasterBank()
{
    engine::BankDefinition bank = Bank(GameBanks::MASTER_BANK);
    bank.buses = {{MUSIC_BUS, ""},   {SFX_BUS, ""},         {AMBIENCE_BUS, SFX_BUS},
                  {UI_BUS, SFX_BUS}, {COMBAT_BUS, SFX_BUS}, {Sounds::VO_BUS, ""}};
    bank.vcas = {{Sounds::MUSIC_VCA, {MUSIC_BUS}},
                 {Sounds::SFX_VCA, {SFX_BUS}},
                 {Sounds::VO_VCA, {Sounds::VO_BUS}}};
    AddEvents(bank, Sounds::Fields(), false);
    AddEvents(bank, Sounds::Velkin::Fields(), false);
    return bank;
}

engine::BankDefinition BuildChineseVoBank()
{
    engine::BankDefinition bank = Bank(GameBanks::ZH_CN_VO_BANK);
    AddEvents(bank, Sounds::Velkin::Fields(), true);
    return bank;
}

} // namespace

const engine::BankDefinition& GameBanks::MasterBank()
{
    static const engine::BankDefinition bank = BuildMasterBank();
    return bank;
}

const engine::BankDefinition& GameBanks::ChineseVoBank()
{
    static const engine::BankDefinition bank = BuildChineseVoBank();
    return bank;
}

void GameBanks::AddSources(engine::AudioSystem& audio)
{
    audio.AddBankSource(MasterBank());
    audio.AddBankSource(ChineseVoBank());
}

} // namespace game
