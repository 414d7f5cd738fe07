#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// The New Game+ levels and badge. The texts and their English are listed in
// text/strings/Prestige.inc.
struct StringResource::Prestige
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Prestige.inc"
#undef NINECELL_TEXT
};

} // namespace game
