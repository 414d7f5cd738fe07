#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// Buff names and descriptions. The texts and their English are listed in text/strings/Buffs.inc.
struct StringResource::Buffs
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Buffs.inc"
#undef NINECELL_TEXT
};

} // namespace game
