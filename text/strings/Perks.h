#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// Perk names and descriptions. The texts and their English are listed in text/strings/Perks.inc.
struct StringResource::Perks
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Perks.inc"
#undef NINECELL_TEXT
};

} // namespace game
