#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// Menu and screen labels, and the keyword words that the markup expander inserts. The texts and
// their English are listed in text/strings/Misc.inc.
struct StringResource::Misc
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Misc.inc"
#undef NINECELL_TEXT
};

} // namespace game
