#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// Dungeon names and descriptions. The texts and their English are listed in
// text/strings/Dungeons.inc.
struct StringResource::Dungeons
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Dungeons.inc"
#undef NINECELL_TEXT
};

} // namespace game
