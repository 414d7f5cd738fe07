#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// The flight and parry messages and the attack-pattern tab. The texts and their English are listed
// in text/strings/Battle.inc.
struct StringResource::Battle
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Battle.inc"
#undef NINECELL_TEXT
};

} // namespace game
