#pragma once

#include "engine/audio/SoundPalette.h"

#include <string_view>

namespace game
{

// Which of the palette's sounds an event of ours plays, told by the words of its path: a voice
// line (a last part starting "vo_", or a "/vo/" folder) by what the voice does, anything else
// by our own names of abilities, items and perks, then by the common sound words ("coin",
// "chest", "slide", "blade", "door", ...); a soft tick when no word is known.
struct SoundWords
{
    static engine::SoundPalette::Kind KindFor(std::string_view path);
};

} // namespace game
