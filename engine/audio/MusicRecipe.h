#pragma once

#include "engine/audio/SoundRecipe.h"

#include <string>
#include <vector>

namespace engine
{

// One note of a pattern, on the step grid of its music: where it starts, how many steps it
// holds, and its pitch in semitones above the music's root.
struct MusicNote
{
    int step = 0;
    int lengthSteps = 1;
    int semitone = 0;
    float velocity = 1.0f;
};

// A condition on a named parameter: set means at or above one half.
struct MusicGate
{
    std::string parameter;
    bool isSet = true;
};

// One layer of a generated music loop: an instrument (a recipe rendered once, sounding at
// instrumentHz) playing a pattern that repeats every patternSteps. The layer is heard while
// every gate holds and fades in and out as they change, so parameters move the music between
// its sections without restarting it.
struct MusicLayer
{
    SoundRecipe instrument;
    float instrumentHz = 261.63f;
    float gain = 1.0f;
    int patternSteps = 16;
    std::vector<MusicNote> notes;
    std::vector<MusicGate> gates;
};

// A closing phrase: once its parameter is set, the loop finishes its bar, every layer fades
// out and the phrase plays once; then the music ends by itself. Clearing the parameter before
// the phrase is over takes the music back to its loop.
struct MusicEnding
{
    std::string parameter;
    MusicLayer phrase;
};

// A piece of music generated while it plays, step by step on a grid of stepsPerBeat steps per
// beat.
struct MusicRecipe
{
    float beatsPerMinute = 100.0f;
    int stepsPerBeat = 4;
    int stepsPerBar = 16;
    float rootHz = 220.0f;
    float layerFadeSeconds = 1.0f;
    std::vector<MusicLayer> layers;
    std::vector<MusicEnding> endings;
};

} // namespace engine
