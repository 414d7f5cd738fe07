#include "audio/MusicDesign.h"

#include "audio/MusicManager.h"
#include "audio/Sounds.h"

#include <initializer_list>
#include <vector>

namespace game
{
namespace
{

using engine::MusicEnding;
using engine::MusicGate;
using engine::MusicLayer;
using engine::MusicNote;
using engine::MusicRecipe;
using engine::SoundRecipe;
using engine::ToneLayer;
using engine::Waveform;

// Pitched instruments are rendered at middle C and bent to each note.
constexpr float MIDDLE_C = 261.63f;
constexpr int BAR = 16;

using Chord = std::vector<int>;
using Progression = std::vector<Chord>;

ToneLayer Tone(Waveform waveform, float hz, float length, float attack, float decayPower,
               float gain = 1.0f)
{
    ToneLayer layer;
    layer.waveform = waveform;
    layer.startHz = hz;
    layer.endHz = hz;
    layer.lengthSeconds = length;
    layer.attackSeconds = attack;
    layer.decayPower = decayPower;
    layer.gain = gain;
    return layer;
}

SoundRecipe Instrument(std::initializer_list<ToneLayer> layers, float peak = 0.7f)
{
    SoundRecipe recipe;
    recipe.layers = layers;
    recipe.peak = peak;
    return recipe;
}

SoundRecipe Pluck()
{
    ToneLayer body = Tone(Waveform::Triangle, MIDDLE_C, 0.7f, 0.003f, 3.0f);
    body.lowpassHz = 3200.0f;
    return Instrument({body, Tone(Waveform::Sine, MIDDLE_C * 2.0f, 0.4f, 0.003f, 4.0f, 0.3f)});
}

SoundRecipe Pad()
{
    ToneLayer a = Tone(Waveform::Saw, MIDDLE_C, 3.2f, 0.3f, 0.8f);
    a.lowpassHz = 900.0f;
    ToneLayer b = Tone(Waveform::Saw, MIDDLE_C * 1.006f, 3.2f, 0.35f, 0.8f, 0.8f);
    b.lowpassHz = 900.0f;
    b.vibratoHz = 0.4f;
    b.vibratoSemitones = 0.05f;
    return Instrument({a, b}, 0.6f);
}

SoundRecipe Bass()
{
    ToneLayer body = Tone(Waveform::Triangle, MIDDLE_C, 0.6f, 0.005f, 1.5f);
    body.lowpassHz = 1200.0f;
    return Instrument({body, Tone(Waveform::Sine, MIDDLE_C, 0.6f, 0.005f, 1.5f, 0.6f)});
}

SoundRecipe Brass()
{
    ToneLayer body = Tone(Waveform::Square, MIDDLE_C, 0.7f, 0.04f, 1.2f);
    body.lowpassHz = 1400.0f;
    ToneLayer edge = Tone(Waveform::Saw, MIDDLE_C, 0.7f, 0.06f, 1.5f, 0.5f);
    edge.lowpassHz = 2200.0f;
    return Instrument({body, edge}, 0.6f);
}

SoundRecipe Bell()
{
    return Instrument({Tone(Waveform::Sine, MIDDLE_C, 1.6f, 0.002f, 2.0f),
                       Tone(Waveform::Sine, MIDDLE_C * 2.76f, 0.9f, 0.002f, 3.0f, 0.35f),
                       Tone(Waveform::Sine, MIDDLE_C * 5.4f, 0.4f, 0.002f, 3.0f, 0.15f)},
                      0.6f);
}

SoundRecipe Choir()
{
    ToneLayer voice = Tone(Waveform::Saw, MIDDLE_C, 4.0f, 0.8f, 0.6f);
    voice.lowpassHz = 1100.0f;
    voice.vibratoHz = 5.0f;
    voice.vibratoSemitones = 0.15f;
    ToneLayer air = Tone(Waveform::Noise, 1.0f, 4.0f, 0.8f, 0.6f, 0.05f);
    air.lowpassHz = 2500.0f;
    air.highpassHz = 800.0f;
    return Instrument({voice, air}, 0.5f);
}

SoundRecipe Drone()
{
    ToneLayer low = Tone(Waveform::Saw, MIDDLE_C, 7.0f, 1.0f, 0.5f);
    low.lowpassHz = 500.0f;
    ToneLayer beat = Tone(Waveform::Saw, MIDDLE_C * 1.01f, 7.0f, 1.2f, 0.5f, 0.8f);
    beat.lowpassHz = 500.0f;
    return Instrument({low, beat}, 0.6f);
}

// Drums sound at the music's root, so their notes are written at semitone 0.
SoundRecipe Kick()
{
    ToneLayer thump = Tone(Waveform::Sine, 150.0f, 0.3f, 0.001f, 2.5f);
    thump.endHz = 45.0f;
    return Instrument({thump}, 0.8f);
}

SoundRecipe Snare()
{
    ToneLayer rattle = Tone(Waveform::Noise, 1.0f, 0.18f, 0.001f, 2.5f);
    rattle.highpassHz = 1000.0f;
    rattle.lowpassHz = 6000.0f;
    return Instrument({rattle, Tone(Waveform::Triangle, 200.0f, 0.08f, 0.001f, 3.0f, 0.5f)});
}

SoundRecipe Hat()
{
    ToneLayer tick = Tone(Waveform::Noise, 1.0f, 0.05f, 0.001f, 3.0f);
    tick.highpassHz = 7000.0f;
    return Instrument({tick}, 0.5f);
}

SoundRecipe Tom()
{
    ToneLayer body = Tone(Waveform::Sine, 110.0f, 0.35f, 0.001f, 2.0f);
    body.endHz = 70.0f;
    ToneLayer skin = Tone(Waveform::Noise, 1.0f, 0.06f, 0.001f, 3.0f, 0.3f);
    skin.lowpassHz = 1500.0f;
    return Instrument({body, skin}, 0.8f);
}

MusicLayer Layer(SoundRecipe instrument, float instrumentHz, float gain, int patternSteps)
{
    MusicLayer layer;
    layer.instrument = std::move(instrument);
    layer.instrumentHz = instrumentHz;
    layer.gain = gain;
    layer.patternSteps = patternSteps;
    return layer;
}

MusicLayer Pitched(SoundRecipe instrument, float gain, int patternSteps)
{
    return Layer(std::move(instrument), MIDDLE_C, gain, patternSteps);
}

MusicLayer Drum(SoundRecipe instrument, float rootHz, float gain, std::initializer_list<int> steps,
                int patternSteps = BAR)
{
    MusicLayer layer = Layer(std::move(instrument), rootHz, gain, patternSteps);
    for (int step : steps)
    {
        layer.notes.push_back(MusicNote{step, 1, 0, 1.0f});
    }
    return layer;
}

// Each chord held for stepsPerChord, its notes shifted by octave semitones.
void Chords(MusicLayer& layer, const Progression& chords, int stepsPerChord, int octave)
{
    for (std::size_t i = 0; i < chords.size(); ++i)
    {
        for (int note : chords[i])
        {
            layer.notes.push_back(
                MusicNote{static_cast<int>(i) * stepsPerChord, stepsPerChord, note + octave, 1.0f});
        }
    }
}

// The chords broken into notes every `every` steps, walking the chord by the given indices.
void Arpeggio(MusicLayer& layer, const Progression& chords, int stepsPerChord,
              std::initializer_list<int> walk, int every, int octave)
{
    for (std::size_t i = 0; i < chords.size(); ++i)
    {
        const Chord& chord = chords[i];
        int step = 0;
        std::size_t index = 0;
        const std::vector<int> order(walk);
        while (step < stepsPerChord)
        {
            const int tone = order[index % order.size()];
            const int octaveUp = tone / static_cast<int>(chord.size());
            const int note = chord[static_cast<std::size_t>(tone) % chord.size()] + 12 * octaveUp;
            layer.notes.push_back(MusicNote{static_cast<int>(i) * stepsPerChord + step, every,
                                            note + octave, index % 4 == 0 ? 1.0f : 0.75f});
            step += every;
            ++index;
        }
    }
}

// The chord roots on the given steps of each chord.
void Roots(MusicLayer& layer, const Progression& chords, int stepsPerChord,
           std::initializer_list<int> steps, int length, int octave)
{
    for (std::size_t i = 0; i < chords.size(); ++i)
    {
        for (int step : steps)
        {
            layer.notes.push_back(MusicNote{static_cast<int>(i) * stepsPerChord + step, length,
                                            chords[i].front() + octave, 1.0f});
        }
    }
}

MusicGate Set(const char* parameter)
{
    return MusicGate{parameter, true};
}

MusicGate Clear(const char* parameter)
{
    return MusicGate{parameter, false};
}

int Steps(const Progression& chords, int stepsPerChord)
{
    return static_cast<int>(chords.size()) * stepsPerChord;
}

MusicRecipe Base(float beatsPerMinute, float rootHz)
{
    MusicRecipe recipe;
    recipe.beatsPerMinute = beatsPerMinute;
    recipe.stepsPerBeat = 4;
    recipe.stepsPerBar = BAR;
    recipe.rootHz = rootHz;
    recipe.layerFadeSeconds = 1.2f;
    return recipe;
}

// The dungeon and boss tracks: exploring, battle and boss sections over one progression.
MusicRecipe DungeonTrack(float beatsPerMinute, float rootHz, const Progression& chords,
                         std::initializer_list<int> walk, float battleWeight)
{
    using M = MusicManager;
    MusicRecipe recipe = Base(beatsPerMinute, rootHz);
    const int length = Steps(chords, BAR);

    MusicLayer pad = Pitched(Pad(), 0.09f, length);
    Chords(pad, chords, BAR, 0);
    recipe.layers.push_back(pad);

    MusicLayer bass = Pitched(Bass(), 0.26f, length);
    Roots(bass, chords, BAR, {0, 8}, 6, -12);
    bass.gates = {Clear(M::PROPERTY_DUNGEON_IN_BATTLE)};
    recipe.layers.push_back(bass);

    MusicLayer melody = Pitched(Pluck(), 0.13f, length);
    Arpeggio(melody, chords, BAR, walk, 2, 12);
    melody.gates = {Clear(M::PROPERTY_DUNGEON_IN_BATTLE), Clear(M::PROPERTY_BOSS_APPEARS)};
    recipe.layers.push_back(melody);

    MusicLayer kick = Drum(Kick(), rootHz, 0.4f * battleWeight, {0, 6, 8, 11});
    MusicLayer snare = Drum(Snare(), rootHz, 0.22f * battleWeight, {4, 12});
    MusicLayer hat = Drum(Hat(), rootHz, 0.08f * battleWeight, {0, 2, 4, 6, 8, 10, 12, 14});
    for (MusicLayer* drum : {&kick, &snare, &hat})
    {
        drum->gates = {Set(M::PROPERTY_DUNGEON_IN_BATTLE)};
        recipe.layers.push_back(*drum);
    }

    MusicLayer drive = Pitched(Bass(), 0.24f, length);
    Roots(drive, chords, BAR, {0, 2, 4, 6, 8, 10, 12, 14}, 2, -12);
    drive.gates = {Set(M::PROPERTY_DUNGEON_IN_BATTLE)};
    recipe.layers.push_back(drive);

    MusicLayer stabs = Pitched(Brass(), 0.07f * battleWeight, length);
    for (std::size_t i = 0; i < chords.size(); ++i)
    {
        for (int step : {0, 3, 6, 10})
        {
            for (int note : chords[i])
            {
                stabs.notes.push_back(
                    MusicNote{static_cast<int>(i) * BAR + step, 2, note, step == 0 ? 1.0f : 0.7f});
            }
        }
    }
    stabs.gates = {Set(M::PROPERTY_DUNGEON_IN_BATTLE), Clear(M::PROPERTY_BOSS_BATTLE)};
    recipe.layers.push_back(stabs);

    MusicLayer drone = Pitched(Drone(), 0.12f, 2 * BAR);
    drone.notes = {MusicNote{0, 2 * BAR, -12, 1.0f}, MusicNote{0, 2 * BAR, -6, 0.7f}};
    drone.gates = {Set(M::PROPERTY_BOSS_APPEARS), Clear(M::PROPERTY_IS_BOSS_DEAD)};
    recipe.layers.push_back(drone);

    MusicLayer toms = Drum(Tom(), rootHz, 0.3f, {0, 3, 6, 8, 10, 12, 13, 14, 15});
    toms.gates = {Set(M::PROPERTY_BOSS_BATTLE)};
    recipe.layers.push_back(toms);

    MusicLayer choir = Pitched(Choir(), 0.1f, 2 * BAR);
    choir.notes = {MusicNote{0, 2 * BAR, 0, 1.0f}, MusicNote{0, 2 * BAR, 1, 0.8f},
                   MusicNote{0, 2 * BAR, 7, 0.8f}};
    choir.gates = {Set(M::PROPERTY_IS_VODUVAVO)};
    recipe.layers.push_back(choir);

    MusicLayer bells = Pitched(Bell(), 0.1f, 2 * BAR);
    Arpeggio(bells, {{0, 4, 7}, {5, 9, 12}}, BAR, {0, 1, 2, 3}, 4, 12);
    bells.gates = {Set(M::PROPERTY_IS_BOSS_DEAD), Clear(M::PROPERTY_DUNGEON_IN_BATTLE)};
    recipe.layers.push_back(bells);

    MusicLayer fanfare = Pitched(Brass(), 0.3f, 28);
    fanfare.notes = {MusicNote{0, 2, 0, 1.0f},   MusicNote{2, 2, 4, 1.0f},
                     MusicNote{4, 2, 7, 1.0f},   MusicNote{6, 2, 12, 1.0f},
                     MusicNote{8, 12, 12, 1.0f}, MusicNote{8, 12, 7, 0.7f},
                     MusicNote{8, 12, 4, 0.7f}};
    recipe.endings.push_back(MusicEnding{M::PROPERTY_DUNGEON_IS_WON, fanfare});

    MusicLayer dirge = Pitched(Pad(), 0.22f, 48);
    dirge.notes = {MusicNote{0, 8, 0, 1.0f},     MusicNote{8, 8, -2, 1.0f},
                   MusicNote{16, 8, -4, 1.0f},   MusicNote{24, 8, -5, 1.0f},
                   MusicNote{32, 16, -12, 1.0f}, MusicNote{32, 16, -9, 0.8f}};
    recipe.endings.push_back(MusicEnding{M::PROPERTY_DUNGEON_IS_LOST, dirge});
    return recipe;
}

} // namespace

std::optional<engine::MusicRecipe> MusicDesign::ForPath(const std::string& path)
{
    if (path == Sounds::MUSIC_MAP)
    {
        return Map();
    }
    if (path == Sounds::MUSIC_A_DUNGEON)
    {
        return DungeonA();
    }
    if (path == Sounds::MUSIC_B_DUNGEON)
    {
        return DungeonB();
    }
    if (path == Sounds::MUSIC_BOSS)
    {
        return Boss();
    }
    if (path == Sounds::MUSIC_SHOP)
    {
        return Shop();
    }
    if (path == Sounds::MUSIC_LOSS)
    {
        return Loss();
    }
    if (path == Sounds::MUSIC_OMINOUS)
    {
        return Ominous();
    }
    if (path == Sounds::MUSIC_ETHEREAL)
    {
        return Ethereal();
    }
    return std::nullopt;
}

MusicRecipe MusicDesign::Map()
{
    // F major, unhurried: I V vi IV.
    const Progression chords = {{0, 4, 7}, {-5, -1, 2}, {-3, 0, 4}, {-7, -3, 0}};
    MusicRecipe recipe = Base(76.0f, 174.61f);
    const int length = Steps(chords, BAR);
    MusicLayer pad = Pitched(Pad(), 0.1f, length);
    Chords(pad, chords, BAR, 0);
    MusicLayer bells = Pitched(Bell(), 0.12f, length);
    Arpeggio(bells, chords, BAR, {0, 2, 1, 3, 2, 1, 0, 1}, 2, 12);
    MusicLayer bass = Pitched(Bass(), 0.2f, length);
    Roots(bass, chords, BAR, {0, 10}, 6, -12);
    recipe.layers = {pad, bells, bass};

    MusicLayer cadence = Pitched(Bell(), 0.14f, 24);
    cadence.notes = {MusicNote{0, 2, 19, 1.0f}, MusicNote{2, 2, 16, 1.0f},
                     MusicNote{4, 2, 12, 1.0f}, MusicNote{6, 12, 12, 1.0f},
                     MusicNote{6, 12, 0, 0.8f}};
    recipe.endings.push_back(MusicEnding{MusicManager::PROPERTY_MAP_END, cadence});
    return recipe;
}

MusicRecipe MusicDesign::DungeonA()
{
    // A minor: i VI III VII.
    return DungeonTrack(96.0f, 220.0f, {{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}},
                        {0, 1, 2, 1, 2, 3, 2, 1}, 1.0f);
}

MusicRecipe MusicDesign::DungeonB()
{
    // D minor: i iv VI v.
    return DungeonTrack(88.0f, 146.83f, {{0, 3, 7}, {5, 8, 12}, {-4, 0, 3}, {7, 10, 14}},
                        {0, 2, 1, 2, 0, 2, 3, 2}, 1.0f);
}

MusicRecipe MusicDesign::Boss()
{
    // E minor with a flattened second: i bII i VII, faster and heavier.
    return DungeonTrack(120.0f, 164.81f, {{0, 3, 7}, {1, 5, 8}, {0, 3, 7}, {-2, 2, 5}},
                        {0, 1, 2, 3, 2, 1, 0, 2}, 1.3f);
}

MusicRecipe MusicDesign::Shop()
{
    // G major, jaunty: I IV V I.
    const Progression chords = {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {0, 4, 7}};
    MusicRecipe recipe = Base(112.0f, 196.0f);
    const int length = Steps(chords, BAR);
    MusicLayer bass = Pitched(Bass(), 0.26f, length);
    for (std::size_t i = 0; i < chords.size(); ++i)
    {
        const int bar = static_cast<int>(i) * BAR;
        const int root = chords[i].front() - 12;
        bass.notes.push_back(MusicNote{bar, 3, root, 1.0f});
        bass.notes.push_back(MusicNote{bar + 4, 3, root + 7, 0.8f});
        bass.notes.push_back(MusicNote{bar + 8, 3, root, 1.0f});
        bass.notes.push_back(MusicNote{bar + 12, 3, root + 7, 0.8f});
    }
    MusicLayer offbeats = Pitched(Pluck(), 0.08f, length);
    for (std::size_t i = 0; i < chords.size(); ++i)
    {
        for (int step : {2, 6, 10, 14})
        {
            for (int note : chords[i])
            {
                offbeats.notes.push_back(
                    MusicNote{static_cast<int>(i) * BAR + step, 1, note, 0.8f});
            }
        }
    }
    MusicLayer tune = Pitched(Bell(), 0.1f, length);
    Arpeggio(tune, chords, BAR, {2, 1, 0, 1, 2, 3, 4, 3}, 2, 12);
    MusicLayer hat = Drum(Hat(), 196.0f, 0.06f, {2, 6, 10, 14});
    recipe.layers = {bass, offbeats, tune, hat};

    MusicLayer goodbye = Pitched(Pluck(), 0.14f, 16);
    goodbye.notes = {MusicNote{0, 2, 0, 1.0f}, MusicNote{2, 2, 4, 1.0f},
                     MusicNote{4, 2, 7, 1.0f}, MusicNote{6, 8, 12, 1.0f},
                     MusicNote{6, 8, 4, 0.8f}, MusicNote{6, 8, -12, 0.8f}};
    recipe.endings.push_back(MusicEnding{MusicManager::PROPERTY_IS_SHOP_EXITED, goodbye});
    return recipe;
}

MusicRecipe MusicDesign::Loss()
{
    // D minor, slow: i VI VII v.
    const Progression chords = {{0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {-5, -2, 2}};
    MusicRecipe recipe = Base(60.0f, 146.83f);
    const int length = Steps(chords, BAR);
    MusicLayer pad = Pitched(Pad(), 0.12f, length);
    Chords(pad, chords, BAR, 0);
    MusicLayer toll = Pitched(Bell(), 0.1f, length);
    Roots(toll, chords, BAR, {0}, 8, -12);
    recipe.layers = {pad, toll};
    return recipe;
}

MusicRecipe MusicDesign::Ominous()
{
    MusicRecipe recipe = Base(50.0f, 110.0f);
    MusicLayer drone = Pitched(Drone(), 0.16f, 2 * BAR);
    drone.notes = {MusicNote{0, 2 * BAR, -12, 1.0f}, MusicNote{0, 2 * BAR, -6, 0.6f}};
    MusicLayer toms = Drum(Tom(), 110.0f, 0.2f, {0, 24}, 2 * BAR);
    recipe.layers = {drone, toms};
    return recipe;
}

MusicRecipe MusicDesign::Ethereal()
{
    // E major sevenths, floating: Imaj7 IVmaj7.
    const Progression chords = {{0, 4, 7, 11}, {5, 9, 12, 16}};
    MusicRecipe recipe = Base(70.0f, 164.81f);
    const int length = Steps(chords, 2 * BAR);
    MusicLayer pad = Pitched(Choir(), 0.08f, length);
    Chords(pad, chords, 2 * BAR, 0);
    MusicLayer sparkle = Pitched(Bell(), 0.08f, length);
    Arpeggio(sparkle, chords, 2 * BAR, {0, 1, 2, 3, 4, 3, 2, 1}, 2, 12);
    recipe.layers = {pad, sparkle};
    return recipe;
}

} // namespace game
