#pragma once

#include "engine/audio/SoundRecipe.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace engine
{

// Our palette of small synthesised sounds, and the choice of one for an event path by the words
// in it, following rules that the caller gives. The same path always gives the same recipe; a
// seed taken from the path varies pitch and noise, so that two events of one kind are told
// apart.
class SoundPalette
{
public:
    enum class Kind
    {
        Silence,
        Click,
        Tick,
        Coin,
        Chest,
        Slide,
        Whoosh,
        Blow,
        Slash,
        Clang,
        Knock,
        Burst,
        Ice,
        Zap,
        Dark,
        Chime,
        Rise,
        Bubble,
        Twang,
        Bang,
        Paper,
        Bell,
        Footstep,
        Buzz,
        Fanfare,
        Sparkle,
        Rumble,
        Drum,
        Grunt,
        Shout,
        Groan,
        Speech,
        // Loops.
        FireBed,
        CandleBed,
        WindBed,
        StormBed,
        RoomBed,
        HumBed,
        SpeechBed,
    };

    // A word of a path (split at anything but letters and digits) matches a rule when it
    // begins with the rule's word.
    struct Rule
    {
        std::string_view word;
        Kind kind;
    };

    static SoundRecipe Make(Kind kind, std::uint32_t seed);
    // The kind for a path: that of the first rule, in the given order, matching a word of the
    // path's last part, else a word of its folders; a soft tick when no rule matches.
    static Kind Pick(std::string_view path, std::span<const Rule> rules);
    static SoundRecipe ForPath(std::string_view path, std::span<const Rule> rules);
    // FNV-1a: stable across runs and platforms.
    static std::uint32_t Hash(std::string_view text);
};

} // namespace engine
