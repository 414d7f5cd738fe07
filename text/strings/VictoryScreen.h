#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// Labels of the dungeon-complete panel. The texts and their English are listed in
// text/strings/VictoryScreen.inc.
struct StringResource::VictoryScreen
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/VictoryScreen.inc"
#undef NINECELL_TEXT
};

} // namespace game
