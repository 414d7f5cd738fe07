#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// The hunter hero's tiles, companion, traps and tutorial messages. The texts and their English are
// listed in text/strings/Yorwen.inc.
struct StringResource::Yorwen
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Yorwen.inc"
#undef NINECELL_TEXT
};

} // namespace game
