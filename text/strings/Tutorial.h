#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// Messages of the tutorial dungeon and of the one-time tips. The texts and their English are listed
// in text/strings/Tutorial.inc.
struct StringResource::Tutorial
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Tutorial.inc"
#undef NINECELL_TEXT
};

} // namespace game
