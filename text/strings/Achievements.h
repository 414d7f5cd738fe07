#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// The achievement titles and descriptions. The texts and their English are listed in
// text/strings/Achievements.inc.
struct StringResource::Achievements
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Achievements.inc"
#undef NINECELL_TEXT
};

} // namespace game
