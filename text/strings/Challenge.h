#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// Game modes, the daily challenge, the run modifiers and the explorer-mode options. The texts and
// their English are listed in text/strings/Challenge.inc.
struct StringResource::Challenge
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Challenge.inc"
#undef NINECELL_TEXT
};

} // namespace game
