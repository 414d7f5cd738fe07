#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// Monster and boss names, powers and flavour texts. The texts and their English are listed in
// text/strings/Monsters.inc.
struct StringResource::Monsters
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Monsters.inc"
#undef NINECELL_TEXT
};

} // namespace game
