#pragma once

#include "text/StringResource.h"

#include <string>

namespace game
{

// Keyword titles and explanations, a title followed by its explanation for each keyword link. The
// texts and their English are listed in text/strings/Keywords.inc.
struct StringResource::Keywords
{
#define NINECELL_TEXT(key, english) static std::string key;
#include "text/strings/Keywords.inc"
#undef NINECELL_TEXT
};

} // namespace game
