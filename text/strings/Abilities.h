#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// Ability and curse names, descriptions and flavour texts. The texts and their English are listed
// in text/strings/Abilities.inc.
struct StringResource::Abilities
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Abilities.inc"
#undef NINECELL_TEXT
};

} // namespace game
