#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// The hero names. The texts and their English are listed in text/strings/Heroes.inc.
struct StringResource::Heroes
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Heroes.inc"
#undef NINECELL_TEXT
};

} // namespace game
