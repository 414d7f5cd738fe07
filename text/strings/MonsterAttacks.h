#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// Monster attack names and the attack-detail templates. The texts and their English are listed in
// text/strings/MonsterAttacks.inc.
struct StringResource::MonsterAttacks
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/MonsterAttacks.inc"
#undef NINECELL_TEXT
};

} // namespace game
